// Nothing the user keeps is lost: starts from another folder, characters the
// files cannot hold, long fields, data files that are no regular files, a
// file that cannot be written at shut-down, a second board in the same
// folder, and the permissions of the files.
#include "TextInput.h"
#include "WindowFixture.h"
#include "platform/services/FolderLock.h"
#include "window/Start.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The names that Snapshot() reads. A before-and-after comparison sees changes in these files
// alone, so a data file added to the board has to be added here too.
const char* const kAllFiles[] = {"FIRST.KLD",   "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "REC.CON",    "VIPS.TXT",  "Tenth.kld"};

// Reads the bytes of the listed files into a map keyed by file name, so that one comparison of two
// maps covers the whole folder.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const char* name : kAllFiles)
        files[name] = ReadBytes(folder + "/" + name);
    return files;
}

// XORs each byte with the mask. XOR undoes itself, so the same operation masks and unmasks, and
// the length stays as it was. The tests use it to plant a password file and to compare one byte
// for byte.
QByteArray Masked(const QByteArray& plain) {
    QByteArray masked = plain;
    for (char& c : masked)
        c = char(c ^ (CORKWISE_PASSWORD_MASK));
    return masked;
}

// Line `index` of a settings file as the board reads it.
QString SettingsLine(const QString& path, int index) { return data::ParseListBytes(ReadBytes(path)).value(index); }

// A listening local socket at the path, left open for the test's run.
bool BindSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The >= keeps one byte of sun_path for the terminating zero, which the zeroed addr already
    // supplies because memcpy copies the name without it. A longer path makes the helper return
    // false.
    if (fd < 0 || name.size() >= qsizetype(sizeof addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    // bind() creates the socket's file at the path and fails if the name is taken, so the caller
    // has to remove the old file first.
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd, 1) == 0;
}

// Goes by the widget's type, so a board window that was created but is still hidden counts as
// well.
bool BoardWindowExists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMWform*>(w))
            return true;
    return false;
}

// Aborts the test process should a start wait for ever (a FIFO opened for
// reading blocks until a writer comes).
struct HangGuard {
    // SIGALRM ends the process by default, which also breaks a blocking system call that no
    // event-loop timer could interrupt.
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    // alarm(0) cancels the pending signal, so the steps after the guarded block are not under the
    // limit.
    ~HangGuard() { ::alarm(0); }
};

} // namespace

// The tests share one pattern: put known bytes into a temporary folder, start the board or take
// its lock, and judge by what happens. Data is written when the window is destroyed, so the files
// are read after destroy(), and widgets are read before it. A slot ending in _data supplies the
// rows for the test of the same name.
class TestDataSafety : public QObject {
    Q_OBJECT

private slots:
    void startFromAnotherFolderKeepsEveryFile() {
        // The program's folder holds the user's files; the board is started
        // with some other current directory.
        ScopedWorkFolder programFolder;
        WriteValidDataSet(programFolder.path());
        WriteBytes(programFolder.file("FIRST.KLD"), "PAY THE GAS BILL\r\n");
        WriteBytes(programFolder.file("EIGHTH.KLD"), "JAN/05/2024  3:07:09 PM  X");
        WriteBytes(programFolder.file("REC.CON"), SettingsBytes({"REMINDER"}, 2));
        WriteBytes(programFolder.file("Tenth.kld"), Masked("Secret"));
        // Taken after the last planted file and before the start, so that it holds exactly what
        // the board finds.
        const auto before = Snapshot(programFolder.path());
        QTemporaryDir elsewhere;
        // From here a relative path would lead to the other folder: a read would miss the planted
        // data and a write would leave a file there.
        QDir::setCurrent(elsewhere.path());

        WindowUnderTest t;
        TMWform* w = t.start();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QCOMPARE(w->Listshow->Items(), QStringList{"PAY THE GAS BILL"});
        QCOMPARE(w->passhold->Text(), QStringLiteral("Secret"));
        t.destroy();
        // The errors are checked a second time because the close writes files; the check after the
        // start covers reading only.
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QCOMPARE(Snapshot(programFolder.path()), before);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
    }

    // The code page is Windows-1252. A character it lacks becomes "?", and the field has to show
    // that at once and not only after the next start.
    void charactersShowAsTheyAreSaved_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");   // as a field that keeps letter case shows it
        QTest::addColumn<QString>("capital"); // as an upper-case field shows it
        QTest::newRow("L with stroke") << QString::fromUtf8("Ł") << "?"
                                       << "?";
        QTest::newRow("o with double acute") << QString::fromUtf8("ő") << "?"
                                             << "?";
        QTest::newRow("Japanese") << QString::fromUtf8("日") << "?"
                                  << "?";
        // The emoji takes two UTF-16 units but has to become a single "?", so the replacement
        // works on whole characters.
        QTest::newRow("emoji") << QString::fromUtf8("😀") << "?"
                               << "?";
        QTest::newRow("micro sign") << QString::fromUtf8("µ") << QString::fromUtf8("µ") << QString::fromUtf8("µ");
        QTest::newRow("f with hook") << QString::fromUtf8("ƒ") << QString::fromUtf8("ƒ") << QString::fromUtf8("ƒ");
        // The capital of ÿ is U+0178, far from it in Unicode but present in the code page, so the
        // upper-case field can take it.
        QTest::newRow("y with diaeresis") << QString::fromUtf8("ÿ") << QString::fromUtf8("ÿ") << QString::fromUtf8("Ÿ");
        // The full Unicode capital of ß is "SS", which would lengthen the text; the field has to
        // keep the one letter.
        QTest::newRow("sharp s") << QString::fromUtf8("ß") << QString::fromUtf8("ß") << QString::fromUtf8("ß");
    }
    void charactersShowAsTheyAreSaved() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, capital);
        BoardFixture b;
        b.writeFiles();
        QVERIFY(b.open());
        TMWform* w = b.w;
        // The leading A is the same in both kinds of field and shows that the neighbour of a
        // replaced character is left alone.
        const QString typed = "A" + text;
        TypeText(w->JOTTER, typed); // upper-case field, typed
        // The field starts with a list name from the settings; without clearing it, the pasted
        // text would join that name.
        w->EP1->SetText(QString());
        Paste(w->EP1, typed);         // upper-case field, pasted
        TypeText(w->passhold, typed); // password, typed
        w->Listinclude->Add(typed);   // an item, set by the program
        // The log has to be on the visible page before it can take the focus and the keys;
        // processEvents() lets the page change take effect first.
        w->Pager->SetActivePageIndex(9);
        QCoreApplication::processEvents();
        w->MEMOLOG->setFocus();
        TypeText(w->MEMOLOG, typed); // the log, typed
        QCOMPARE(w->JOTTER->Text(), "A" + capital);
        QCOMPARE(w->EP1->Text(), "A" + capital);
        QCOMPARE(w->passhold->Text(), "A" + plain);
        QCOMPARE(w->Listinclude->Items(), QStringList{"A" + plain});
        QCOMPARE(w->MEMOLOG->Text(), "A" + plain);

        // The values expected from the files below are the ones the fields showed above: what is
        // seen is what is saved.
        b.t.destroy();
        const QString settings = b.folder.file("REC.CON");
        QCOMPARE(SettingsLine(settings, data::ReminderLine), "A" + capital);
        QCOMPARE(SettingsLine(settings, data::ListName1Line), "A" + capital);
        QCOMPARE(data::ReadPasswordFile(b.folder.file("Tenth.kld")).password, "A" + plain);
        QCOMPARE(data::ReadListFile(b.folder.file("SECOND.KLD")), QStringList{"A" + plain});
        QCOMPARE(data::ReadTextFile(b.folder.file("EIGHTH.KLD")), "A" + plain);
    }

    void fileBorneCharactersSurviveAPlainStartAndClose() {
        // µ and ƒ have no capital in the code page: the upper-case fields keep
        // them; ÿ takes its capital Ÿ (0x9F), as every letter set into them.
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        // The line ends in the search text make it match a whole line, so a longer name that
        // merely begins with LIST_1 is not touched. The new bytes B5 83 FF DF are µ, ƒ, ÿ and ß.
        WriteBytes(folder.file("REC.CON"),
                   QByteArray(SettingsBytes()).replace("\r\nLIST_1\r\n", "\r\n\xB5\x83\xFF\xDF\r\n"));
        // The same four bytes in a list, which keeps letter case: here FF has to come back as FF,
        // while the upper-case field turns it into 9F.
        WriteBytes(folder.file("THIRD.KLD"), "\xB5\x83\xFF\xDF\r\n");
        WindowUnderTest t;
        TMWform* w = t.start();
        QCOMPARE(w->EP1->Text(), QString::fromUtf8("µƒŸß"));
        t.destroy();
        // Turns the line back into code page bytes for the comparison; ListToBytes() ends the item
        // with CR LF, hence the two extra bytes.
        QCOMPARE(data::ListToBytes({SettingsLine(folder.file("REC.CON"), data::ListName1Line)}),
                 QByteArray("\xB5\x83\x9F\xDF\r\n"));
        QCOMPARE(ReadBytes(folder.file("THIRD.KLD")), QByteArray("\xB5\x83\xFF\xDF\r\n"));
    }

    void passwordWithForeignLettersOpensAfterRestart() {
        const QString password = QString::fromUtf8("Łódź😀");
        ScopedWorkFolder folder;
        {
            // The inner block ends the first run, and so saves the password, before the second
            // window reads the files.
            WindowUnderTest t;
            TMWform* w = t.startUncovered();
            w->passhold->SetText(QString());
            TypeText(w->passhold, password);
        }
        WindowUnderTest t;
        TMWform* w = t.start();
        QVERIFY(w->Covered());
        TypeText(w->prompt, password); // the same keys as when it was set
        w->permit->Click();
        QVERIFY(!w->Covered());
    }

    void longFieldsRoundTripWhole_data() {
        QTest::addColumn<int>("line"); // settings line, or -1 for the password
        QTest::newRow("reminder") << int(data::ReminderLine);
        QTest::newRow("list name") << int(data::ListName1Line);
        QTest::newRow("password hint") << int(data::PasswordHintLine);
        QTest::newRow("password") << -1;
    }
    void longFieldsRoundTripWhole() {
        QFETCH(int, line);
        // 40000 is above 32767, the largest signed 16-bit value, so a length cut to that range
        // would show. K is a capital already, so the upper-case fields leave it unchanged.
        const QString text(40000, QLatin1Char('K'));
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        if (line < 0)
            WriteBytes(folder.file("Tenth.kld"), Masked(text.toLatin1()));
        else
            WriteBytes(folder.file("REC.CON"), SettingsBytes({text}, line));
        const auto before = Snapshot(folder.path());
        WindowUnderTest t;
        TMWform* w = t.start();
        // A negative line stands for the password, which has its own file; the last branch is the
        // hint.
        TEdit* const field = line < 0                      ? w->passhold
                             : line == data::ReminderLine  ? w->JOTTER
                             : line == data::ListName1Line ? w->EP1
                                                           : w->HINTING;
        // Compares the length only; the contents are covered by the byte comparison of the files
        // after the close.
        QCOMPARE(field->Text().size(), text.size());
        // With a password set the board starts covered. It opens only if the prompt takes all
        // 40000 characters as well.
        if (line < 0) {
            w->prompt->SetText(text);
            w->permit->Click();
            QVERIFY(!w->Covered());
        }
        t.destroy();
        QCOMPARE(Snapshot(folder.path()), before);
    }

    void nonRegularDataFileIsReportedAndLeftAlone_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        // Three files in four kinds give twelve rows, named like "REC.CON as FIFO".
        for (const char* file : {"FIRST.KLD", "REC.CON", "Tenth.kld"})
            for (const char* kind : {"FIFO", "device link", "socket", "folder"})
                QTest::addRow("%s as %s", file, kind) << file << kind;
    }
    void nonRegularDataFileIsReportedAndLeftAlone() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        const QString path = folder.file(file);
        // The name has to be free: mkfifo(), link(), bind() and mkdir() all fail on one that
        // exists.
        QFile::remove(path);
        if (kind == "FIFO")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (kind == "device link")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "socket")
            QVERIFY(BindSocket(path));
        else
            QVERIFY(QDir(folder.path()).mkdir(file));

        WindowUnderTest t;
        {
            // The guard covers the start alone, where the data files are read. A FIFO would block
            // there, and /dev/zero never comes to an end.
            HangGuard guard(20);
            TMWform* w = t.start();
            // Holds for the Tenth.kld rows too: a password file that cannot be read must not leave
            // the board open.
            QVERIFY(w->Covered());
        }
        QCOMPARE(t.errors, QStringList{QStringLiteral("Cannot open file %1.").arg(file)});
        // Cleared so that the check after the close sees new messages only: the odd file must not
        // be reported again when the others are saved.
        t.errors.clear();
        t.form->Listinclude->Add("STILL SAVED");
        t.destroy();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QCOMPARE(ReadBytes(folder.file("SECOND.KLD")), QByteArray("STILL SAVED\r\n"));
        struct stat st = {};
        // lstat() looks at the entry itself and does not follow a link, so it shows that the name
        // is still in the folder.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        if (kind == "FIFO")
            QVERIFY(S_ISFIFO(st.st_mode));
        else if (kind == "device link")
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/zero"));
        else if (kind == "socket")
            QVERIFY(S_ISSOCK(st.st_mode));
        else
            QVERIFY(S_ISDIR(st.st_mode));
    }

    void everyFileIsWrittenBeforeAFailureIsShown_data() {
        QTest::addColumn<QString>("unwritable");
        QTest::newRow("first of all") << "FIRST.KLD";
        QTest::newRow("settings") << "REC.CON";
    }
    void everyFileIsWrittenBeforeAFailureIsShown() {
        QFETCH(QString, unwritable);
        BoardFixture b;
        b.writeFiles();
        QVERIFY(b.open());
        QStringList listFiles;
        // The file names are copied while the window lives and then serve as contents, so a list
        // saved under another list's name would be noticed.
        for (const auto& l : b.w->ItemLists()) {
            listFiles << QString(l.fileName);
            l.list->Add(listFiles.back()); // each list holds its file's name
        }
        b.w->JOTTER->SetText("TYPED REMINDER");
        b.w->VIPER->AddItem("<NEW MARK>");
        b.w->passhold->SetText("NewSecret");
        // The board respects a missing write permission even when run by root, so this makes the
        // save fail for any user.
        QVERIFY(QFile::setPermissions(b.folder.file(unwritable), QFile::ReadOwner | QFile::ReadGroup));
        const QByteArray unwritableBefore = ReadBytes(b.folder.file(unwritable));

        // What the folder holds at the moment the first box would go up.
        QMap<QString, QByteArray> atFirstBox;
        // Set after open() so that this sink receives the errors of the close. A snapshot has an
        // entry for each listed file, so the map is empty only at the first error and later ones
        // do not overwrite it.
        platform::SetErrorSink([&](const QString& text) {
            if (atFirstBox.isEmpty())
                atFirstBox = Snapshot(b.folder.path());
            b.t.errors << text;
        });
        b.t.destroy();
        QCOMPARE(b.t.errors, QStringList{QStringLiteral("Cannot create file %1.").arg(unwritable)});
        // The file that failed keeps its old bytes; it is neither emptied nor half written.
        QCOMPARE(atFirstBox.value(unwritable), unwritableBefore);
        for (const QString& name : listFiles) // the window is gone: its table too
            if (unwritable != name)
                QCOMPARE(atFirstBox.value(name), name.toLatin1() + "\r\n");
        if (unwritable != "REC.CON")
            QCOMPARE(data::ParseListBytes(atFirstBox.value("REC.CON")).value(data::ReminderLine),
                     QStringLiteral("TYPED REMINDER"));
        QVERIFY(data::ParseListBytes(atFirstBox.value("VIPS.TXT")).contains("<NEW MARK>"));
        QCOMPARE(data::ParsePasswordBytes(atFirstBox.value("Tenth.kld")).password, QStringLiteral("NewSecret"));
    }

    void secondBoardInTheSameFolderChangesNothing() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("FIRST.KLD"), "KEPT BY THE FIRST BOARD\r\n");
        const auto before = Snapshot(folder.path());
        // Held until the test returns, so it plays the running board during RunBoard(). It locks
        // ProgramFolder(), the folder RunBoard() will ask for.
        platform::FolderLock first(platform::ProgramFolder());
        QVERIFY(first.TryLock());

        QStringList messages;
        bool windowExisted = false;
        // Answers the box at once, so nothing waits for a user, and notes whether a board window
        // existed at that moment. The || keeps an earlier true if another box follows.
        platform::SetMessageDlgAnswerer([&](const QString& text) {
            messages << text;
            windowExisted = windowExisted || BoardWindowExists();
            return platform::mrOk;
        });
        const int rc = RunBoard();
        // The answerer refers to local variables, and a failed QCOMPARE returns from the test at
        // once, so it is removed before the first check.
        platform::SetMessageDlgAnswerer({});
        QCOMPARE(rc, 1);
        QCOMPARE(messages, QStringList{platform::AlreadyOpenMessage(platform::ProgramFolder())});
        QVERIFY(messages.front().contains(QDir::toNativeSeparators(folder.path())));
        QVERIFY(!windowExisted);
        QVERIFY(!BoardWindowExists());
        QCOMPARE(Snapshot(folder.path()), before);
    }

    void folderLock_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no lock") << "none" << true;
        QTest::newRow("held by a running board") << "held" << false;
        QTest::newRow("left by a board that crashed") << "stale" << true;
        QTest::newRow("released") << "released" << true;
    }
    void folderLock() {
        QFETCH(QString, before);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString lockPath = folder + platform::FolderLockFileName;
        // Declared outside the branches so that in the "held" row the other lock is still alive
        // when TryLock() is called below.
        std::unique_ptr<platform::FolderLock> other;
        if (before == "held" || before == "released") {
            other = std::make_unique<platform::FolderLock>(folder);
            QVERIFY(other->TryLock());
            if (before == "released")
                other.reset();
        } else if (before == "stale") {
            // A lock file as a run leaves it, naming a process that has ended.
            QByteArray contents;
            {
                // QLockFile removes its file on unlocking, so the contents are read while the
                // probe holds it and written back afterwards.
                QLockFile probe(lockPath);
                QVERIFY(probe.tryLock());
                contents = ReadBytes(lockPath);
            }
            QProcess ended;
            ended.start("true");
            QVERIFY(ended.waitForFinished());
            const qint64 deadPid = ended.processId() > 0 ? ended.processId() : 999999;
            // Only the first line, the process id, is exchanged. The rest still names this
            // machine, which QLockFile needs to see before it checks whether the process is alive.
            contents.replace(0, contents.indexOf('\n'), QByteArray::number(deadPid));
            WriteBytes(lockPath, contents);
        }
        platform::FolderLock lock(folder);
        QTEST(lock.TryLock(), "taken");
    }

    // The modes are octal. A new file made under a umask of 022 would turn 0664 into 0644, so that
    // row shows whether the old mode is carried over.
    void permissionsAreKeptAndReadOnlyIsRespected_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("written");
        QTest::newRow("owner only") << 0600 << true;
        QTest::newRow("group may read") << 0640 << true;
        QTest::newRow("group may write") << 0664 << true;
        QTest::newRow("read-only") << 0444 << false;
        // The owner's write bit decides: 0464 lets the group write, yet the file counts as
        // read-only.
        QTest::newRow("read-only for the owner, writable by the group") << 0464 << false;
    }
    void permissionsAreKeptAndReadOnlyIsRespected() {
        // Run as root here too: root may write any file, and still leaves a
        // read-only one alone.
        QFETCH(int, mode);
        QFETCH(bool, written);
        BoardFixture b;
        b.writeFiles();
        const QByteArray oldPassword = Masked("Old");
        WriteBytes(b.folder.file("Tenth.kld"), oldPassword);
        WriteBytes(b.folder.file("FIRST.KLD"), "OLD ITEM\r\n");
        const QByteArray path = QFile::encodeName(b.folder.file("FIRST.KLD"));
        // The mode is set after the contents are planted and before the board opens, so the board
        // meets the files as the row describes them.
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(b.folder.file("Tenth.kld")).constData(), mode_t(mode)), 0);
        QVERIFY(b.open());
        b.w->Listshow->Add("NEW ITEM");
        b.w->passhold->SetText("New");
        b.t.destroy();
        struct stat st = {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        // The mask 07777 drops the file type from st_mode and keeps the permission bits along with
        // set-id and sticky.
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(::stat(QFile::encodeName(b.folder.file("Tenth.kld")).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
        if (written) {
            QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));
            QCOMPARE(ReadBytes(b.folder.file("FIRST.KLD")), QByteArray("OLD ITEM\r\nNEW ITEM\r\n"));
            QCOMPARE(ReadBytes(b.folder.file("Tenth.kld")), Masked("New"));
        } else {
            // The comparison includes the order: the list file is reported before the password
            // file, and neither failure hides the other.
            QCOMPARE(b.t.errors, QStringList({"Cannot create file FIRST.KLD.", "Cannot create file Tenth.kld."}));
            QCOMPARE(ReadBytes(b.folder.file("FIRST.KLD")), QByteArray("OLD ITEM\r\n"));
            QCOMPARE(ReadBytes(b.folder.file("Tenth.kld")), oldPassword);
        }
    }

    void rootKeepsTheOwnerOfAFileItRewrites() {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        BoardFixture b;
        b.writeFiles();
        const QByteArray path = QFile::encodeName(b.folder.file("THIRD.KLD"));
        // chown() takes bare numbers, so no such user or group has to exist. Two different ids
        // keep a mix-up of owner and group from passing.
        QCOMPARE(::chown(path.constData(), 4321, 4322), 0);
        QVERIFY(b.open());
        b.w->LB1->Add("NEW ITEM");
        b.t.destroy();
        // Shows first that the file really was rewritten; otherwise an unchanged owner would prove
        // nothing.
        QCOMPARE(ReadBytes(b.folder.file("THIRD.KLD")), QByteArray("NEW ITEM\r\n"));
        struct stat st = {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        QCOMPARE(int(st.st_uid), 4321);
        QCOMPARE(int(st.st_gid), 4322);
    }
};

CORKWISE_TEST_MAIN(TestDataSafety)
#include "tst_datasafety.moc"
