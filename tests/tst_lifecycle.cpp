// Start-up and shut-down of the real window: what each data file puts into
// the controls, what is written back, and what happens when a file is
// missing, unreadable, invalid or cannot be written.
#include "WindowFixture.h"

#include "platform/packs/TLMDScrollText.h"
#include "window/Start.h"

#include <QDir>
#include <QTimer>
#include <csignal>

namespace {

// The pages' state at the first paint of a control of the frame.
class FirstPaintProbe : public QObject {
public:
    // The probe is a filter on the watched control and merely looks at the window. It has to be
    // installed before the window is shown, or the first paint is missed.
    FirstPaintProbe(TMWform* w, QWidget* watched) : w_(w) { watched->installEventFilter(this); }
    bool painted = false;
    bool pagesBuiltThen = false;
    bool listMemberNullThen = false;

protected:
    // An event filter runs before the control handles the event, so the state noted here is the
    // one just before the first paint. Later paints are ignored, because by then the pages may
    // have been built.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            pagesBuiltThen = w_->PagesBuilt();
            listMemberNullThen = w_->LB1 == nullptr;
        }
        // False passes the event on; true would swallow the paint.
        return false;
    }

private:
    TMWform* w_;
};

// The window's controls that Tab can reach, in the order given.
QList<QWidget*> TabStops(const QList<QWidget*>& widgets) {
    // Visibility and enabled state are not asked, so controls behind the cover or on other pages
    // count too. The bit test also accepts StrongFocus and WheelFocus, since both include
    // TabFocus.
    QList<QWidget*> stops;
    for (QWidget* w : widgets)
        if (!w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    return stops;
}

// The controls in the form's order: each container's controls as made, the
// tab strip's pages in page order (showing a page raises it among them).
void FormOrder(QWidget* w, QList<QWidget*>& out) {
    QList<QWidget*> children;
    // Of the pager only the tab bar and its pages are taken; other child widgets it may have
    // inside are passed over. The pages come by index because their order among the children
    // changes when one is raised.
    if (auto* pager = qobject_cast<TPageControl*>(w)) {
        children << pager->tabBar();
        for (int i = 0; i < pager->PageCount(); ++i)
            children << pager->Page(i);
    } else {
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
                children << c;
    }
    for (QWidget* c : children) {
        // Each control goes in before its own children, depth first. The widget the call starts
        // with is not added itself.
        out << c;
        FormOrder(c, out);
    }
}

// Gives readable names for failure messages. A control without an object name becomes its class
// and its parent's name, such as QLineEdit>Panel1. It needs a parent then, which holds for the
// lists from TabStops because that leaves windows out.
QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* w : widgets)
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('>') +
                                                  w->parentWidget()->objectName()
                                            : w->objectName());
    return names;
}

} // namespace

// Each test makes its own folder and window, because the data files have to be in place before the
// window reads them. The folder is declared first so that it outlives the window. create makes the
// window without showing it, start goes on until the pages are built, and destroy shuts it down
// and writes the files. Reported messages collect in t.errors, which tests clear to tell start-up
// from shut-down.
class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    // With no data file at all the start is silent and the design's values stand. That differs
    // from a folder where a single file of the set is missing, which is reported, as
    // failuresAreReportedAndStartUpGoesOn shows.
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

        // The defaults are written although nobody has uncovered the window or changed a setting.
        QCOMPARE(ReadBytes(folder.file("REC.CON")), SettingsBytes());
        for (const char* name : {"FIRST.KLD", "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "VIPS.TXT", "Tenth.kld"})
            QCOMPARE(ReadBytes(folder.file(name)), QByteArray());
        QVERIFY(t.errors.isEmpty());
    }

    void filesRoundTripByteForByte_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("after the pages were built") << "started";
        // The pages are built for the files: nothing of what was read is lost.
        QTest::newRow("created, never shown") << "created";
        QTest::newRow("closed before its first frame") << "shown";
        QTest::newRow("stopped during start-up") << "stopped";
    }
    // The four rows stop the window at different points of its life, and each has to leave the
    // same bytes behind. "Byte for byte" has two exceptions in the expected values: lists get CR
    // LF after each line, and the mark list is sorted.
    void filesRoundTripByteForByte() {
        QFETCH(QString, end);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("FIRST.KLD"), "PAY THE GAS BILL\r\n\r\nKEYS IN THE DRAWER\r\n");
        WriteBytes(folder.file("SECOND.KLD"), "one\ntwo\rthree"); // lone line ends, no final end
        // Bytes from 0x80 up have to survive reading and writing, including 0x81, to which Windows
        // code page 1252 assigns no character.
        WriteBytes(folder.file("FIFTH.KLD"), "caf\xe9 \x80 \x81\r\n");
        // The last line has no line end and has to come back without one, unlike the lists, where
        // the missing end is added.
        WriteBytes(folder.file("EIGHTH.KLD"), "JAN/05/2024  3:07:09 PM  X\r\ntyped by hand");
        WriteBytes(folder.file("NINTH.KLD"), "/home/me/notes.txt Jan/05/2024 15:07:09\r\n");
        WriteBytes(folder.file("REC.CON"), SettingsBytes({"extra line fifteen"}, 14));
        // Sorting ignores case: by character code B and C would come before a, but the expected
        // order is a, B, C.
        WriteBytes(folder.file("VIPS.TXT"), "B\r\na\r\nC\r\n");
        WriteBytes(folder.file("Tenth.kld"), QByteArray("Pw\r\nold").toBase64()); // any bytes
        const QByteArray password = ReadBytes(folder.file("Tenth.kld"));
        WriteBytes(folder.file("NINTH.KLD"), "JAN/05/2024  3:07:09 PM  LOGGED\r\n");

        WindowUnderTest t;
        if (end == "stopped") {
            // A stop that came while a start-up box was up: the window is
            // never shown.
            platform::RequestStop();
            // RunBoard runs the program's own start, so t makes no window in this row. It has to
            // end with 0 because the stop was asked for beforehand.
            QCOMPARE(RunBoard(), 0);
            // The request outlives the run and has to be taken back, or the windows of later tests
            // would find it still set.
            platform::ClearStopRequest();
        } else {
            TMWform* w = end == "started" ? t.start() : t.create();
            if (end == "shown")
                w->show();
            // In the "shown" row show() was called but no event has been handled since, so there
            // was no first frame yet and the pages are still missing.
            QCOMPARE(w->PagesBuilt(), end == "started");
            if (w->PagesBuilt()) {
                QCOMPARE(w->Listshow->Items(), QStringList({"PAY THE GAS BILL", "", "KEYS IN THE DRAWER"}));
                QCOMPARE(w->Listinclude->Items(), QStringList({"one", "two", "three"}));
                QCOMPARE(w->VIPER->Items(), QStringList({"a", "B", "C"}));
            }
            t.destroy();
        }
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));

        QCOMPARE(ReadBytes(folder.file("FIRST.KLD")), QByteArray("PAY THE GAS BILL\r\n\r\nKEYS IN THE DRAWER\r\n"));
        // This line proves that the file was written at all. Had a row skipped the writing, the
        // lone line ends of the input would still be there, while most other files would look
        // right untouched.
        QCOMPARE(ReadBytes(folder.file("SECOND.KLD")), QByteArray("one\r\ntwo\r\nthree\r\n"));
        QCOMPARE(ReadBytes(folder.file("FIFTH.KLD")), QByteArray("caf\xe9 \x80 \x81\r\n"));
        QCOMPARE(ReadBytes(folder.file("EIGHTH.KLD")), QByteArray("JAN/05/2024  3:07:09 PM  X\r\ntyped by hand"));
        QCOMPARE(ReadBytes(folder.file("REC.CON")), SettingsBytes({"extra line fifteen"}, 14));
        QCOMPARE(ReadBytes(folder.file("VIPS.TXT")), QByteArray("a\r\nB\r\nC\r\n"));
        QCOMPARE(ReadBytes(folder.file("NINTH.KLD")), QByteArray("JAN/05/2024  3:07:09 PM  LOGGED\r\n"));
        QCOMPARE(ReadBytes(folder.file("Tenth.kld")), password);
    }

    // ---- The pages behind SHOW, built after the first frame

    void firstFrameIsPaintedBeforeThePagesAreBuilt() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WindowUnderTest t;
        TMWform* w = t.create();
        QVERIFY(!w->PagesBuilt());
        // Both probes go in between create and show, since the first paint can come as soon as the
        // window is shown. One watches the cover and one the top bar, so neither part of the frame
        // may wait for the pages.
        FirstPaintProbe cover(w, w->secure);
        FirstPaintProbe topBar(w, w->NewPanel1);
        w->show();
        // Built by the first frame, not by the delay for a window that is
        // never painted: a few passes of the loop without waiting.
        for (int i = 0; i < 50 && !w->PagesBuilt(); ++i)
            QCoreApplication::processEvents();
        QVERIFY(w->PagesBuilt());
        // PagesBuilt and the list pointer are checked separately: the flag could be right while
        // the controls had already been made.
        for (const FirstPaintProbe* p : {&cover, &topBar}) {
            QVERIFY(p->painted);
            QVERIFY(!p->pagesBuiltThen);
            QVERIFY(p->listMemberNullThen);
        }
        // The list sits two levels below the window's page: its parent is a container, and that
        // container's parent is LIST_1.
        QVERIFY(w->LB1 && w->LB1->parentWidget()->parentWidget() == w->LIST_1);
        QVERIFY(t.errors.isEmpty());
    }

    void aWindowNeverPaintedBuildsItsPages() {
        ScopedWorkFolder folder;
        WindowUnderTest t;
        TMWform* w = t.create();
        // A minimized window gets no paint, so the building that hangs on the first frame does not
        // start. The pages then have to come from the delay PagesFallbackMs; five times that delay
        // leaves room for a slow machine.
        w->setWindowState(Qt::WindowMinimized);
        w->show();
        QTRY_VERIFY_WITH_TIMEOUT(w->PagesBuilt(), 5 * TMWform::PagesFallbackMs);
    }

    void passwordEnteredBeforeThePagesAreBuilt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("uncovered");
        QTest::newRow("the password") << "Secret" << true;
        QTest::newRow("another") << "secret" << false;
    }
    void passwordEnteredBeforeThePagesAreBuilt() {
        QFETCH(QString, typed);
        QFETCH(bool, uncovered);
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QByteArray masked = "Secret";
        // The file holds the password with each byte XORed with the mask. The same step masks and
        // unmasks, so the test can write the file by itself.
        for (char& c : masked)
            c = char(c ^ (CORKWISE_PASSWORD_MASK));
        WriteBytes(folder.file("Tenth.kld"), masked);
        WindowUnderTest t;
        TMWform* w = t.create();
        w->show();
        QVERIFY(!w->PagesBuilt());
        w->prompt->SetText(typed);
        // No event has been handled since show(), so the click itself has to get the pages built
        // before it compares the password. Otherwise the board would be uncovered with no controls
        // behind it.
        w->permit->Click();
        QVERIFY(w->PagesBuilt());
        QCOMPARE(w->passhold->Text(), QStringLiteral("Secret"));
        // A wrong password builds the pages too but leaves the cover on and the bottom bar
        // disabled. "secret" fails because case counts.
        QCOMPARE(w->Covered(), !uncovered);
        QCOMPARE(w->MWpanel->isEnabled(), uncovered);
        QVERIFY(t.errors.isEmpty());
    }

    void firstActivationBeforeThePagesAreBuilt() {
        // The activation reads the pages (the first mark, the hint, the
        // reminder): it runs once they are built.
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QByteArray settings = SettingsBytes({"MY HINT", "yes", "yes"}, 11);
        settings.replace("22\r\n22\r\n\r\n", "22\r\n22\r\nREMEMBER THE MILK\r\n");
        WriteBytes(folder.file("REC.CON"), settings);
        WriteBytes(folder.file("VIPS.TXT"), "<DONE>\r\n<URGENT>\r\n");
        WindowUnderTest t;
        TMWform* w = t.create();
        w->show();
        QEvent activation(QEvent::ActivationChange);
        // sendEvent delivers at once, before a frame could be painted, so the activation surely
        // comes too early.
        QApplication::sendEvent(w, &activation);
        QVERIFY(!w->PagesBuilt());
        // SOUND gets ticked by the activation steps. Being still unticked shows that they were put
        // off and not run against missing pages.
        QVERIFY(!w->SOUND->isChecked());
        QTRY_VERIFY(w->PagesBuilt());
        QVERIFY(w->SOUND->isChecked());
        // The first mark is chosen by the activation too, and it is the first of the sorted list.
        QCOMPARE(w->VIPER->Text(), QStringLiteral("<DONE>"));
        QCOMPARE(w->SCROLZ->Line(0), QStringLiteral("MY HINT"));
        QCOMPARE(w->SCROLZ->Line(2), QStringLiteral("REMEMBER THE MILK"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->prompt));
        QVERIFY(t.errors.isEmpty());
    }

    void tabFollowsTheFormOrder() {
        // The pages' controls are made after the bottom bar and the cover,
        // yet Tab takes the controls in the form's order, as it did when the
        // whole form was built at once.
        ScopedWorkFolder folder;
        WindowUnderTest t;
        TMWform* w = t.start();
        QList<QWidget*> chain;
        // The focus chain is a ring, so the walk ends when it is back at the window. It also
        // passes controls that Tab skips; TabStops takes those out later.
        for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain())
            chain << c;
        QList<QWidget*> form;
        FormOrder(w, form);
        // Names are compared first because a failure then says which control is out of place. The
        // comparison of the pointers that follows also catches two controls that share a name.
        QCOMPARE(Names(TabStops(chain)), Names(TabStops(form)));
        QCOMPARE(TabStops(chain), TabStops(form));
        // The cover stays on top of the pages.
        QCOMPARE(w->childAt(w->Pager->geometry().center()), w->secure->childAt(w->secure->rect().center()));
        QVERIFY(w->secure->isVisible() && w->MWpanel->isVisible() && !w->MWpanel->isEnabled());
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
        // Sizes are held between 8 and 22 without a message: 5 becomes 8 and 40 becomes 22. A text
        // that is no number is reported instead, as the "bad size" row further down shows.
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
        // Colours are stored as decimal numbers with red in the lowest byte, so 255 is pure red.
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
        // The pages can be built directly, without showing the window or running the event loop.
        w->BuildPages();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QObject* c = w->findChild<QObject*>(control);
        QVERIFY(c);
        QVariant got;
        // What is read depends on the kind of control: the number of a spin box, the back colour
        // of a list, the caption of anything else. Both sides are compared as text because the
        // expected column mixes numbers and strings.
        if (auto* spin = qobject_cast<TSpinEdit*>(c))
            got = spin->Value();
        else if (auto* list = qobject_cast<TListBox*>(c))
            got = list->Color();
        else
            got = c->property("Caption");
        QCOMPARE(got.toString(), expected.toString());
        // The size must reach the list's font as well, not just the spin box; for "40" both have
        // to be 22.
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
        // The tab at index 2 shows the first list's name, also uncut.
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
        // Removing first covers both kinds of row: with no bytes given the file stays missing,
        // otherwise it is written anew.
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
        // Dropping the start-up messages makes the next check speak for the shut-down alone.
        t.errors.clear();
        t.destroy();
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join('|')));
        QVERIFY(QFileInfo(folder.file("REC.CON")).size() > 0);
        // Even short settings come back complete. Fourteen lines, each with its line end, split
        // into 15 pieces, the last one empty.
        if (file == "REC.CON")
            QCOMPARE(QString::fromLatin1(ReadBytes(folder.file("REC.CON"))).split("\r\n").size(), 15);
    }

    void fileThatExistsButCannotBeReadIsNotOverwritten() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        QFile::remove(folder.file("THIRD.KLD"));
        // A folder of that name makes opening fail whatever rights the user has, which taking away
        // the read permission would not do for root.
        QVERIFY(QDir(folder.path()).mkdir("THIRD.KLD")); // exists, cannot be read as a file
        WindowUnderTest t;
        t.start();
        QCOMPARE(t.errors, QStringList{"Cannot open file THIRD.KLD."});
        // The name is remembered from the failed read, and shut-down leaves such a file out. That
        // is why destroy reports nothing below: no attempt is made to write THIRD.KLD, so data
        // that could not be read is not replaced by an empty list.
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
        // The switch comes after the start, so reading was normal and just the writing fails.
        platform::SetProgramFolderOverride(folder.file("plainfile/sub"));
        t.destroy();
        platform::SetProgramFolderOverride(folder.path());
        // The names stand in the order in which the files are written. One failure must not keep
        // the later files from being tried, so all twelve messages are expected.
        QStringList expected;
        for (const char* name : {"FIRST.KLD", "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "REC.CON", "VIPS.TXT", "Tenth.kld"})
            expected << QStringLiteral("Cannot create file %1.").arg(name);
        // Only the last twelve messages are compared, which leaves any earlier ones out of the
        // question.
        QCOMPARE(t.errors.mid(t.errors.size() - 12), expected);
    }

    void readsAndWritesTheProgramFolderWhateverTheCurrentOne() {
        ScopedWorkFolder programFolder;
        WriteValidDataSet(programFolder.path());
        WriteBytes(programFolder.file("SECOND.KLD"), "IN THE PROGRAM FOLDER\r\n");
        QTemporaryDir elsewhere;
        WriteValidDataSet(elsewhere.path());
        WriteBytes(elsewhere.filePath("SECOND.KLD"), "FROM ELSEWHERE\r\n");
        // The current folder has a full, valid data set of its own, so reading from the wrong
        // place would raise no error and show just in the list's contents.
        QDir::setCurrent(elsewhere.path());
        WindowUnderTest t;
        t.start();
        QCOMPARE(t.form->Listinclude->Items(), QStringList{"IN THE PROGRAM FOLDER"});
        // A changed list is needed to prove where the writing goes: one file has to gain the line
        // and the other must stay as it was.
        t.form->Listinclude->Add("ADDED");
        t.destroy();
        QCOMPARE(ReadBytes(programFolder.file("SECOND.KLD")), QByteArray("IN THE PROGRAM FOLDER\r\nADDED\r\n"));
        QCOMPARE(ReadBytes(elsewhere.filePath("SECOND.KLD")), QByteArray("FROM ELSEWHERE\r\n"));
        // By now the program folder has become the current one, although the test had set another.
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
        // The password ends at the first line break. What follows is no part of it but has to come
        // back from the file unchanged.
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
        // With a tail in the file, the field holds the part before the line break and nothing
        // more.
        QCOMPARE(w->passhold->Text(), password);
        // Only the password itself uncovers the board.
        w->prompt->SetText(password.isEmpty() ? QStringLiteral("x") : password.toUpper());
        // The wrong entry is the password in capitals, which works as long as each row has a small
        // letter in it. For an empty password, capitals would change nothing, so "x" is used.
        w->permit->Click();
        QVERIFY(w->Covered());
        w->prompt->SetText(password);
        w->permit->Click();
        QVERIFY(!w->Covered());
        t.destroy();
        // The bytes of the whole file are compared, tail included, so neither masked line ends nor
        // a NUL may be altered or cut off on the way.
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
        // The zero timer fires once exec is running, so the signal meets a live event loop as it
        // would in the program.
        QTimer::singleShot(0, [signal] { ::raise(signal); });
        // Should the signal not end the loop, this does, with another code.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // Five seconds bound the wait; the code 99 then fails the comparison with 0 instead of
        // leaving the test hanging.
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
        // The first activation has ticked SOUND and put the focus into prompt; these are the steps
        // that must not come again.
        QVERIFY(w->SOUND->isChecked());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->prompt));
        // Unticking leaves a trace to look for: a second run of the steps would tick the box
        // again.
        w->SOUND->setChecked(false);
        // Focus leaving for another window and coming back runs nothing.
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation changes are delivered as events, so they are handled after each switch;
        // without this the window might not notice that it lost the focus in between.
        QCoreApplication::processEvents();
        w->activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(!w->SOUND->isChecked());
    }
};

CORKWISE_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
