// Start-up and shut-down of the real window: what each data file puts into
// the controls, what is written back, and what happens when a file is
// missing, unreadable, invalid or cannot be written.
#include "WindowFixture.h"

#include <QDir>
#include <QTimer>
#include <csignal>

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void firstRunStartsSilentlyAndWritesEveryFile() {
        ScopedWorkFolder folder;
        WindowUnderTest t;
        TMWform* w = t.start();
        QVERIFY(t.errors.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("CORKWISE "));
        QCOMPARE(w->Pager->ActivePageIndex(), 0);
        QCOMPARE(w->CAPSHOW->Caption(), QStringLiteral("SHOW"));
        QVERIFY(w->Covered());
        QVERIFY(!w->fix->isEnabled() && !w->STAT->isEnabled() && !w->MWpanel->isEnabled());
        QCOMPARE(w->Listshow->Count(), 0);
        QCOMPARE(w->Label6->Caption(), QStringLiteral("Georgia"));
        t.destroy();

        QCOMPARE(ReadBytes(folder.file("REC.CON")), SettingsBytes());
        for (const char* name : {"FIRST.KLD", "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "VIPS.TXT", "Tenth.kld"})
            QCOMPARE(ReadBytes(folder.file(name)), QByteArray());
        QVERIFY(t.errors.isEmpty());
    }

    void filesRoundTripByteForByte() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("FIRST.KLD"), "PAY THE GAS BILL\r\n\r\nKEYS IN THE DRAWER\r\n");
        WriteBytes(folder.file("SECOND.KLD"), "one\ntwo\rthree"); // lone line ends, no final end
        WriteBytes(folder.file("FIFTH.KLD"), "caf\xe9 \x80 \x81\r\n");
        WriteBytes(folder.file("EIGHTH.KLD"), "JAN/05/2024  3:07:09 PM  X\r\ntyped by hand");
        WriteBytes(folder.file("NINTH.KLD"), "/home/me/notes.txt Jan/05/2024 15:07:09\r\n");
        WriteBytes(folder.file("REC.CON"), SettingsBytes({"extra line fifteen"}, 14));
        WriteBytes(folder.file("VIPS.TXT"), "B\r\na\r\nC\r\n");

        WindowUnderTest t;
        TMWform* w = t.start();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QCOMPARE(w->Listshow->Items(), QStringList({"PAY THE GAS BILL", "", "KEYS IN THE DRAWER"}));
        QCOMPARE(w->Listinclude->Items(), QStringList({"one", "two", "three"}));
        QCOMPARE(w->VIPER->Items(), QStringList({"a", "B", "C"}));
        t.destroy();

        QCOMPARE(ReadBytes(folder.file("FIRST.KLD")), QByteArray("PAY THE GAS BILL\r\n\r\nKEYS IN THE DRAWER\r\n"));
        QCOMPARE(ReadBytes(folder.file("SECOND.KLD")), QByteArray("one\r\ntwo\r\nthree\r\n"));
        QCOMPARE(ReadBytes(folder.file("FIFTH.KLD")), QByteArray("caf\xe9 \x80 \x81\r\n"));
        QCOMPARE(ReadBytes(folder.file("EIGHTH.KLD")), QByteArray("JAN/05/2024  3:07:09 PM  X\r\ntyped by hand"));
        QCOMPARE(ReadBytes(folder.file("REC.CON")), SettingsBytes({"extra line fifteen"}, 14));
        QCOMPARE(ReadBytes(folder.file("VIPS.TXT")), QByteArray("a\r\nB\r\nC\r\n"));
    }

    void marqueeFlags_data() {
        QTest::addColumn<QString>("line12");
        QTest::addColumn<QString>("line13");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("nowthen");
        QTest::addColumn<QStringList>("marquee");
        QTest::addColumn<QString>("written13");
        QTest::newRow("both yes") << "yes"
                                  << "yes" << true << true << QStringList{"HINT", "", "REMINDER"} << "yes";
        QTest::newRow("hint only") << "yes"
                                   << "MARQUEE" << true << false << QStringList{"HINT", "", "MARQUEE"} << "MARQUEE";
        QTest::newRow("capital Yes") << "Yes"
                                     << "yes" << false << false << QStringList{"CORKWISE", "", ""} << "MARQUEE";
        QTest::newRow("trailing blank") << "yes "
                                        << "yes" << false << false << QStringList{"CORKWISE", "", ""} << "MARQUEE";
        QTest::newRow("empty, then yes") << ""
                                         << "yes" << false << false << QStringList{"CORKWISE", "", ""} << "MARQUEE";
    }
    void marqueeFlags() {
        QFETCH(QString, line12);
        QFETCH(QString, line13);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QStringList lines = {"22",     "22",      "REMINDER",    "LIST_1",      "LIST_2", "LIST_3", "LIST_4",
                             "LIST_5", "Georgia", "-2147483643", "-2147483640", "HINT",   line12,   line13};
        WriteBytes(folder.file("REC.CON"), (lines.join("\r\n") + "\r\n").toLatin1());

        WindowUnderTest t;
        TMWform* w = t.start();
        QTEST(w->mark->isChecked(), "mark");
        QTEST(w->nowthen->isChecked(), "nowthen");
        QTEST(w->SCROLZ->Lines(), "marquee");
        t.destroy();
        const QStringList written = QString::fromLatin1(ReadBytes(folder.file("REC.CON"))).split("\r\n");
        QTEST(written.value(13), "written13");
        QCOMPARE(written.value(12), line12 == "yes" ? QString("yes") : QString());
    }

    void settingsIntoControls_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("size 5 becomes 8") << 0 << "5"
                                          << "SPINE" << QVariant(8);
        QTest::newRow("size 40 becomes 22") << 0 << "40"
                                            << "SPINE" << QVariant(22);
        QTest::newRow("log size") << 1 << "12"
                                  << "SPINE1" << QVariant(12);
        QTest::newRow("list name") << 5 << "BILLS"
                                   << "search3" << QVariant("BILLS");
        QTest::newRow("list name on box") << 5 << "BILLS"
                                          << "List3check" << QVariant("BILLS");
        QTest::newRow("back colour red") << 9 << "255"
                                         << "LB4" << QVariant(255);
        QTest::newRow("font name shown in capitals") << 8 << "DejaVu Sans"
                                                     << "FNOM" << QVariant("DEJAVU SANS");
        QTest::newRow("empty font name keeps the design") << 8 << ""
                                                          << "FNOM" << QVariant("GEORGIA");
    }
    void settingsIntoControls() {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(QString, control);
        QFETCH(QVariant, expected);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("REC.CON"), SettingsBytes({value}, line));
        WindowUnderTest t;
        TMWform* w = t.create();
        w->BuildPages();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QObject* c = w->findChild<QObject*>(control);
        QVERIFY(c);
        QVariant got;
        if (auto* spin = qobject_cast<TSpinEdit*>(c))
            got = spin->Value();
        else if (auto* list = qobject_cast<TListBox*>(c))
            got = list->Color();
        else
            got = c->property("Caption");
        QCOMPARE(got.toString(), expected.toString());
        if (control == "SPINE")
            QCOMPARE(w->LB2->font().pointSize(), expected.toInt());
    }

    void longSettingsLinesAreKeptWhole() {
        // The typing limits of the fields (16 for a list name, 15 for the
        // hint) do not cut what the file holds.
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        const QString name = "A LIST NAME OF TWENTY-SIX";
        const QString hint = "A HINT LONGER THAN FIFTEEN";
        WriteBytes(folder.file("REC.CON"), SettingsBytes({name}, 3).replace(
                                               "-2147483640\r\n\r\n", ("-2147483640\r\n" + hint + "\r\n").toLatin1()));
        WindowUnderTest t;
        TMWform* w = t.start();
        QCOMPARE(w->EP1->Text(), name);
        QCOMPARE(w->HINTING->Text(), hint);
        QCOMPARE(w->Pager->TabCaption(2), name);
        t.destroy();
        const QStringList written = QString::fromLatin1(ReadBytes(folder.file("REC.CON"))).split("\r\n");
        QCOMPARE(written.value(3), name);
        QCOMPARE(written.value(11), hint);
    }

    void failuresAreReportedAndStartUpGoesOn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is missing
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("missing mark list") << "VIPS.TXT" << QByteArray() << QStringList{"Cannot open file VIPS.TXT."};
        QTest::newRow("missing log") << "EIGHTH.KLD" << QByteArray() << QStringList{"Cannot open file EIGHTH.KLD."};
        QTest::newRow("bad size") << "REC.CON" << SettingsBytes({"abc"}, 0)
                                  << QStringList{"'abc' is not a valid integer value."};
        QTest::newRow("bad colour") << "REC.CON" << SettingsBytes({"blue"}, 9)
                                    << QStringList{"'blue' is not a valid integer value."};
        QTest::newRow("twelve lines") << "REC.CON"
                                      << QByteArray(
                                             "22\r\n22\r\n\r\nA\r\nB\r\nC\r\nD\r\nE\r\nGeorgia\r\n0\r\n0\r\n\r\n")
                                      << QStringList{"List index out of bounds (12)", "List index out of bounds (12)"};
        QTest::newRow("thirteen lines, hint on")
            << "REC.CON" << QByteArray("22\r\n22\r\n\r\nA\r\nB\r\nC\r\nD\r\nE\r\nGeorgia\r\n0\r\n0\r\n\r\nyes\r\n")
            << QStringList{"List index out of bounds (13)"};
        QTest::newRow("thirteen lines, hint off")
            << "REC.CON" << QByteArray("22\r\n22\r\n\r\nA\r\nB\r\nC\r\nD\r\nE\r\nGeorgia\r\n0\r\n0\r\n\r\n\r\n")
            << QStringList{};
    }
    void failuresAreReportedAndStartUpGoesOn() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("FIRST.KLD"), "STILL READ\r\n");
        QFile::remove(folder.file(file));
        if (!bytes.isEmpty())
            WriteBytes(folder.file(file), bytes);

        WindowUnderTest t;
        TMWform* w = t.start();
        QTEST(t.errors, "errors");
        // The remaining files were read and the board is covered as usual.
        QCOMPARE(w->Listshow->Items(), QStringList{"STILL READ"});
        QVERIFY(w->Covered());
        QVERIFY(!w->MWpanel->isEnabled());
        t.errors.clear();
        t.destroy();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QVERIFY(QFileInfo(folder.file("REC.CON")).size() > 0);
        if (file == "REC.CON")
            QCOMPARE(QString::fromLatin1(ReadBytes(folder.file("REC.CON"))).split("\r\n").size(), 15);
    }

    void fileThatExistsButCannotBeReadIsNotOverwritten() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QFile::remove(folder.file("THIRD.KLD"));
        QVERIFY(QDir(folder.path()).mkdir("THIRD.KLD")); // exists, cannot be read as a file
        WindowUnderTest t;
        t.start();
        QCOMPARE(t.errors, QStringList{"Cannot open file THIRD.KLD."});
        QVERIFY(t.form->UnreadFiles().contains("THIRD.KLD"));
        t.errors.clear();
        t.destroy();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QVERIFY(QFileInfo(folder.file("THIRD.KLD")).isDir());
    }

    void everyFileIsAttemptedWhenWritingFails() {
        ScopedWorkFolder folder;
        WindowUnderTest t;
        t.start();
        // A program folder below a plain file cannot hold files, not even for root.
        WriteBytes(folder.file("plainfile"), "x");
        platform::SetProgramFolderOverride(folder.file("plainfile/sub"));
        t.destroy();
        platform::SetProgramFolderOverride(folder.path());
        QStringList expected;
        for (const char* name : {"FIRST.KLD", "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "REC.CON", "VIPS.TXT", "Tenth.kld"})
            expected << QStringLiteral("Cannot create file %1.").arg(name);
        QCOMPARE(t.errors.mid(t.errors.size() - 12), expected);
    }

    void readsAndWritesTheProgramFolderWhateverTheCurrentOne() {
        ScopedWorkFolder programFolder;
        WriteValidDataSet(programFolder.path());
        WriteBytes(programFolder.file("SECOND.KLD"), "IN THE PROGRAM FOLDER\r\n");
        QTemporaryDir elsewhere;
        WriteValidDataSet(elsewhere.path());
        WriteBytes(elsewhere.filePath("SECOND.KLD"), "FROM ELSEWHERE\r\n");
        QDir::setCurrent(elsewhere.path());
        WindowUnderTest t;
        t.start();
        QCOMPARE(t.form->Listinclude->Items(), QStringList{"IN THE PROGRAM FOLDER"});
        t.form->Listinclude->Add("ADDED");
        t.destroy();
        QCOMPARE(ReadBytes(programFolder.file("SECOND.KLD")), QByteArray("IN THE PROGRAM FOLDER\r\nADDED\r\n"));
        QCOMPARE(ReadBytes(elsewhere.filePath("SECOND.KLD")), QByteArray("FROM ELSEWHERE\r\n"));
        QCOMPARE(QDir::currentPath(), QDir(programFolder.path()).absolutePath());
    }

    void password_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("none") << QString() << QByteArray();
        QTest::newRow("fifteen characters") << QString("Abcdefghijklm15") << QByteArray();
        // With the default mask these three mask to CR, LF and NUL.
        QTest::newRow("letters that mask to line ends") << QString::fromLatin1("a\xa8\xaf\xa5z") << QByteArray();
        QTest::newRow("longer than can be typed") << QString("TwentyCharacters1234") << QByteArray();
        QTest::newRow("a line break and more behind it") << QString("Secret") << QByteArray("\r\nold\rrest");
    }
    void password() {
        QFETCH(QString, password);
        QFETCH(QByteArray, tail);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QByteArray plain = password.toLatin1() + tail;
        QByteArray masked = plain;
        for (char& c : masked)
            c = char(c ^ (CORKWISE_PASSWORD_MASK));
        WriteBytes(folder.file("Tenth.kld"), masked);

        WindowUnderTest t;
        TMWform* w = t.start();
        QCOMPARE(w->passhold->Text(), password);
        // Only the password itself uncovers the board.
        w->prompt->SetText(password.isEmpty() ? QStringLiteral("x") : password.toUpper());
        w->permit->Click();
        QVERIFY(w->Covered());
        w->prompt->SetText(password);
        w->permit->Click();
        QVERIFY(!w->Covered());
        t.destroy();
        QCOMPARE(ReadBytes(folder.file("Tenth.kld")), masked);
        QCOMPARE(ReadBytes(folder.file("Tenth.kld")).size(), plain.size());
        if (!password.isEmpty())
            QVERIFY(!ReadBytes(folder.file("Tenth.kld")).contains(password.toLatin1()));
    }

    void stopSignalsEndTheRunAndTheFilesAreWritten_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void stopSignalsEndTheRunAndTheFilesAreWritten() {
        QFETCH(int, signal);
        ScopedWorkFolder folder;
        WindowUnderTest t;
        TMWform* w = t.start();
        w->Listinclude->Add(QStringLiteral("WRITTEN ON STOP"));
        QTimer::singleShot(0, [signal] { ::raise(signal); });
        // Should the signal not end the loop, this does, with another code.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        w->Destroy();                 // what the program does once its event loop has ended
        platform::ClearStopRequest(); // the tests after this one go on
        QCOMPARE(ReadBytes(folder.file("SECOND.KLD")), QByteArray("WRITTEN ON STOP\r\n"));
    }

    void activationStepsRunOnce() {
        ScopedWorkFolder folder;
        WindowUnderTest t;
        TMWform* w = t.start();
        QVERIFY(w->SOUND->isChecked());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->prompt));
        w->SOUND->setChecked(false);
        // Focus leaving for another window and coming back runs nothing.
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        w->activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(!w->SOUND->isChecked());
    }
};

CORKWISE_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
