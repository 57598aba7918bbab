// Printing through the text editor in the real window: the print file's
// bytes in the current directory, the editor started on it (observed through
// its seam), the error when the file cannot be created, and what the
// desktop is asked to open.
#include "WindowFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Board : BoardFixture {
    bool start(const QStringList& list, const QByteArray& log) {
        writeFiles({{}, {}, list});
        WriteBytes(folder.file("EIGHTH.KLD"), log);
        if (!open())
            return false;
        clickTab(8);
        Click(w->search1, w->search1->rect().center());
        t.player.played.clear();
        return w->SCHLST->Count() == list.size();
    }
    void print(bool log) {
        if (log) {
            clickTab(9);
            t.player.played.clear();
        }
        QWidget* b = log ? static_cast<QWidget*>(w->PRINTMEM) : w->itemprint;
        Click(b, b->rect().center());
    }
};

// Makes the folder current for as long as the object lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& path) : previous_(QDir::currentPath()) { ok = QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    bool ok = false;

private:
    QString previous_;
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // The print file holds the search list in list form or the log in text
    // form, replaces an earlier one, and is handed to the editor by its bare
    // name once written.
    void printWritesTheFile_data() {
        QTest::addColumn<bool>("log");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("logBytes");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sound");
        QTest::newRow("search list") << false << QStringList{"A", "", QString::fromUtf8("caf\u00e9")} << QByteArray()
                                     << "prnitem.txt" << QByteArray("A\r\n\r\ncaf\xe9\r\n") << 0;
        QTest::newRow("empty search list")
            << false << QStringList{} << QByteArray() << "prnitem.txt" << QByteArray() << 0;
        QTest::newRow("log with a final line break") << true << QStringList{} << QByteArray("one\r\ntwo\r\n")
                                                     << "print.txt" << QByteArray("one\r\ntwo\r\n") << 1;
        QTest::newRow("log without one, lone LF read")
            << true << QStringList{} << QByteArray("one\ntwo") << "print.txt" << QByteArray("one\r\ntwo") << 1;
        QTest::newRow("empty log") << true << QStringList{} << QByteArray() << "print.txt" << QByteArray() << 1;
    }
    void printWritesTheFile() {
        QFETCH(bool, log);
        QFETCH(QStringList, list);
        QFETCH(QByteArray, logBytes);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, sound);
        Board b;
        QVERIFY(b.start(list, logBytes));
        WriteBytes(b.folder.file(file), "an earlier, longer print file\r\n");
        // The file is complete when the editor is started on it.
        QByteArray atStart;
        platform::SetTextEditorStarter([&](const QString& name) {
            b.t.editorFiles << name;
            atStart = ReadBytes(name);
        });
        b.print(log);
        QCOMPARE(b.t.editorFiles, QStringList{file});
        QCOMPARE(atStart, bytes);
        QCOMPARE(ReadBytes(b.folder.file(file)), bytes);
        QCOMPARE(b.t.player.played, QList<int>{sound});
        QVERIFY(b.t.errors.isEmpty());
    }

    // The print files go to the current directory, wherever that is, not to
    // the program's folder.
    void printGoesToTheCurrentDirectory() {
        Board b;
        QVERIFY(b.start({"ITEM"}, "LOG"));
        QTemporaryDir elsewhere;
        CurrentFolder current(elsewhere.path());
        QVERIFY(current.ok);
        b.print(false);
        b.print(true);
        QCOMPARE(ReadBytes(elsewhere.filePath("prnitem.txt")), QByteArray("ITEM\r\n"));
        QCOMPARE(ReadBytes(elsewhere.filePath("print.txt")), QByteArray("LOG"));
        QVERIFY(!QFileInfo::exists(b.folder.file("prnitem.txt")));
        QCOMPARE(b.t.editorFiles, QStringList({"prnitem.txt", "print.txt"}));
    }

    // A print file that cannot be created: the error box, and no editor.
    void printFileCannotBeCreated_data() {
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("folderInTheWay"); // else: a directory no one can write
        QTest::addColumn<QString>("error");
        QTest::newRow("search list, a folder of that name") << false << true << "Cannot create file prnitem.txt.";
        QTest::newRow("log, a folder of that name") << true << true << "Cannot create file print.txt.";
        QTest::newRow("search list, directory not writable") << false << false << "Cannot create file prnitem.txt.";
        QTest::newRow("log, directory not writable") << true << false << "Cannot create file print.txt.";
    }
    void printFileCannotBeCreated() {
        QFETCH(bool, log);
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, error);
        Board b;
        QVERIFY(b.start({"ITEM"}, "LOG"));
        // The process may be allowed to write anywhere on disk (root is): a
        // folder of the kernel's that takes no files stands for one the
        // user may not write.
        std::unique_ptr<CurrentFolder> current;
        if (folderInTheWay) {
            QVERIFY(QDir(b.folder.path()).mkdir(log ? "print.txt" : "prnitem.txt"));
        } else {
            current = std::make_unique<CurrentFolder>(QStringLiteral("/proc"));
            QVERIFY(current->ok);
        }
        b.print(log);
        current.reset();
        QCOMPARE(b.t.errors, QStringList{error});
        QVERIFY(b.t.editorFiles.isEmpty());
        QVERIFY(QFileInfo(b.folder.file(log ? "print.txt" : "prnitem.txt")).isDir() == folderInTheWay);
    }

    // The desktop is asked to open the file itself: its absolute path as a
    // file URL, whatever characters the names hold.
    void editorUrlIsTheFilesAbsolutePath_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "print";
        QTest::newRow("blanks") << "my notes";
        QTest::newRow("URL characters") << "a#b?c%20d";
        QTest::newRow("shell characters") << "x; rm -rf ~ $(true) `y` 'z' \"w\" &";
        QTest::newRow("a leading dash") << "-n";
    }
    void editorUrlIsTheFilesAbsolutePath() {
        QFETCH(QString, folder);
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir(folder));
        CurrentFolder current(base.filePath(folder));
        QVERIFY(current.ok);
        const QUrl url = platform::TextEditorUrl(QStringLiteral("print.txt"));
        QVERIFY(url.isLocalFile());
        QVERIFY(url.query().isEmpty() && url.fragment().isEmpty());
        QCOMPARE(url.toLocalFile(), QDir(base.filePath(folder)).absoluteFilePath("print.txt"));
    }
};

CORKWISE_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
