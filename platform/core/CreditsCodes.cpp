/*
 * Splits a line into its visible text and one format for the whole of it. The scan only notes the
 * codes in local variables; they are laid over a copy of the base format once the line is read, so
 * a code's place in the line has no effect on what it covers. Of several valid colour or size
 * codes the last one counts.
 */
#include "platform/core/CreditsCodes.h"

#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

// The argument of a &c or &s code: the characters from pos up to the next
// semicolon (consumed) or the end of the line. Moves pos past them.
QString TakeArgument(const QString& line, qsizetype& pos) {
    const qsizetype end = line.indexOf(QLatin1Char(';'), pos);
    QString arg;
    if (end < 0) {
        arg = line.mid(pos);
        pos = line.size();
    } else {
        arg = line.mid(pos, end - pos);
        pos = end + 1;
    }
    return arg;
}

// A plain decimal number (digits only, surrounding blanks allowed).
std::optional<long long> Decimal(const QString& text) {
    const QString t = text.trimmed();
    // Nine digits always fit an int. A longer number is refused, not clamped: "&s999999999;" sets
    // 400 points, "&s9999999999;" changes nothing.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    long long v = 0;
    for (const QChar ch : t) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (ch.unicode() - '0');
    }
    return v;
}

} // namespace

CreditsRun ParseCreditsLine(const QString& line, const CreditsFormat& base) {
    CreditsRun run;
    run.format = base;
    bool bold = false, italic = false, underline = false;
    std::optional<int> r, g, b, size;

    QString& text = run.text;
    text.reserve(line.size());
    qsizetype pos = 0;
    while (pos < line.size()) {
        const QChar ch = line.at(pos++);
        if (ch != QLatin1Char('&')) {
            text.append(ch);
            continue;
        }
        if (pos >= line.size())
            break; // a lone "&" ends the line: dropped
        const QChar code = line.at(pos++);
        switch (code.toLower().unicode()) {
        case '&': text.append(QLatin1Char('&')); break;
        case 'b': bold = true; break;
        case 'i': italic = true; break;
        case 'u': underline = true; break;
        case 'c': {
            const QStringList parts = TakeArgument(line, pos).split(QLatin1Char(','));
            if (parts.size() != 3)
                break;
            const auto cr = Decimal(parts[0]), cg = Decimal(parts[1]), cb = Decimal(parts[2]);
            // The three parts are set together or not at all, which is why testing r alone is
            // enough further down.
            if (cr && cg && cb) {
                r = int(std::min<long long>(*cr, 255));
                g = int(std::min<long long>(*cg, 255));
                b = int(std::min<long long>(*cb, 255));
            }
            break;
        }
        case 's': {
            const auto points = Decimal(TakeArgument(line, pos));
            if (points && *points > 0)
                size = int(std::min<long long>(*points, MaxCreditsPointSize));
            break;
        }
        default: break; // no code: both characters dropped
        }
    }

    CreditsFormat& f = run.format;
    if (r) {
        f.r = r;
        f.g = g;
        f.b = b;
    }
    // Has to come before the italic and underline steps, or it would wipe what "&i" or "&u" on the
    // same line asked for.
    if (bold) {
        f.bold = true;
        f.italic = false;
        f.underline = false;
    }
    if (italic)
        f.italic = true;
    if (underline)
        f.underline = true;
    if (size)
        f.sizePoints = size;
    return run;
}

} // namespace platform
