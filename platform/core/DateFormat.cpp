#include "platform/core/DateFormat.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

namespace {

constexpr char16_t kQuote = u'\'';
constexpr char16_t kNarrowNoBreakSpace = 0x202F;

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(QChar::Nbsp) || c == QChar(kNarrowNoBreakSpace); }

QString plainBlanks(QString s) {
    s.replace(QChar(kNarrowNoBreakSpace), QLatin1Char(' '));
    return s;
}

// Index just past the quoted literal that starts at `i` (a quote); the
// literal's text goes to `text` when given. Two quotes in a row stand for one
// quote, inside a literal or outside.
qsizetype skipQuoted(const QString& f, qsizetype i, QString* text = nullptr) {
    // A doubled quote at the start is a complete literal by itself, so it must be tested before
    // looking for a closing quote.
    if (i + 1 < f.size() && f[i + 1] == kQuote) {
        if (text)
            *text = QString(QChar(kQuote));
        return i + 2;
    }
    QString literal;
    ++i;
    // For 'o''clock' the loop collects o'clock and stops past the last quote. A literal that is
    // never closed runs to the end of the format.
    while (i < f.size()) {
        if (f[i] == kQuote) {
            if (i + 1 < f.size() && f[i + 1] == kQuote) {
                literal += QChar(kQuote);
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        literal += f[i++];
    }
    if (text)
        *text = literal;
    return i;
}

// Counts the equal characters from i on; i must be a valid index, and the result is at least 1.
qsizetype runLength(const QString& f, qsizetype i) {
    qsizetype n = 1;
    while (i + n < f.size() && f[i + n] == f[i])
        ++n;
    return n;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// Walks a long time format: literal text (quoted, or any character that is
// no field) goes to `literal`; each field to `field` with its letter, the
// number of letters it takes (h, H, m, s: 1 or 2; z: 1 or 3; a or A: 1, or 2
// for an AM/PM pair) and the pair's second letter (null otherwise). Time
// zones (t) are left out.
template <class Literal, class Field>
void walkTimeFormat(const QString& f, Literal&& literal, Field&& field) {
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == kQuote) {
            QString text;
            i = skipQuoted(f, i, &text);
            literal(text);
            continue;
        }
        const qsizetype run = runLength(f, i);
        qsizetype n = 0;
        QChar second;
        switch (c.unicode()) {
        case u'h':
        case u'H':
        case u'm':
        case u's': n = qMin<qsizetype>(run, 2); break;
        case u'z': n = run >= 3 ? 3 : 1; break;
        case u'A':
        case u'a':
            n = 1;
            if (i + 1 < f.size() && (f[i + 1] == QLatin1Char('P') || f[i + 1] == QLatin1Char('p'))) {
                second = f[i + 1];
                n = 2;
            }
            break;
        case u't': i += run; continue;
        default:
            literal(QString(c));
            ++i;
            continue;
        }
        field(c, n, second);
        i += n;
    }
}

} // namespace

QString DesktopTimeFormat(const QString& localeFormat) {
    const QString& f = localeFormat;
    QString out;
    bool pendingBlank = false; // blanks around a removed zone, to become one
    auto put = [&](QStringView text) {
        if (pendingBlank && !out.isEmpty())
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += text;
    };
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == kQuote) {
            const qsizetype next = skipQuoted(f, i);
            put(QStringView(f).mid(i, next - i));
            i = next;
        } else if (c == QLatin1Char('t')) {
            // The time zone: drop it with the blanks and brackets around it.
            qsizetype after = i + runLength(f, i);
            bool blank = false;
            while (!out.isEmpty() && isBlank(out.back())) {
                out.chop(1);
                blank = true;
            }
            qsizetype peek = after;
            while (peek < f.size() && isBlank(f[peek]))
                ++peek;
            if (!out.isEmpty() && out.back() == QLatin1Char('(') && peek < f.size() && f[peek] == QLatin1Char(')')) {
                out.chop(1);
                while (!out.isEmpty() && isBlank(out.back())) {
                    out.chop(1);
                    blank = true;
                }
                after = peek + 1;
            }
            while (after < f.size() && isBlank(f[after])) {
                ++after;
                blank = true;
            }
            pendingBlank = pendingBlank || blank;
            i = after;
        } else {
            put(QStringView(f).mid(i, 1));
            ++i;
        }
    }
    return plainBlanks(out);
}

// Returns the first character after a field that is neither a letter, quoted nor a format mark.
// Only that one character counts: "d. M. yyyy" gives '.', without the blank.
QChar DateSeparatorOf(const QString& shortDateFormat) {
    const QString& f = shortDateFormat;
    bool afterField = false;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        if (c == kQuote) {
            i = skipQuoted(f, i);
        } else if (c.isLetter()) {
            afterField = true;
            // Invisible marks, as in some right-to-left formats, would otherwise be returned as
            // the separator.
            ++i;
        } else if (c.category() == QChar::Other_Format) {
            ++i; // direction marks and the like
        } else if (afterField) {
            return c == QChar(kNarrowNoBreakSpace) ? QLatin1Char(' ') : c;
        } else {
            ++i;
        }
    }
    return QLatin1Char('/');
}

DateSettings DateSettings::FromLocale(const QLocale& locale) {
    DateSettings s;
    for (int m = 1; m <= 12; ++m)
        s.shortMonthNames[std::size_t(m - 1)] = locale.standaloneMonthName(m, QLocale::ShortFormat);
    // The C (POSIX) locale, which a system without a language setting gives,
    // writes its short date with blanks ("d MMM yyyy"); its dates then read
    // as in English, with the slash.
    s.dateSeparator =
        locale.language() == QLocale::C ? QLatin1Char('/') : DateSeparatorOf(locale.dateFormat(QLocale::ShortFormat));
    s.longTimeFormat = DesktopTimeFormat(locale.timeFormat(QLocale::LongFormat));
    s.amText = plainBlanks(locale.amText());
    s.pmText = plainBlanks(locale.pmText());
    return s;
}

QString ShortDate(const QDate& date, const DateSettings& settings) {
    if (!date.isValid())
        return QString();
    const QString sep(settings.dateSeparator);
    return settings.shortMonthNames[std::size_t(date.month() - 1)] + sep + twoDigits(date.day()) + sep +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString LongTime(const QTime& time, const DateSettings& settings) {
    if (!time.isValid())
        return QString();
    const QString& f = settings.longTimeFormat;

    // A format with an AM/PM marker counts its hours "h" from 1 to 12.
    bool twelveHour = false;
    walkTimeFormat(
        f, [](const QString&) {},
        [&](QChar c, qsizetype, QChar) { twelveHour = twelveHour || c == QLatin1Char('a') || c == QLatin1Char('A'); });

    const bool pm = time.hour() >= 12;
    const QString& marker = pm ? settings.pmText : settings.amText;
    int hour12 = time.hour() % 12;
    if (hour12 == 0)
        hour12 = 12;

    QString out;
    auto number = [&](int v, qsizetype letters) { out += letters >= 2 ? twoDigits(v) : QString::number(v); };
    walkTimeFormat(
        f, [&](const QString& text) { out += text; },
        [&](QChar c, qsizetype n, QChar second) {
            switch (c.unicode()) {
            case u'h':
            case u'H': number(c == QLatin1Char('h') && twelveHour ? hour12 : time.hour(), n); break;
            case u'm': number(time.minute(), n); break;
            case u's': number(time.second(), n); break;
            case u'z':
                out += n == 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'))
                              : QString::number(time.msec());
                break;
            default: // the AM/PM marker
                if (!second.isNull() && second.isUpper() != c.isUpper())
                    out += marker; // "Ap" / "aP": as the locale writes it
                else if (c == QLatin1Char('A'))
                    out += marker.toUpper();
                else
                    out += marker.toLower();
                break;
            }
        });
    return out;
}

QString ShortDatePattern(const DateSettings& settings) {
    QStringList months;
    for (const QString& m : settings.shortMonthNames)
        months << QRegularExpression::escape(m);
    const QString sep = QRegularExpression::escape(QString(settings.dateSeparator));
    return QStringLiteral("(?:%1)%2\\d{2}%2\\d{4,}").arg(months.join(QLatin1Char('|')), sep);
}

// A number field gives its digits, the AM/PM marker the locale's two texts
// in any letter case.
QString LongTimePattern(const DateSettings& settings) {
    const QString marker =
        QStringLiteral("(?i:%1|%2)")
            .arg(QRegularExpression::escape(settings.amText), QRegularExpression::escape(settings.pmText));
    QString out;
    walkTimeFormat(
        settings.longTimeFormat, [&](const QString& text) { out += QRegularExpression::escape(text); },
        [&](QChar c, qsizetype n, QChar) {
            if (c == QLatin1Char('z'))
                out += n == 3 ? QStringLiteral("\\d{3}") : QStringLiteral("\\d{1,3}");
            else if (c == QLatin1Char('a') || c == QLatin1Char('A'))
                out += marker;
            else
                out += n == 2 ? QStringLiteral("\\d{2}") : QStringLiteral("\\d{1,2}");
        });
    return out;
}

// Works on a copy; data() detaches it, so the caller's string is untouched. Unlike toUpper(), it
// keeps the length: "ß" does not become "SS".
QString UpperAZ(const QString& text) {
    QString out = text;
    QChar* p = out.data();
    for (qsizetype i = 0, n = out.size(); i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= u'a' && c <= u'z')
            p[i] = QChar(char16_t(c - (u'a' - u'A')));
    }
    return out;
}

QString DayName(const QDate& date) {
    if (!date.isValid())
        return QString();
    // QDate counts Monday 1 to Sunday 7; the board counts Sunday 1 to Saturday 7.
    return QString::fromLatin1(DayNames[std::size_t(date.dayOfWeek() % 7 + 1)]);
}

QString ClockCaption(const QDateTime& now, const DateSettings& settings) {
    return DayName(now.date()) + QStringLiteral("  ") + ShortDate(now.date(), settings) + QStringLiteral("   ") +
           LongTime(now.time(), settings);
}

} // namespace platform
