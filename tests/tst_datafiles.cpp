/*
 * Tests the reading and writing of the program's data files: the Windows-1252 conversion, the list
 * and text forms, the masked password file, the settings lines, and a generated heavy set. One
 * work folder serves the whole run: it is made the current directory before each test or data row
 * and emptied afterwards, so tests use bare file names and start with no files. Format tests check
 * the conversions in memory first and then the same data through a real file. Failure tests catch
 * the error text and, where a file was already there, check that its contents survived.
 */
#include "TestMain.h"
#include "bench/HeavyData.h"
#include "platform/core/Errors.h"
#include "window/data/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace data;

namespace {

// Byte strings with NULs and high bytes in them.
template <std::size_t N>
QByteArray B(const char (&s)[N]) {
    // N counts the NUL that ends the literal, so one byte is taken off. B("AB\0CD") therefore has
    // 5 bytes; built from a plain char pointer it would stop after "AB".
    return QByteArray(s, qsizetype(N - 1));
}

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    // A file that cannot be opened gives a marker and not an empty array, so it cannot pass for a
    // file of 0 bytes in a comparison.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// Opened without text mode, so line ends reach the disk exactly as given on every platform.
void putFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The message an operation raises, or an empty text when it raises none.
QString raised(const std::function<void()>& f) {
    // Only EPlatformError is turned into text. An exception of another type passes through and is
    // not mistaken for the expected failure.
    try {
        f();
    } catch (const platform::EPlatformError& e) {
        return e.Message();
    }
    return QString();
}

bool runningAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// Limits the size of any file this process writes, for as long as it lives,
// so that a write fails half-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write return an error instead, so this must come before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        lim.rlim_cur = rlim_t(bytes);
        // Stays false when the limit could not be set or the platform has none; the test must ask
        // active() before relying on it.
        active_ = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    // The limit goes back up before the old signal handler returns, so there is no moment when the
    // default action and the low limit apply together.
    ~FileSizeLimit() {
#ifdef Q_OS_UNIX
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
#endif
    }
    bool active() const { return active_; }

private:
    bool active_ = false;
#ifdef Q_OS_UNIX
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
#endif
};

// Used as data columns, so that one failure test covers the three file forms.
enum class Reader { List, Text, Password };
enum class Writer { List, Text, Password };

// The results are thrown away because callers look only at the error raised.
void readWith(Reader r, const QString& name) {
    switch (r) {
    case Reader::List: (void)ReadListFile(name); break;
    case Reader::Text: (void)ReadTextFile(name); break;
    case Reader::Password: (void)ReadPasswordFile(name); break;
    }
}

// The contents must stay longer than the 4 bytes allowed by failedWriteLeavesTheOldFileWhole, or
// that write would succeed. The list comes to 10 bytes with its CR LF, the text to 9 and the
// password to 7.
void writeWith(Writer w, const QString& name) {
    switch (w) {
    case Writer::List: WriteListFile(name, {QStringLiteral("NEW ITEM")}); break;
    case Writer::Text: WriteTextFile(name, QStringLiteral("NEW LOG\r\n")); break;
    case Writer::Password: WritePasswordFile(name, {QStringLiteral("NEWPASS"), QString()}); break;
    }
}

// Adds one value per row, so the caller must have declared a single Reader column before.
void addReaderRows(const char* what) {
    QTest::newRow(qPrintable(QStringLiteral("list %1").arg(QLatin1String(what)))) << Reader::List;
    QTest::newRow(qPrintable(QStringLiteral("text %1").arg(QLatin1String(what)))) << Reader::Text;
    QTest::newRow(qPrintable(QStringLiteral("password %1").arg(QLatin1String(what)))) << Reader::Password;
}

void addWriterRows() {
    QTest::newRow("list form") << Writer::List;
    QTest::newRow("text form") << Writer::Text;
    QTest::newRow("password") << Writer::Password;
}

// XOR with the same byte undoes itself, so this one function masks and unmasks. It builds the
// expected file bytes without using the code under test.
QByteArray masked(const QByteArray& clear) {
    QByteArray out = clear;
    for (char& c : out)
        c = char(uchar(c) ^ uchar(CORKWISE_PASSWORD_MASK));
    return out;
}

} // namespace

// Makes the enums known to the meta type system for addColumn and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Writer)

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void init() { QDir::setCurrent(work_.path()); }
    void cleanup() {
        QDir dir(work_.path());
        // Hidden entries are listed too, so a leftover whose name starts with a dot does not reach
        // the next test.
        for (const QFileInfo& fi : dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)) {
            // Some tests take permissions away from their files. They are given back first, since
            // a folder needs write and execute permission to be emptied and some platforms refuse
            // to delete a read-only file.
            QFile::setPermissions(fi.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (fi.isDir())
                QDir(fi.filePath()).removeRecursively();
            else
                QFile::remove(fi.filePath());
        }
    }

    // ---- Windows-1252 -------------------------------------------------------

    void everyByteSurvivesARoundTrip() {
        // 256 distinct characters show that no two bytes decode to the same one, including the
        // bytes the code page leaves unassigned. Without that, encoding could not return the
        // original bytes.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = DecodeCp1252(all);
        QCOMPARE(text.size(), 256);
        QSet<QChar> distinct(text.cbegin(), text.cend());
        QCOMPARE(distinct.size(), 256);
        QCOMPARE(EncodeCp1252(text), all);
    }

    // Windows-1252 differs from Latin-1 only in the range 0x80 to 0x9F, so most rows lie there.
    // Byte 0x80 becomes U+20AC, while 0x41 and 0xE9 keep their number, and so do the five
    // unassigned bytes.
    void decodesBytes_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("NUL") << 0x00 << 0x0000;
        QTest::newRow("letter") << 0x41 << 0x0041;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("unassigned 81") << 0x81 << 0x0081;
        QTest::newRow("low quote") << 0x82 << 0x201A;
        QTest::newRow("unassigned 8D") << 0x8D << 0x008D;
        QTest::newRow("unassigned 8F") << 0x8F << 0x008F;
        QTest::newRow("unassigned 90") << 0x90 << 0x0090;
        QTest::newRow("right single quote") << 0x92 << 0x2019;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("unassigned 9D") << 0x9D << 0x009D;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }
    void decodesBytes() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        const QString text = DecodeCp1252(QByteArray(1, char(byte)));
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text[0].unicode()), unicode);
    }

    void encodesCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("ABC xyz") << B("ABC xyz");
        QTest::newRow("latin-1 letters") << QStringLiteral("CAFÉ ÿ") << B("CAF\xC9 \xFF");
        QTest::newRow("euro and dashes") << QStringLiteral("€–—") << B("\x80\x96\x97");
        QTest::newRow("caron letters") << QStringLiteral("ŠšŽž") << B("\x8A\x9A\x8E\x9E");
        QTest::newRow("unassigned bytes come back")
            << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)
            << B("\x81\x8D\x8F\x90\x9D");
        // Byte 0x80 belongs to the euro sign, so U+0080 has nowhere to go. U+0081 does, because
        // byte 0x81 is unassigned and decodes to it.
        QTest::newRow("control U+0080 has no byte") << QString(QChar(0x80)) << B("?");
        QTest::newRow("Cyrillic") << QStringLiteral("Жк") << B("??");
        QTest::newRow("A macron") << QStringLiteral("Ā") << B("?");
        QTest::newRow("replacement character") << QString(QChar(0xFFFD)) << B("?");
        // The emoji takes two QChars but must yield one "?", so four UTF-16 units become three
        // bytes. A surrogate without its partner also counts as one character.
        QTest::newRow("character beyond 16 bits is one ?") << QStringLiteral("a😀b") << B("a?b");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('x') << B("?x");
        QTest::newRow("line ends and NUL as they are") << QStringLiteral("a\r\nb\nc") + QChar(0) << B("a\r\nb\nc\0");
    }
    void encodesCharacters() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeCp1252(text), bytes);
    }

    // ---- List form ----------------------------------------------------------

    void listForm_data() {
        // The bytes written back differ from the file wherever reading normalises: every entry,
        // the last one too, is written with CR LF after it, whatever line end it was read with.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("writtenBack");
        QTest::newRow("empty file") << B("") << QStringList() << B("");
        QTest::newRow("CR LF throughout") << B("ONE\r\nTWO\r\n") << QStringList{"ONE", "TWO"} << B("ONE\r\nTWO\r\n");
        QTest::newRow("last line without line end")
            << B("ONE\r\nTWO") << QStringList{"ONE", "TWO"} << B("ONE\r\nTWO\r\n");
        QTest::newRow("lone LF") << B("ONE\nTWO\n") << QStringList{"ONE", "TWO"} << B("ONE\r\nTWO\r\n");
        QTest::newRow("lone CR") << B("ONE\rTWO\r") << QStringList{"ONE", "TWO"} << B("ONE\r\nTWO\r\n");
        // The first CR stands alone and ends "ONE"; the second pairs with the LF and ends an empty
        // line. Hence three entries and not two.
        QTest::newRow("text, lone CR, CR LF, text")
            << B("ONE\r\r\nTWO") << QStringList{"ONE", "", "TWO"} << B("ONE\r\n\r\nTWO\r\n");
        // Only CR followed by LF is a pair. In the reverse order each of them ends a line, which
        // puts an empty entry between the two texts.
        QTest::newRow("LF then CR is two line ends")
            << B("ONE\n\rTWO") << QStringList{"ONE", "", "TWO"} << B("ONE\r\n\r\nTWO\r\n");
        QTest::newRow("two line ends after the text") << B("ONE\r\n\r\n") << QStringList{"ONE", ""} << B("ONE\r\n\r\n");
        QTest::newRow("only a line end") << B("\r\n") << QStringList{""} << B("\r\n");
        QTest::newRow("empty lines first") << B("\r\n\nX") << QStringList{"", "", "X"} << B("\r\n\r\nX\r\n");
        // What follows the NUL is dropped for good: the 11 bytes read here come back as 4 when the
        // list is saved.
        QTest::newRow("NUL ends the text") << B("AB\0CD\r\nEF\r\n") << QStringList{"AB"} << B("AB\r\n");
        QTest::newRow("NUL after a line end") << B("AB\r\n\0CD") << QStringList{"AB"} << B("AB\r\n");
        // No text before the NUL means no entries at all, whereas the file with only a line end
        // gives one empty entry.
        QTest::newRow("NUL first") << B("\0AB\r\n") << QStringList() << B("");
        QTest::newRow("high bytes kept") << B("CAF\xC9 \x80\x81\r\n\x9D\xFF")
                                         << QStringList{QStringLiteral("CAFÉ €") + QChar(0x81),
                                                        QString(QChar(0x9D)) + QChar(0xFF)}
                                         << B("CAF\xC9 \x80\x81\r\n\x9D\xFF\r\n");
        QTest::newRow("blanks kept") << B("  A  \r\n\t\r\n") << QStringList{"  A  ", "\t"} << B("  A  \r\n\t\r\n");
    }
    // Rows that hold a character beyond the code page are kept two bytes a
    // character; they are written as the same lines would be.
    void rowsBeyondTheCodePageAreWrittenAsLines() {
        const QStringList lines{QStringLiteral("CAF\u00C9 20\u20AC"),
                                QStringLiteral("\u03A9 AND ") + QChar(0xD83D) + QChar(0xDE00), QString()};
        platform::TextRows rows;
        for (const QString& line : lines)
            rows.append(line);
        // Guards the premise of the test: if the rows were still held one byte a character, the
        // comparisons below would not exercise the wide storage.
        QVERIFY(!rows.Narrow());
        QCOMPARE(RowsToBytes(rows), ListToBytes(lines));
        // The first line fits the code page and must keep its bytes C9 and 80 although it shares
        // wide storage with the others. In the second, the omega and the surrogate pair give one
        // "?" each.
        QCOMPARE(RowsToBytes(rows), B("CAF\xC9 20\x80\r\n? AND ?\r\n\r\n"));
    }
    // The list is parsed into a QStringList and into TextRows, and both routes must agree on the
    // entries and on the bytes written. The file on disk comes last, so a failure there points at
    // the file handling and not at the parsing.
    void listForm() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, writtenBack);
        QCOMPARE(ParseListBytes(file), entries);
        QCOMPARE(ParseListRows(file).texts(), entries); // as an item list takes them
        QCOMPARE(ListToBytes(entries), writtenBack);
        QCOMPARE(RowsToBytes(ParseListRows(file)), writtenBack);

        putFile(QStringLiteral("THIRD.KLD"), file);
        const QStringList read = ReadListFile(QStringLiteral("THIRD.KLD"));
        QCOMPARE(read, entries);
        WriteListFile(QStringLiteral("THIRD.KLD"), read);
        QCOMPARE(fileBytes(QStringLiteral("THIRD.KLD")), writtenBack);
    }

    void writesListEntries_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty list is 0 bytes") << QStringList() << B("");
        QTest::newRow("one empty entry") << QStringList{""} << B("\r\n");
        QTest::newRow("empty entry in the middle") << QStringList{"A", "", "B"} << B("A\r\n\r\nB\r\n");
        QTest::newRow("typed character outside the code page")
            << QStringList{QStringLiteral("NOTE Ж")} << B("NOTE ?\r\n");
    }
    void writesListEntries() {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, file);
        // The old contents are longer than any row's new ones, so a file overwritten without being
        // cut to length would show its old tail.
        putFile(QStringLiteral("FIRST.KLD"), B("AN OLDER, LONGER CONTENT\r\nOF THE FILE\r\n"));
        WriteListFile(QStringLiteral("FIRST.KLD"), entries);
        QCOMPARE(fileBytes(QStringLiteral("FIRST.KLD")), file);
        QVERIFY(QFileInfo::exists(QStringLiteral("FIRST.KLD")));
    }

    // ---- Text form ----------------------------------------------------------

    void textForm_data() {
        // Unlike the list form, this form remembers whether the last line was ended: "A\r\nB"
        // comes back without a final CR LF. Line breaks are normalised on reading; writing adds
        // none.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("writtenBack");
        QTest::newRow("empty") << B("") << QString() << B("");
        QTest::newRow("no final line end stays so") << B("A\r\nB") << QStringLiteral("A\r\nB") << B("A\r\nB");
        QTest::newRow("final CR LF kept") << B("A\r\nB\r\n") << QStringLiteral("A\r\nB\r\n") << B("A\r\nB\r\n");
        QTest::newRow("lone LF becomes CR LF") << B("A\nB\n") << QStringLiteral("A\r\nB\r\n") << B("A\r\nB\r\n");
        QTest::newRow("lone CR becomes CR LF") << B("A\rB") << QStringLiteral("A\r\nB") << B("A\r\nB");
        QTest::newRow("LF then CR is two breaks") << B("A\n\rB") << QStringLiteral("A\r\n\r\nB") << B("A\r\n\r\nB");
        // The first CR is a break of its own and the CR LF pair is the second, so the text gets
        // two CR LF in a row.
        QTest::newRow("CR then CR LF is two breaks")
            << B("A\r\r\nB") << QStringLiteral("A\r\n\r\nB") << B("A\r\n\r\nB");
        QTest::newRow("only LF") << B("\n") << QStringLiteral("\r\n") << B("\r\n");
        QTest::newRow("NUL ends the text") << B("A\r\nB\0C\r\n") << QStringLiteral("A\r\nB") << B("A\r\nB");
        QTest::newRow("high bytes kept") << B("\x80\x8F\xE9") << QStringLiteral("€") + QChar(0x8F) + QChar(0xE9)
                                         << B("\x80\x8F\xE9");
    }
    void textForm() {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, writtenBack);
        QCOMPARE(ParseTextBytes(file), text);
        QCOMPARE(TextToBytes(text), writtenBack);

        putFile(QStringLiteral("EIGHTH.KLD"), file);
        const QString read = ReadTextFile(QStringLiteral("EIGHTH.KLD"));
        QCOMPARE(read, text);
        WriteTextFile(QStringLiteral("EIGHTH.KLD"), read);
        QCOMPARE(fileBytes(QStringLiteral("EIGHTH.KLD")), writtenBack);
    }

    void textIsWrittenByteForByte() {
        // Text typed into the log need not follow the reading rules: a lone LF
        // in the text is written as it stands, nothing is added.
        WriteTextFile(QStringLiteral("print.txt"), QStringLiteral("A\nB\rC"));
        QCOMPARE(fileBytes(QStringLiteral("print.txt")), B("A\nB\rC"));
    }

    // ---- Password file ------------------------------------------------------

    void passwordFile_data() {
        // The password runs up to the first CR or LF. The tail begins with that break itself, so
        // password and tail joined give the whole decoded file again.
        QTest::addColumn<QByteArray>("clear"); // the file's bytes before masking
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("tail");
        QTest::newRow("empty file, no password") << B("") << QString() << QString();
        QTest::newRow("plain password") << B("Secret9") << QStringLiteral("Secret9") << QString();
        QTest::newRow("fifteen characters") << B("ABCDEFGHIJKLMNO") << QStringLiteral("ABCDEFGHIJKLMNO") << QString();
        QTest::newRow("line break and note after it")
            << B("PASS\r\nnote") << QStringLiteral("PASS") << QStringLiteral("\r\nnote");
        // A NUL does not end the contents here as it does in the list and text forms; the tail
        // keeps it and what follows.
        QTest::newRow("LF, NUL and high bytes in the tail")
            << B("PASS\nx\0y\xFF\x81") << QStringLiteral("PASS")
            << QStringLiteral("\nx") + QChar(0) + QLatin1Char('y') + QChar(0xFF) + QChar(0x81);
        QTest::newRow("line break first") << B("\rREST") << QString() << QStringLiteral("\rREST");
        QTest::newRow("high-byte password") << B("\xE9t\xE9\x80") << QStringLiteral("été€") << QString();

        // Characters whose masked bytes are NUL, CR and LF: the file must be
        // unmasked before anything looks for line ends or a NUL.
        const uchar m = uchar(CORKWISE_PASSWORD_MASK);
        // Masking cancels the XOR: m ^ m is 0 and (0x0D ^ m) ^ m is 0x0D, so these clear
        // characters appear in the file as NUL, CR and LF.
        const uchar toNul = m, toCr = 0x0D ^ m, toLf = 0x0A ^ m;
        auto isBreak = [](uchar c) { return c == 0x0D || c == 0x0A; };
        // The row holds only if none of the three clear characters is a line break itself, since
        // the password would end there. With a mask of 7, for instance, 0x0D ^ 7 is 0x0A, and the
        // row would be left out.
        if (!isBreak(toNul) && !isBreak(toCr) && !isBreak(toLf)) {
            const QByteArray clear = QByteArray("A") + char(toNul) + char(toCr) + char(toLf) + "Z";
            QTest::newRow("masked bytes NUL, CR and LF") << clear << DecodeCp1252(clear) << QString();
        }
    }
    void passwordFile() {
        QFETCH(QByteArray, clear);
        QFETCH(QString, password);
        QFETCH(QString, tail);
        const QByteArray file = masked(clear);

        const PasswordFile parsed = ParsePasswordBytes(file);
        QCOMPARE(parsed.password, password);
        QCOMPARE(parsed.tail, tail);
        // Compared with the whole file, tail included, so changing the password must not cost the
        // user what stands after it.
        QCOMPARE(PasswordToBytes(parsed), file);

        putFile(QStringLiteral("Tenth.kld"), file);
        const PasswordFile read = ReadPasswordFile(QStringLiteral("Tenth.kld"));
        QCOMPARE(read.password, password);
        QCOMPARE(read.tail, tail);
        WritePasswordFile(QStringLiteral("Tenth.kld"), read);
        QCOMPARE(fileBytes(QStringLiteral("Tenth.kld")), file);
    }

    void passwordIsNeverWrittenInClear_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("clear");
        QTest::newRow("no password: 0 bytes") << QString() << B("");
        QTest::newRow("fifteen characters: 15 bytes") << QStringLiteral("Kitchen-Drawer7") << B("Kitchen-Drawer7");
        QTest::newRow("letter case kept") << QStringLiteral("aBc") << B("aBc");
        QTest::newRow("character outside the code page") << QStringLiteral("PIN№1") << B("PIN?1");
    }
    void passwordIsNeverWrittenInClear() {
        QFETCH(QString, password);
        QFETCH(QByteArray, clear);
        WritePasswordFile(QStringLiteral("Tenth.kld"), PasswordFile{password, QString()});
        const QByteArray file = fileBytes(QStringLiteral("Tenth.kld"));
        QCOMPARE(file.size(), clear.size());
        QCOMPARE(file, masked(clear));
        // The comparison says something only when there are bytes to compare and the mask changes
        // them; XOR with 0 would leave the file equal to the clear text.
        if (!clear.isEmpty() && uchar(CORKWISE_PASSWORD_MASK) != 0)
            QVERIFY(file != clear);
    }

    // ---- Failures -----------------------------------------------------------

    void missingFileCannotBeOpened_data() {
        QTest::addColumn<Reader>("reader");
        addReaderRows("form");
    }
    void missingFileCannotBeOpened() {
        QFETCH(Reader, reader);
        // The message must carry the name as the caller passed it, relative and with any folder
        // part, and not a resolved path.
        QCOMPARE(raised([&] { readWith(reader, QStringLiteral("Tenth.kld")); }),
                 QStringLiteral("Cannot open file Tenth.kld"));
        QCOMPARE(raised([&] { readWith(reader, QStringLiteral("sub/FIRST.KLD")); }),
                 QStringLiteral("Cannot open file sub/FIRST.KLD"));
    }

    void folderCannotBeOpened_data() {
        QTest::addColumn<Reader>("reader");
        addReaderRows("form");
    }
    void folderCannotBeOpened() {
        QFETCH(Reader, reader);
        // Something of that name does exist, so a reader that only checked for existence would not
        // raise the expected error.
        QVERIFY(QDir().mkdir(QStringLiteral("REC.CON")));
        QCOMPARE(raised([&] { readWith(reader, QStringLiteral("REC.CON")); }),
                 QStringLiteral("Cannot open file REC.CON"));
    }

    void unreadableFileCannotBeOpened() {
        if (runningAsRoot())
            QSKIP("permission bits do not stop the superuser from reading");
        putFile(QStringLiteral("VIPS.TXT"), B("<DONE>\r\n"));
        QVERIFY(QFile::setPermissions(QStringLiteral("VIPS.TXT"), QFileDevice::WriteOwner));
        QCOMPARE(raised([] { (void)ReadListFile(QStringLiteral("VIPS.TXT")); }),
                 QStringLiteral("Cannot open file VIPS.TXT"));
    }

    void fileInUncreatableFolderCannotBeCreated_data() {
        QTest::addColumn<Writer>("writer");
        addWriterRows();
    }
    void fileInUncreatableFolderCannotBeCreated() {
        QFETCH(Writer, writer);
        // A regular file where the folder should be: no user can create in it.
        putFile(QStringLiteral("plain"), B("not a folder"));
        QCOMPARE(raised([&] { writeWith(writer, QStringLiteral("plain/REC.CON")); }),
                 QStringLiteral("Cannot create file plain/REC.CON"));
        // A missing parent folder is an error too: the writer is not expected to create it.
        QCOMPARE(raised([&] { writeWith(writer, QStringLiteral("missing/REC.CON")); }),
                 QStringLiteral("Cannot create file missing/REC.CON"));
        QCOMPARE(fileBytes(QStringLiteral("plain")), B("not a folder"));
    }

    void folderIsNotReplacedByAFile_data() {
        QTest::addColumn<Writer>("writer");
        addWriterRows();
    }
    void folderIsNotReplacedByAFile() {
        QFETCH(Writer, writer);
        QVERIFY(QDir().mkdir(QStringLiteral("NINTH.KLD")));
        // A file inside shows whether the folder was emptied or replaced on the way to the error.
        putFile(QStringLiteral("NINTH.KLD/inside"), B("kept"));
        QCOMPARE(raised([&] { writeWith(writer, QStringLiteral("NINTH.KLD")); }),
                 QStringLiteral("Cannot create file NINTH.KLD"));
        QVERIFY(QFileInfo(QStringLiteral("NINTH.KLD")).isDir());
        QCOMPARE(fileBytes(QStringLiteral("NINTH.KLD/inside")), B("kept"));
    }

    // Replacing a file by renaming another over it needs write permission on the folder only. The
    // file's own read-only state must therefore be respected by the writer, or the old contents
    // would be lost without an error.
    void readOnlyFileIsNotReplaced() {
        if (runningAsRoot())
            QSKIP("permission bits do not stop the superuser from writing");
        putFile(QStringLiteral("SECOND.KLD"), B("OLD\r\n"));
        QVERIFY(QFile::setPermissions(QStringLiteral("SECOND.KLD"), QFileDevice::ReadOwner));
        QCOMPARE(raised([] { WriteListFile(QStringLiteral("SECOND.KLD"), {QStringLiteral("NEW")}); }),
                 QStringLiteral("Cannot create file SECOND.KLD"));
        QCOMPARE(fileBytes(QStringLiteral("SECOND.KLD")), B("OLD\r\n"));
    }

    void failedWriteLeavesTheOldFileWhole_data() {
        QTest::addColumn<Writer>("writer");
        addWriterRows();
    }
    void failedWriteLeavesTheOldFileWhole() {
        QFETCH(Writer, writer);
        const QByteArray old = B("OLD CONTENTS\r\n");
        putFile(QStringLiteral("FIRST.KLD"), old);
        // Declared outside the block so that the checks run after the limit is lifted. The limit
        // holds for the whole process, and a test log written to a file would fall under it too.
        QString message;
        {
            // Nothing may grow past 4 bytes: the new contents cannot be written.
            FileSizeLimit limit(4);
            if (!limit.active())
                QSKIP("cannot limit the size of written files here");
            message = raised([&] { writeWith(writer, QStringLiteral("FIRST.KLD")); });
        }
        QCOMPARE(message, QStringLiteral("Cannot create file FIRST.KLD"));
        QCOMPARE(fileBytes(QStringLiteral("FIRST.KLD")), old);
        // Hidden files are listed as well, so a temporary file left behind by the failed write is
        // found even if its name starts with a dot.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("FIRST.KLD")});
    }

    void successfulWriteLeavesNothingBeside() {
        putFile(QStringLiteral("FIRST.KLD"), B("OLD\r\n"));
        WriteListFile(QStringLiteral("FIRST.KLD"), {QStringLiteral("NEW")});
        QCOMPARE(fileBytes(QStringLiteral("FIRST.KLD")), B("NEW\r\n"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("FIRST.KLD")});
    }

    // ---- Settings file ------------------------------------------------------

    void settingsKeepFourteenLinesAndMore_data() {
        // The number written is the larger of the number read and 14, so a short file is filled up
        // and a longer one keeps its extra lines.
        QTest::addColumn<int>("linesRead");
        QTest::addColumn<int>("linesWritten");
        QTest::newRow("empty file") << 0 << 14;
        QTest::newRow("thirteen lines") << 13 << 14;
        QTest::newRow("fourteen lines") << 14 << 14;
        QTest::newRow("fifteen lines") << 15 << 15;
    }
    void settingsKeepFourteenLinesAndMore() {
        QFETCH(int, linesRead);
        QFETCH(int, linesWritten);
        QStringList file;
        for (int i = 0; i < linesRead; ++i)
            file.append(QStringLiteral("READ %1").arg(i));
        WriteListFile(QStringLiteral("REC.CON"), file);

        QStringList keep = ReadListFile(QStringLiteral("REC.CON"));
        // SetSettingsLine has to lengthen a list that is too short. Going up from 0 it is asked
        // for at most one line past the end: with 13 lines read, index 13 is the first new one.
        for (int i = 0; i < SettingsLineCount; ++i)
            SetSettingsLine(keep, i, QStringLiteral("SET %1").arg(i));
        WriteListFile(QStringLiteral("REC.CON"), keep);

        const QStringList written = ReadListFile(QStringLiteral("REC.CON"));
        QCOMPARE(written.size(), linesWritten);
        for (int i = 0; i < SettingsLineCount; ++i)
            QCOMPARE(written[i], QStringLiteral("SET %1").arg(i));
        // Runs only for the row with fifteen lines, where index 14 must still hold "READ 14".
        for (int i = SettingsLineCount; i < linesWritten; ++i)
            QCOMPARE(written[i], QStringLiteral("READ %1").arg(i));
    }

    void settingsLineOutOfRange() {
        // Twelve lines have the indexes 0 to 11. The index just past the end and a negative one
        // must both raise an error that names the index asked for.
        const QStringList twelve(12, QStringLiteral("x"));
        QCOMPARE(SettingsLineAt(twelve, 11), QStringLiteral("x"));
        QCOMPARE(raised([&] { (void)SettingsLineAt(twelve, ShowHintLine); }),
                 QStringLiteral("List index out of bounds (12)"));
        QCOMPARE(raised([&] { (void)SettingsLineAt(twelve, -1); }), QStringLiteral("List index out of bounds (-1)"));
    }

    void settingsIntegers_data() {
        // Colours are stored as signed 32-bit decimals. The window background is 0x80000005, whose
        // top bit makes it -2147483643, so both directions must treat the number as signed.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("text size") << 22 << QStringLiteral("22");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("white") << 16777215 << QStringLiteral("16777215");
        QTest::newRow("window background") << -2147483643 << QStringLiteral("-2147483643");
        QTest::newRow("window text") << -2147483640 << QStringLiteral("-2147483640");
        // Written as a subtraction because 2147483648 alone does not fit an int, and the minus
        // sign would be applied only afterwards.
        QTest::newRow("smallest") << int(-2147483647 - 1) << QStringLiteral("-2147483648");
    }
    void settingsIntegers() {
        QFETCH(int, value);
        QFETCH(QString, line);
        QCOMPARE(IntToStr(value), line);
        QCOMPARE(SettingsInt(line), value);
    }

    void badSettingsInteger() {
        QCOMPARE(raised([] { (void)SettingsInt(QStringLiteral("Georgia")); }),
                 QStringLiteral("'Georgia' is not a valid integer value"));
    }

    // ---- The heavy set other measurements start from -------------------------

    void heavyDataSetIsValid() {
        // Works in a subfolder through full paths, so it shows that the generator and the readers
        // do not depend on the current directory. The small sizes keep the test quick.
        const QString folder = work_.file(QStringLiteral("heavy"));
        QVERIFY(QDir().mkdir(folder));
        HeavyDataSize size;
        size.listItems = 50;
        size.logLines = 30;
        size.recentFiles = 20;
        WriteHeavyDataSet(folder, size);
        const QDir d(folder);
        auto at = [&](QLatin1StringView n) { return d.filePath(n); };

        for (int i = 0; i < 7; ++i) {
            const QStringList items = ReadListFile(at(ListFileNames[i]));
            QCOMPARE(items.size(), size.listItems);
            QVERIFY(items.first().size() >= 30 && items.first().size() <= 60);
        }
        const QString log = ReadTextFile(at(LogFileName));
        // Counting CR LF pairs gives the number of lines only if the last line is ended as well,
        // which the next check makes sure of.
        QCOMPARE(log.count(QStringLiteral("\r\n")), size.logLines);
        QVERIFY(log.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(ReadListFile(at(RecentFilesFileName)).size(), size.recentFiles);

        const QStringList settings = ReadListFile(at(SettingsFileName));
        QCOMPARE(settings.size(), int(SettingsLineCount));
        // No comparison is needed: SettingsInt raises an error for a line that is not a whole
        // number, and that fails the test.
        for (int line : {ListTextSizeLine, LogTextSizeLine, ListColorLine, ListTextColorLine})
            (void)SettingsInt(settings[line]);
        QCOMPARE(settings[ListColorLine], QStringLiteral("-2147483643"));
        QCOMPARE(settings[ShowHintLine], QStringLiteral("yes"));
        QCOMPARE(settings[ShowReminderLine], QStringLiteral("yes"));
        QVERIFY(!ReadListFile(at(MarkListFileName)).isEmpty());

        const PasswordFile password = ReadPasswordFile(at(PasswordFileName));
        QCOMPARE(password.password, HeavyDataPassword());
        QCOMPARE(password.tail, QString());
        // One byte per character and nothing after the password, so the file's size must equal the
        // password's length.
        QCOMPARE(QFileInfo(at(PasswordFileName)).size(), qint64(HeavyDataPassword().size()));
    }

private:
    ScopedWorkFolder work_;
};

CORKWISE_TEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
