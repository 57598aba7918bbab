/*
 * Passes fixed dates, times, locales and texts to LogLine, AppendToLogText and RecentFileEntry and
 * compares the returned strings whole, so that blanks and line breaks count as well. No window or
 * file is involved, and the tests share no state. The locale of each row is turned into
 * DateSettings by name, which keeps the results independent of the machine's own settings. LogLine
 * makes a single line without a line break; adding the breaks is the part of AppendToLogText.
 */
#include "TestMain.h"
#include "window/data/LogLine.h"

using namespace data;
using platform::DateSettings;

class TestLogLine : public QObject {
    Q_OBJECT
private slots:
    void logLine_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("line");
        // Two blanks separate date, time and item. The hour 15 becomes 3 with PM and no leading
        // zero, while the day keeps its zero.
        QTest::newRow("en_US example") << "en_US" << QDate(2024, 1, 5) << QTime(15, 7, 9) << "PAY THE GAS BILL"
                                       << "JAN/05/2024  3:07:09 PM  PAY THE GAS BILL";
        QTest::newRow("item keeps its case") << "en_US" << QDate(2024, 1, 5) << QTime(9, 0, 0) << "Pay the gas bill"
                                             << "JAN/05/2024  9:00:00 AM  Pay the gas bill";
        // The blanks after the time stay even with nothing behind them, so the line must not be
        // trimmed.
        QTest::newRow("empty item ends in two blanks") << "en_US" << QDate(2024, 1, 5) << QTime(15, 7, 9) << ""
                                                       << "JAN/05/2024  3:07:09 PM  ";
        // The locale changes the clock to 24 hours, but the order stays month, day, year: 7 March
        // is MAR/07/2024.
        QTest::newRow("en_GB") << "en_GB" << QDate(2024, 3, 7) << QTime(15, 7, 9) << "KEYS IN DRAWER"
                               << "MAR/07/2024  15:07:09  KEYS IN DRAWER";
        // Only the plain letters are raised, so "Mär" becomes "MäR". An ordinary conversion to
        // capitals would give "MÄR". The date separator is the locale's dot.
        QTest::newRow("de_DE umlaut stays small") << "de_DE" << QDate(2024, 3, 7) << QTime(8, 1, 2) << "ARZT"
                                                  << "MäR.07.2024  08:01:02  ARZT";
        // The French short month brings its own dot, which stays in front of the separator and
        // gives "./".
        QTest::newRow("fr_FR accent stays small") << "fr_FR" << QDate(2024, 2, 7) << QTime(15, 7, 9) << "LOYER"
                                                  << "FéVR./07/2024  15:07:09  LOYER";
    }
    void logLine() {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, item);
        QFETCH(QString, line);
        QCOMPARE(LogLine(date, time, item, DateSettings::FromLocale(QLocale(locale))), line);
    }

    // The ending of the old text decides the form. An empty text or one ending in CR LF gets the
    // item followed by CR LF; any other gets CR LF first and then the item without a break.
    void appendToLog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("appended");
        QTest::newRow("empty log") << ""
                                   << "NEW\r\n";
        QTest::newRow("ends with CR LF") << "OLD\r\n"
                                         << "OLD\r\nNEW\r\n";
        QTest::newRow("typed without final line break") << "OLD"
                                                        << "OLD\r\nNEW";
        QTest::newRow("ends with an empty line") << "OLD\r\n\r\n"
                                                 << "OLD\r\n\r\nNEW\r\n";
        // A lone CR is not taken for a line break. A full CR LF follows it, so two CRs stand in a
        // row.
        QTest::newRow("ends with a lone CR") << "OLD\r"
                                             << "OLD\r\r\nNEW";
        QTest::newRow("ends with a lone LF") << "OLD\n"
                                             << "OLD\n\r\nNEW";
    }
    void appendToLog() {
        QFETCH(QString, text);
        QFETCH(QString, appended);
        QCOMPARE(AppendToLogText(text, QStringLiteral("NEW")), appended);
    }

    void logKeepsItsEnding() {
        // Lines keep coming: a log with a final line break keeps one, a log
        // without keeps none.
        QString withBreak, withoutBreak = QStringLiteral("TYPED");
        // Each result is the input of the next call. The empty start gives "A\r\n" and stays in
        // the form with a final break, while "TYPED" gives "TYPED\r\nA" and stays in the form
        // without.
        for (const char* item : {"A", "B", "C"}) {
            withBreak = AppendToLogText(withBreak, QString::fromLatin1(item));
            withoutBreak = AppendToLogText(withoutBreak, QString::fromLatin1(item));
        }
        QCOMPARE(withBreak, QStringLiteral("A\r\nB\r\nC\r\n"));
        QCOMPARE(withoutBreak, QStringLiteral("TYPED\r\nA\r\nB\r\nC"));
    }

    void recentFileEntry_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("entry");
        QTest::newRow("en_US, date not in capitals") << "en_US"
                                                     << "/home/ann/Notes/todo.txt"
                                                     << "/home/ann/Notes/todo.txt Jan/05/2024 3:07:09 PM";
        // The 21 characters are a blank, 11 for the date, a blank and 8 for the time. The en_US
        // entry above has 23, as its time takes 10, so the length of this tail depends on the
        // locale.
        QTest::newRow("en_GB, 21 characters after the path") << "en_GB"
                                                             << "C:\\Lists\\shop.TXT"
                                                             << "C:\\Lists\\shop.TXT Jan/05/2024 15:07:09";
        // The path may hold blanks itself, so the first blank in an entry doesn't mark the end of
        // the path.
        QTest::newRow("path with blanks kept") << "de_DE"
                                               << "/home/ann/my list.txt"
                                               << "/home/ann/my list.txt Jan.05.2024 15:07:09";
    }
    void recentFileEntry() {
        QFETCH(QString, locale);
        QFETCH(QString, path);
        QFETCH(QString, entry);
        QCOMPARE(RecentFileEntry(path, QDate(2024, 1, 5), QTime(15, 7, 9), DateSettings::FromLocale(QLocale(locale))),
                 entry);
    }
};

CORKWISE_TEST_MAIN(TestLogLine)
#include "tst_logline.moc"
