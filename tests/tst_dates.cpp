/*
 * Pins down how dates and times read under different locales. A slot ending in _data fills a
 * table, and Qt Test runs the slot of the same name once per row, fetching columns by name, so the
 * names must agree on both sides. Rows that name a locale turn it into a DateSettings and hand
 * that to the formatting functions, while the other tables feed raw format strings or text
 * straight to the helpers. The one state shared between tests is the process-wide default locale,
 * which two tests change and cleanup puts back.
 */
#include "TestMain.h"
#include "platform/core/DateFormat.h"

using namespace platform;

namespace {
DateSettings settingsOf(const char* locale) { return DateSettings::FromLocale(QLocale(QString::fromLatin1(locale))); }
} // namespace

class TestDates : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // a default locale set by one test cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The order stays month, day, year for every locale; the locale supplies only the month's
    // short name and the separator. So en_GB gives Mar/07/2024, although that locale writes the
    // day first.
    void shortDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US March") << "en_US" << QDate(2024, 3, 7) << QStringLiteral("Mar/07/2024");
        QTest::newRow("en_US December") << "en_US" << QDate(2024, 12, 25) << QStringLiteral("Dec/25/2024");
        // The year is padded to four digits: 999 has to come out as 0999.
        QTest::newRow("en_US four-digit year") << "en_US" << QDate(999, 1, 2) << QStringLiteral("Jan/02/0999");
        QTest::newRow("en_GB") << "en_GB" << QDate(2024, 3, 7) << QStringLiteral("Mar/07/2024");
        QTest::newRow("de_DE dot separator") << "de_DE" << QDate(2024, 3, 7) << QStringLiteral("Mär.07.2024");
        QTest::newRow("de_DE October") << "de_DE" << QDate(2024, 10, 5) << QStringLiteral("Okt.05.2024");
        // The French short name brings its own dot, and the separator still follows it, hence
        // "févr./07". The August name has no dot, so the next row shows the slash alone.
        QTest::newRow("fr_FR February") << "fr_FR" << QDate(2024, 2, 7) << QStringLiteral("févr./07/2024");
        QTest::newRow("fr_FR August") << "fr_FR" << QDate(2024, 8, 15) << QStringLiteral("août/15/2024");
        QTest::newRow("nl_NL dash separator") << "nl_NL" << QDate(2024, 5, 1) << QStringLiteral("mei-01-2024");
    }
    void shortDate() {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        QCOMPARE(ShortDate(date, DateSettings::FromLocale(QLocale(locale))), shown);
    }

    // The hour style follows the locale: 15:07:09 is 3:07:09 PM in en_US and 15:07:09 in de_DE. No
    // expected text holds a time zone, wherever the locale's pattern puts one.
    void longTime_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US afternoon") << "en_US" << QTime(15, 7, 9) << QStringLiteral("3:07:09 PM");
        QTest::newRow("en_US morning") << "en_US" << QTime(9, 5, 3) << QStringLiteral("9:05:03 AM");
        // On the 12-hour clock hour 0 shows as 12 AM, and in the next row hour 12 shows as 12 PM;
        // a plain remainder by 12 would print 0 for both.
        QTest::newRow("en_US midnight") << "en_US" << QTime(0, 0, 0) << QStringLiteral("12:00:00 AM");
        QTest::newRow("en_US noon") << "en_US" << QTime(12, 30, 0) << QStringLiteral("12:30:00 PM");
        QTest::newRow("en_US last second") << "en_US" << QTime(23, 59, 59) << QStringLiteral("11:59:59 PM");
        QTest::newRow("en_GB afternoon") << "en_GB" << QTime(15, 7, 9) << QStringLiteral("15:07:09");
        QTest::newRow("en_GB leading zero") << "en_GB" << QTime(9, 5, 3) << QStringLiteral("09:05:03");
        QTest::newRow("de_DE afternoon") << "de_DE" << QTime(15, 7, 9) << QStringLiteral("15:07:09");
        QTest::newRow("de_DE midnight") << "de_DE" << QTime(0, 0, 0) << QStringLiteral("00:00:00");
        QTest::newRow("fr_FR morning") << "fr_FR" << QTime(9, 5, 3) << QStringLiteral("09:05:03");
        // The hour has no leading zero here, unlike the en_GB and fr_FR rows for the same time, so
        // padding must come from the locale's pattern and not be forced.
        QTest::newRow("es_ES zone in brackets") << "es_ES" << QTime(9, 5, 3) << QStringLiteral("9:05:03");
        QTest::newRow("zh_CN zone first") << "zh_CN" << QTime(15, 7, 9) << QStringLiteral("15:07:09");
        QTest::newRow("bg_BG literal kept") << "bg_BG" << QTime(15, 7, 9) << QStringLiteral("15:07:09 ч.");
    }
    void longTime() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        QCOMPARE(LongTime(time, DateSettings::FromLocale(QLocale(locale))), shown);
    }

    // Works on the pattern, not on a formatted time: the zone field goes, together with the blank
    // or brackets that set it off.
    void desktopTimeFormat_data() {
        QTest::addColumn<QString>("localeFormat");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("zone last") << "h:mm:ss AP t"
                                   << "h:mm:ss AP";
        QTest::newRow("no zone") << "HH:mm:ss"
                                 << "HH:mm:ss";
        QTest::newRow("long zone name") << "HH:mm:ss tttt"
                                        << "HH:mm:ss";
        QTest::newRow("zone first") << "t HH:mm:ss"
                                    << "HH:mm:ss";
        QTest::newRow("zone in brackets") << "H:mm:ss (t)"
                                          << "H:mm:ss";
        // Only one of the two blanks around the zone may remain, otherwise the result would hold a
        // double blank before 'Uhr'.
        QTest::newRow("zone between two parts") << "HH:mm:ss t 'Uhr'"
                                                << "HH:mm:ss 'Uhr'";
        // The t of 'at' is quoted text, so the search for the zone field has to keep track of
        // quotes.
        QTest::newRow("t inside a literal stays") << "'at' HH:mm:ss t"
                                                  << "'at' HH:mm:ss";
        // The narrow no-break space (U+202F) before the AM/PM marker becomes an ordinary blank.
        QTest::newRow("narrow no-break space") << QStringLiteral("h:mm:ss\u202FAP t") << "h:mm:ss AP";
    }
    void desktopTimeFormat() {
        QFETCH(QString, localeFormat);
        QFETCH(QString, desktop);
        QCOMPARE(DesktopTimeFormat(localeFormat), desktop);
    }

    // All rows format 15:07:09. Quoted letters are copied as they are, so the h in 'h' is not an
    // hour; two quotes in a row give one apostrophe, inside a literal as well as outside. The case
    // of the marker sets the case of the output, and its presence turns 15 into 3.
    void literalsInTheTimeFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("quoted letters") << "HH 'h' mm 'min'"
                                        << "15 h 07 min";
        QTest::newRow("doubled quote") << "HH''mm"
                                       << "15'07";
        QTest::newRow("quote inside a literal") << "'o''clock' H"
                                                << "o'clock 15";
        QTest::newRow("lower-case marker") << "h:mm ap"
                                           << "3:07 pm";
    }
    void literalsInTheTimeFormat() {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        // No locale is read here: the pattern under test is assigned directly.
        DateSettings s;
        s.longTimeFormat = format;
        QCOMPARE(LongTime(QTime(15, 7, 9), s), shown);
    }

    // The separator is the first character of the pattern that is neither a field letter, quoted
    // text nor a direction mark. In "yyyy. MM. dd." the dot comes before the blank, so the dot
    // wins.
    void dateSeparator_data() {
        QTest::addColumn<QString>("shortFormat");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("slash") << "M/d/yy" << QChar(u'/');
        QTest::newRow("dot") << "dd.MM.yy" << QChar(u'.');
        QTest::newRow("dash, year first") << "yyyy-MM-dd" << QChar(u'-');
        QTest::newRow("dot and blank") << "yyyy. MM. dd." << QChar(u'.');
        QTest::newRow("blank") << "d MMM yyyy" << QChar(u' ');
        QTest::newRow("direction marks skipped") << QStringLiteral("d\u200F/M\u200F/yyyy") << QChar(u'/');
        QTest::newRow("leading literal skipped") << "'le' d/M/yy" << QChar(u'/');
        // A pattern without a separator falls back to the slash.
        QTest::newRow("none") << "" << QChar(u'/');
    }
    void dateSeparator() {
        QFETCH(QString, shortFormat);
        QFETCH(QChar, separator);
        QCOMPARE(DateSeparatorOf(shortFormat), separator);
    }

    // Only a to z are raised; every other character passes through unchanged.
    void upperAZ_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("ascii") << "Mar/07/2024 abc xyz"
                               << "MAR/07/2024 ABC XYZ";
        QTest::newRow("French accent kept") << "févr./07/2024"
                                            << "FéVR./07/2024";
        QTest::newRow("German umlaut kept") << "Mär.07.2024"
                                            << "MäR.07.2024";
        // Full Unicode upper-casing would turn ß into SS and make the text longer, and ÿ into a
        // letter outside Latin-1. Both must stay.
        QTest::newRow("sharp s and y diaeresis kept") << "straße ÿ"
                                                      << "STRAßE ÿ";
        QTest::newRow("capitals and digits unchanged") << "ABC 123 <DONE>"
                                                       << "ABC 123 <DONE>";
    }
    void upperAZ() {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(UpperAZ(text), upper);
    }

    void dayNamesAreEnglish_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        const char* locales[] = {"en_US", "de_DE", "fr_FR"};
        const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // 3 March 2024 was a Sunday, so 3 + d walks through names in step: d = 4 gives 7 March, a
        // Thursday. Three locales by seven days make 21 rows.
        for (const char* locale : locales)
            for (int d = 0; d < 7; ++d)
                QTest::addRow("%s %s", locale, names[d])
                    << QString::fromLatin1(locale) << QDate(2024, 3, 3 + d) << QString::fromLatin1(names[d]);
    }
    void dayNamesAreEnglish() {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, name);
        // DayName takes only a date, so the default locale is the way a translation could slip in;
        // setting it to German or French proves that the name stays English.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(DayName(date), name);
    }

    // Day 1 is Sunday and day 7 is Saturday. QDate::dayOfWeek counts from Monday = 1 to Sunday =
    // 7, so its result cannot be used as an index without conversion.
    void dayNamesCountFromSunday() {
        QCOMPARE(QString::fromLatin1(DayNames[1]), QStringLiteral("Sunday"));
        QCOMPARE(QString::fromLatin1(DayNames[7]), QStringLiteral("Saturday"));
    }

    // Two blanks follow the day name and three precede the time. The day name is English even
    // where the month is local, as in "Thursday  Mär.07.2024".
    void clockCaption_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en_US") << "en_US" << QDateTime(QDate(2024, 3, 7), QTime(15, 7, 9))
                               << QStringLiteral("Thursday  Mar/07/2024   3:07:09 PM");
        QTest::newRow("de_DE") << "de_DE" << QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3))
                               << QStringLiteral("Thursday  Mär.07.2024   09:05:03");
        QTest::newRow("fr_FR") << "fr_FR" << QDateTime(QDate(2024, 2, 4), QTime(20, 0, 0))
                               << QStringLiteral("Sunday  févr./04/2024   20:00:00");
        // This row and the next lie one second apart: day name, date and AM/PM marker must all
        // change together.
        QTest::newRow("before midnight") << "en_US" << QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59))
                                         << QStringLiteral("Saturday  Mar/09/2024   11:59:59 PM");
        QTest::newRow("after midnight") << "en_US" << QDateTime(QDate(2024, 3, 10), QTime(0, 0, 0))
                                        << QStringLiteral("Sunday  Mar/10/2024   12:00:00 AM");
    }
    void clockCaption() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, caption);
        QCOMPARE(ClockCaption(now, DateSettings::FromLocale(QLocale(locale))), caption);
    }

    void settingsHoldAfterTheLocaleChanges() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Without an argument FromLocale takes the default locale as it stands at this call.
        const DateSettings captured = DateSettings::FromLocale();
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(ShortDate(QDate(2024, 3, 7), captured), QStringLiteral("Mar/07/2024"));
        QCOMPARE(LongTime(QTime(15, 7, 9), captured), QStringLiteral("3:07:09 PM"));
        // Fresh German settings give a different text, which shows that the two checks above would
        // notice if captured followed the new default.
        QCOMPARE(ShortDate(QDate(2024, 3, 7), settingsOf("de_DE")), QStringLiteral("Mär.07.2024"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; without
// it the class's meta-object code would not be linked in.
CORKWISE_TEST_MAIN(TestDates)
#include "tst_dates.moc"
