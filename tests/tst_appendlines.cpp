// Reading a text file for appending, without a window: which names count as
// a file, the line rules, the capitals, and the path taken back out of an
// entry of the recently appended files.
#include "TestMain.h"

#include "platform/core/DateFormat.h"
#include "platform/core/Errors.h"
#include "window/data/AppendFile.h"
#include "window/data/LogLine.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using data::AppendedLines;
using data::IsRegularFile;
using data::ReadAppendedFile;

namespace {

// Decodes the UTF-8 in which this source spells its expected texts. Nothing is converted from a
// code page here, so the expected side does not lean on the conversion that the rows below check.
QString Cp1252(const char* utf8) { return QString::fromUtf8(utf8); }

// QVERIFY and QCOMPARE return from this helper only: after a failure the test is marked as failed,
// but the calling slot runs on. The file is closed when f goes out of scope, so the bytes can be
// read back as soon as the call returns.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds, so a new case is usually just
// a new row. The slots share no state; files are made in a ScopedWorkFolder that belongs to one
// run.
class TestAppendLines : public QObject {
    Q_OBJECT

private slots:
    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two lines and an empty one") << QByteArray("ab\r\nCd\r\n\r\n") << QStringList{"AB", "CD", ""};
        QTest::newRow("last line without a line end") << QByteArray("one\r\ntwo") << QStringList{"ONE", "TWO"};
        QTest::newRow("final line end adds no empty line") << QByteArray("one\r\n") << QStringList{"ONE"};
        QTest::newRow("lone CR") << QByteArray("a\rb\rc") << QStringList{"A", "B", "C"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"A", "B"};
        // Only CR followed by LF is a single line end. Here LF closes "x", CR closes an empty
        // line, and "y" is the rest.
        QTest::newRow("LF then CR are two line ends") << QByteArray("x\n\ry") << QStringList{"X", "", "Y"};
        QTest::newRow("empty lines inside kept") << QByteArray("a\r\n\r\n\nb") << QStringList{"A", "", "", "B"};
        // The length is passed because the constructor would otherwise stop at the first NUL and
        // lose the bytes behind it. "cd" has no line end before the NUL and still counts as a
        // line.
        QTest::newRow("stops at the first NUL") << QByteArray("ab\r\ncd\0ef\r\ngh", 14) << QStringList{"AB", "CD"};
        // No text before the NUL gives an empty list, not a list with one empty line.
        QTest::newRow("NUL first") << QByteArray("\0ab", 3) << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // Only a to z become capitals here; QString::toUpper would also change é and turn ß into
        // SS. The literal is split because the "e" after \xdf would be read as one more hex digit.
        QTest::newRow("accented letters and sharp s kept") << QByteArray("caf\xe9 stra\xdf"
                                                                         "e \xff")
                                                           << QStringList{Cp1252("CAFé STRAßE ÿ")};
        // Latin-1 would turn these bytes into control characters. Only 0x81, which has no
        // character in the code page, comes out as the code point of the same number.
        QTest::newRow("bytes 128 to 159 as the code page has them")
            << QByteArray("\x80 \x9a \x9c \x81") << QStringList{Cp1252("€ š œ \u0081")};
        // The three bytes of a UTF-8 mark come out as three ordinary characters at the start of
        // the first line.
        QTest::newRow("no byte-order mark recognised") << QByteArray("\xef\xbb\xbf"
                                                                     "abc")
                                                       << QStringList{Cp1252("ï»¿ABC")};
        QTest::newRow("digits, signs, tabs unchanged")
            << QByteArray("<done> 12.30pm\t[x]") << QStringList{"<DONE> 12.30PM\t[X]"};
        // The short "z" shows that reading goes on correctly behind the long line.
        QTest::newRow("a line of 5000 characters kept whole")
            << QByteArray(5000, 'q') + "\r\nz" << QStringList{QString(5000, u'Q'), "Z"};
    }
    // The same list is expected from the bytes in memory and from a file holding them, so the file
    // has to be read as raw bytes, with line ends and NULs left for AppendedLines to judge.
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(AppendedLines(bytes), lines);
        ScopedWorkFolder folder;
        Write(folder.file("in.txt"), bytes);
        QCOMPARE(ReadAppendedFile(folder.file("in.txt")), lines);
    }

    // Only a regular file is read; anything else is no file and reading it
    // raises at once, without waiting on it.
    void whatCountsAsAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isFile");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a file") << "link" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("empty name") << "empty" << false;
    }
    void whatCountsAsAFile() {
        QFETCH(QString, kind);
        QFETCH(bool, isFile);
        ScopedWorkFolder folder;
        Write(folder.file("real.txt"), "line\n");
        // Nothing exists under this name yet, which is why "missing" needs no branch below.
        QString name = folder.file("x");
        if (kind == "file")
            name = folder.file("real.txt");
        else if (kind == "link")
            QVERIFY(QFile::link(folder.file("real.txt"), name));
        else if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir("x"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else if (kind == "device")
            name = "/dev/zero";
        else if (kind == "empty")
            name.clear();

        // The link row expects true, so the check has to look at the target and not at the link
        // itself.
        QCOMPARE(IsRegularFile(name), isFile);
        QElapsedTimer clock;
        // Started after IsRegularFile, so only the read is timed.
        clock.start();
        // One way out is right for each row: the lines for a file, the exception for anything
        // else. The QVERIFY in each branch fails the row that took the wrong one.
        try {
            const QStringList lines = ReadAppendedFile(name);
            QVERIFY(isFile);
            QCOMPARE(lines, QStringList{"LINE"});
        } catch (const platform::EPlatformError& e) {
            QVERIFY(!isFile);
            QCOMPARE(e.Message(), "Cannot open file " + name);
        }
        // This catches a read that comes back late. One that never comes back does not reach this
        // line and is left to Qt Test's own time limit.
        QVERIFY(clock.elapsed() < 60000); // a FIFO without a writer did not hold the read
    }

    // The path of an entry: what RecentFileEntry put behind it is taken off
    // by the forms of these settings, whatever their lengths; an entry in
    // other forms loses a fixed 21 characters.
    void recentFilePath_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        // The part behind the path has 23 characters, so a fixed cut of 21 would leave " J" on it.
        QTest::newRow("en_US, one-digit hour and PM") << "en_US"
                                                      << "/home/ann/todo.txt Jan/05/2024 3:07:09 PM"
                                                      << "/home/ann/todo.txt";
        QTest::newRow("en_US, two-digit hour and AM") << "en_US"
                                                      << "/home/ann/todo.txt Dec/31/2023 11:59:59 AM"
                                                      << "/home/ann/todo.txt";
        QTest::newRow("en_GB, the fixed shape") << "en_GB"
                                                << "/srv/a b/list.TXT Sep/05/2024 09:00:00"
                                                << "/srv/a b/list.TXT";
        QTest::newRow("fr_FR, a five-character month")
            << "fr_FR" << Cp1252("/home/zoé/notes févr./05/2024 15:07:09") << Cp1252("/home/zoé/notes");
        QTest::newRow("de_DE, dotted date")
            << "de_DE" << Cp1252("/tmp/März.txt Mär.05.2024 15:07:09") << Cp1252("/tmp/März.txt");
        // Only the date and time at the very end go; the earlier one is followed by ".txt" and
        // stays part of the path.
        QTest::newRow("a path that itself holds a date and time")
            << "en_US"
            << "/x Jan/05/2024 3:07:09 PM.txt Feb/06/2025 4:08:10 AM"
            << "/x Jan/05/2024 3:07:09 PM.txt";
        // A space, 11 characters of date, a space and 8 of time make 21, so the path comes out
        // whole although the forms differ.
        QTest::newRow("written under a 24-hour locale, read under en_US: fixed count")
            << "en_US"
            << "/home/ann/todo.txt Jan/05/2024 15:07:09"
            << "/home/ann/todo.txt";
        // Here 23 characters follow the path and 21 are cut, so " J" stays.
        QTest::newRow("written under en_US, read under en_GB: fixed count")
            << "en_GB"
            << "/home/ann/todo.txt Jan/05/2024 3:07:09 PM"
            << "/home/ann/todo.txt J";
        QTest::newRow("typed by hand, 22 characters") << "en_US"
                                                      << "1234567890123456789012"
                                                      << "1";
        // The cut may use up the whole entry, and the empty one below must stay empty.
        QTest::newRow("21 characters") << "en_US"
                                       << "123456789012345678901"
                                       << "";
        QTest::newRow("empty") << "en_US"
                               << ""
                               << "";
    }
    void recentFilePath() {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, path);
        // The settings come from the row's locale, so the result does not hang on the locale of
        // the machine.
        QCOMPARE(data::RecentFilePath(entry, platform::DateSettings::FromLocale(QLocale(locale))), path);
    }

    // Every entry the board records gives its path back, at any time of day.
    void recentFilePathOfEveryRecordedEntry_data() {
        QTest::addColumn<QString>("locale");
        for (const char* l : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "ar_EG", "C"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // Writes and reads with the same settings, so the forms must match whatever their length.
    // Twelve months cover the different lengths of month names, and 24 hours cover one and two
    // digits and both halves of the day: 288 entries for each locale.
    void recentFilePathOfEveryRecordedEntry() {
        QFETCH(QString, locale);
        const platform::DateSettings settings = platform::DateSettings::FromLocale(QLocale(locale));
        // Spaces, a number near the end and a letter beyond ASCII could each mislead a search for
        // where the path stops.
        const QString path = Cp1252("/home/ann/Lists & Notes/straße 12.txt");
        for (int month = 1; month <= 12; ++month) {
            for (int hour = 0; hour < 24; ++hour) {
                // Day, minute and second have one digit, so padding with zeros has to agree on
                // both sides.
                const QString entry = data::RecentFileEntry(path, QDate(2024, month, 9), QTime(hour, 5, 7), settings);
                // The entry is the failure message, as the row name tells only the locale and not
                // the month or hour.
                QVERIFY2(data::RecentFilePath(entry, settings) == path, qPrintable(entry));
            }
        }
    }
};

CORKWISE_TEST_MAIN(TestAppendLines)
#include "tst_appendlines.moc"
