// The three dialogs the window uses: the modeless find dialog, the open-file
// dialog with its confirmation events and directory rule, and the colour
// dialog. Where the window relies on what a person does, a stand-in answers;
// one run each also drives Qt's real dialogs with key events.
#include "WindowFixture.h"

#include "platform/dialogs/TColorDialog.h"
#include "platform/dialogs/TFindDialog.h"
#include "platform/dialogs/TOpenDialog.h"
#include "platform/services/SystemColors.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A shown window that owns a find dialog, as the board owns its two.
struct FindFixture {
    QWidget window;
    // Owned by window as its child, so it is deleted with window and needs no delete here.
    TFindDialog* find;
    QStringList seen; // FindText at every OnFind

    FindFixture() {
        window.resize(400, 300);
        find = new TFindDialog(&window);
        // The text is copied at the moment of the signal. An entry in seen therefore shows what
        // was already stored when OnFind was raised, not what was stored later.
        QObject::connect(find, &TFindDialog::OnFind, find, [this] { seen << find->FindText(); });
        window.show();
        // The key and mouse events and the isVisible checks of the tests need a window that is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Looks a control up by object name and type; both have to match the names the dialog gives
    // its controls. The result is null when Dialog() is null or holds no such control.
    template <class W>
    W* part(const char* name) const {
        return find->Dialog() ? find->Dialog()->findChild<W*>(QLatin1String(name)) : nullptr;
    }
    QLineEdit* edit() const { return part<QLineEdit>("findText"); }
    // Clears first, since typed keys would otherwise be added to what the field holds. It presses
    // no Enter, so nothing is stored yet. Call Execute before it, because edit() is used without a
    // null check.
    void type(const QString& text) const {
        edit()->clear();
        QTest::keyClicks(edit(), text);
    }
};

// Records the open dialog's events in order, with the name seen at each
// confirmation; refuses the first `refusals` confirmations.
struct OpenEvents {
    QStringList log;
    // Set it before Execute; each refusal counts it down, and at 0 confirmations are accepted.
    int refusals = 0;

    // Both handlers keep a reference to this object, so it has to stay in place while the dialog
    // runs.
    explicit OpenEvents(TOpenDialog& d) {
        QObject::connect(&d, &TOpenDialog::OnCanClose, &d, [this, &d](bool& canClose) {
            log << QStringLiteral("CanClose ") + d.FileName();
            // canClose arrives as true, so a handler that does nothing accepts the name; refusing
            // means setting it to false.
            QVERIFY(canClose);
            if (refusals > 0) {
                --refusals;
                canClose = false;
            }
        });
        QObject::connect(&d, &TOpenDialog::OnClose, &d, [this] { log << QStringLiteral("Close"); });
    }
};

// Resolves symbolic links, so that two spellings of the same temporary folder compare equal. The
// result is empty for a path that does not exist, so pass only folders that do.
QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// A relative path lands in the current directory, which currentDirectoryAfterTheDialog relies on.
// The file is closed when f goes out of scope.
void WriteFile(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("line\r\n");
}

// Runs `act` on the modal dialog of type D as soon as it is up. Nothing
// is left waiting: `act` ends the dialog, and a dialog of another kind is
// closed and reported through `failure`.
template <class D>
void WhenModalShows(QString& failure, std::function<void(D*)> act) {
    // Call this before the blocking Execute: the zero timer fires once an event loop runs, which
    // is the dialog's own loop inside Execute. failure is held by reference and must outlive that
    // call, while act is copied and so survives each new try.
    QTimer::singleShot(0, [&failure, act] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) {
            WhenModalShows<D>(failure, act); // not up yet: look again
            return;
        }
        // The cast selects on the real type, so a message box that comes up in place of the
        // expected dialog is not handed to act.
        if (auto* d = qobject_cast<D*>(top)) {
            act(d);
            return;
        }
        failure = QStringLiteral("unexpected modal widget ") + top->metaObject()->className();
        top->close();
    });
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // ---- find dialog ----

    void findNextStoresTheTypedTextBeforeOnFind() {
        FindFixture f;
        // A stored text that differs from the typed one makes it visible when the store changes.
        f.find->SetFindText(QStringLiteral("old"));
        f.find->Execute(); // returns at once: the dialog is not modal
        QVERIFY(f.find->IsOpen());
        QVERIFY(!f.find->Dialog()->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.find->Dialog()->parentWidget(), &f.window);
        QCOMPARE(f.edit()->text(), QStringLiteral("old"));

        f.type(QStringLiteral("app"));
        QCOMPARE(f.find->FindText(), QStringLiteral("old")); // typing alone stores nothing
        QTest::mouseClick(f.part<QPushButton>("findNext"), Qt::LeftButton);
        QCOMPARE(f.seen, QStringList{QStringLiteral("app")});

        // Enter in the field is Find Next too; every press raises OnFind.
        f.type(QStringLiteral("pie"));
        // The text does not change between the two presses, yet each must add an entry, so "pie"
        // appears twice in seen.
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(f.seen, (QStringList{"app", "pie", "pie"}));
        QVERIFY(f.find->IsOpen());
    }

    void storedTextSetWhileOpenShowsInTheField() {
        FindFixture f;
        f.find->Execute();
        f.type(QStringLiteral("app"));
        QTest::keyClick(f.edit(), Qt::Key_Return);
        // What the board's search does with the text: the upper-cased needle
        // becomes the stored text and shows at once.
        f.find->SetFindText(f.find->FindText().toUpper());
        QCOMPARE(f.edit()->text(), QStringLiteral("APP"));
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(f.seen, (QStringList{"app", "APP"}));

        // Setting the text while the dialog is closed has to work as well: the value is kept and
        // fills the field at the next opening.
        f.find->CloseDialog();
        f.find->SetFindText(QStringLiteral("later"));
        QCOMPARE(f.find->FindText(), QStringLiteral("later"));
        f.find->Execute();
        QCOMPARE(f.edit()->text(), QStringLiteral("later"));
    }

    void executeAgainKeepsTheText() {
        FindFixture f;
        f.find->Execute();
        QDialog* first = f.find->Dialog();
        f.type(QStringLiteral("abc"));
        QTest::keyClick(f.edit(), Qt::Key_Return);
        f.type(QStringLiteral("abcd")); // typed, no Find Next yet

        // Open already: the same dialog comes to the front with what it holds.
        f.find->Execute();
        // The same pointer shows that the dialog is reused, and the single QLineEdit checked below
        // shows that no second set of controls was added to it.
        QCOMPARE(f.find->Dialog(), first);
        QVERIFY(f.find->IsOpen());
        QCOMPARE(f.edit()->text(), QStringLiteral("abcd"));
        QCOMPARE(f.find->Dialog()->findChildren<QLineEdit*>().size(), 1);

        // Closed and opened again: the stored text of the last Find Next.
        f.find->CloseDialog();
        QVERIFY(!f.find->IsOpen());
        f.find->Execute();
        QCOMPARE(f.find->Dialog(), first);
        // "abcd" is gone because it was never confirmed: opening from the closed state refills the
        // field from the stored text.
        QCOMPARE(f.edit()->text(), QStringLiteral("abc"));
        QCOMPARE(f.seen, QStringList{QStringLiteral("abc")});
    }

    // All three ways out must act alike: the typed text raises no OnFind and does not replace the
    // stored one.
    void closingRaisesNoFind_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape key") << "escape";
        QTest::newRow("by the program") << "program";
    }
    void closingRaisesNoFind() {
        QFETCH(QString, how);
        FindFixture f;
        f.find->SetFindText(QStringLiteral("kept"));
        f.find->Execute();
        f.type(QStringLiteral("dropped"));
        if (how == "cancel")
            QTest::mouseClick(f.part<QPushButton>("cancel"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(f.edit(), Qt::Key_Escape);
        else
            f.find->CloseDialog();
        QVERIFY(!f.find->IsOpen());
        QVERIFY(f.seen.isEmpty());
        QCOMPARE(f.find->FindText(), QStringLiteral("kept"));
        // Reopening shows that "dropped" did not stay behind in the field either.
        f.find->Execute();
        QCOMPARE(f.edit()->text(), QStringLiteral("kept"));
    }

    void optionFlagsHideAndDisable_data() {
        QTest::addColumn<int>("options");
        // shown / enabled for match case, whole word, direction; then the
        // states shown: match case ticked, Down chosen.
        QTest::addColumn<QList<bool>>("expected");
        // Three disable flags and no hide flag: the controls are visible but greyed, which gives
        // the pairs true, false three times over. The last two values follow from frMatchCase
        // being absent and frDown being set.
        QTest::newRow("log search") << (frDown | frFindNext | frDisableMatchCase | frDisableUpDown | frDisableWholeWord)
                                    << QList<bool>{true, false, true, false, true, false, false, true};
        // Hiding and disabling are independent. The direction group is hidden but has no disable
        // flag, so it still counts as enabled, and match case stays ticked while out of sight.
        QTest::newRow("list search") << (frDown | frFindNext | frHideMatchCase | frHideUpDown | frMatchCase |
                                         frDisableMatchCase | frDisableWholeWord)
                                     << QList<bool>{false, false, true, false, false, true, true, true};
        QTest::newRow("no flags: everything usable, Up")
            << 0 << QList<bool>{true, true, true, true, true, true, false, false};
        QTest::newRow("whole word hidden")
            << frHideWholeWord << QList<bool>{true, true, false, true, true, true, false, false};
    }
    void optionFlagsHideAndDisable() {
        QFETCH(int, options);
        QFETCH(QList<bool>, expected);
        FindFixture f;
        // Opened once with other flags: the next opening shows the new ones.
        f.find->SetOptions(~options & 0x3FF & ~frFindNext);
        f.find->Execute();
        f.find->CloseDialog();
        f.find->SetOptions(options);
        f.find->Execute();
        auto* match = f.part<QCheckBox>("matchCase");
        auto* word = f.part<QCheckBox>("wholeWord");
        auto* dir = f.part<QGroupBox>("direction");
        QVERIFY(match && word && dir);
        // The order has to match the columns of expected: visible and enabled for each of the
        // three controls, then the two chosen states.
        const QList<bool> got{
            match->isVisible(), match->isEnabled(), word->isVisible(),  word->isEnabled(),
            dir->isVisible(),   dir->isEnabled(),   match->isChecked(), f.part<QRadioButton>("down")->isChecked()};
        QCOMPARE(got, expected);
        // Showing the dialog must not add or drop flags when the person touches nothing.
        QCOMPARE(f.find->Options(), options);
    }

    void choicesInTheDialogReachOptions() {
        FindFixture f;
        f.find->SetOptions(frDown);
        f.find->Execute();
        // Aims at the tick box near the left edge; the middle of a wide check box can lie outside
        // the part that reacts to a click.
        QTest::mouseClick(f.part<QCheckBox>("matchCase"), Qt::LeftButton, {}, QPoint(5, 5));
        f.part<QRadioButton>("up")->click();
        // Starting from frDown, the tick adds frMatchCase and choosing Up removes frDown, which
        // leaves frMatchCase alone. The mask keeps other flags out of the comparison.
        QCOMPARE(f.find->Options() & (frDown | frMatchCase | frWholeWord), frMatchCase);
    }

    void dialogGoesWithItsOwner() {
        // Owner object destroyed first: its dialog goes with it.
        QWidget window;
        // Created with new because the test deletes it by hand while window lives on; the dialog,
        // found below window, has to go at that moment and not only with the window.
        auto* find = new TFindDialog(&window);
        find->Execute();
        QCOMPARE(window.findChildren<QDialog*>().size(), 1);
        delete find;
        QVERIFY(window.findChildren<QDialog*>().isEmpty());

        // Window destroyed with the dialog open: both go, nothing is left.
        auto* other = new QWidget;
        // A QPointer turns null when its object is destroyed, so both can be tested after the
        // delete without touching freed memory.
        QPointer<TFindDialog> find2 = new TFindDialog(other);
        find2->Execute();
        QPointer<QDialog> dialog = find2->Dialog();
        delete other;
        QVERIFY(!find2);
        QVERIFY(!dialog);
    }

    // ---- open-file dialog ----

    void defaultsOfTheOpenDialog() {
        TOpenDialog d;
        QCOMPARE(d.Options(), ofHideReadOnly | ofEnableSizing);
        QVERIFY(d.FileName().isEmpty());
    }

    // The @ stands for the temporary folder, whose path is known only at run time. A row without
    // it gives a relative name.
    void confirmationRaisesCanCloseThenClose_data() {
        QTest::addColumn<QString>("answer"); // the name the person confirms
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing file, full path") << "@/notes.txt" << true;
        QTest::newRow("typed name that names no file") << "@/nothing here.txt" << false;
        QTest::newRow("relative name, taken in the start folder") << "notes.txt" << true;
    }
    void confirmationRaisesCanCloseThenClose() {
        QFETCH(QString, answer);
        QFETCH(bool, exists);
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        WriteFile(folder.filePath("notes.txt"));
        answer.replace('@', folder.path());
        // absoluteFilePath leaves an absolute name alone and puts a relative one into the folder,
        // so one expression serves all rows: notes.txt becomes the folder's path plus /notes.txt.
        const QString full = QDir::cleanPath(QDir(folder.path()).absoluteFilePath(answer));

        TOpenDialog d;
        d.SetTitle(QStringLiteral("Open Text Type Files"));
        d.SetInitialDir(folder.path());
        OpenEvents events(d);
        // The callback plays the person: SetFileName is the typing, and the returned value is the
        // button, true for Open and false for Cancel.
        OpenAnswerer person([&](TOpenDialog& dlg) {
            dlg.SetFileName(answer);
            return true;
        });
        QVERIFY(d.Execute());
        // The name is already a full path when OnCanClose sees it, even if it was typed as a
        // relative one, and OnClose follows exactly once.
        QCOMPARE(events.log, (QStringList{"CanClose " + full, "Close"}));
        QCOMPARE(d.FileName(), full);
        // Guards the table itself: the second row is only of use if its file is really missing and
        // the name is still accepted.
        QCOMPARE(QFileInfo::exists(full), exists);
    }

    // A cancel skips OnCanClose, puts back the name set before Execute and leaves the current
    // directory alone.
    void cancelRaisesOnlyClose() {
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        TOpenDialog d;
        d.SetInitialDir(folder.path());
        d.SetFileName(folder.filePath("earlier.txt"));
        OpenEvents events(d);
        OpenAnswerer person([](TOpenDialog& dlg) {
            dlg.SetFileName(QStringLiteral("/somewhere/else.txt")); // typed, then cancelled
            return false;
        });
        QVERIFY(!d.Execute());
        QCOMPARE(events.log, QStringList{QStringLiteral("Close")});
        QCOMPARE(d.FileName(), folder.filePath("earlier.txt"));
        QCOMPARE(QDir::currentPath(), cwd.path());
    }

    void refusedConfirmationKeepsTheDialogOpen_data() {
        QTest::addColumn<bool>("thenConfirm"); // the person's second answer
        QTest::newRow("confirmed again") << true;
        QTest::newRow("then cancelled") << false;
    }
    void refusedConfirmationKeepsTheDialogOpen() {
        QFETCH(bool, thenConfirm);
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        const QString first = folder.filePath("first.txt");
        const QString second = folder.filePath("second.txt");
        TOpenDialog d;
        OpenEvents events(d);
        // One refusal makes the first confirmation fail, so the person is asked a second time
        // within the same Execute.
        events.refusals = 1;
        QStringList offered; // the name in the dialog each time the person is asked
        OpenAnswerer person([&](TOpenDialog& dlg) {
            offered << dlg.FileName();
            if (offered.size() == 1) {
                dlg.SetFileName(first);
                return true;
            }
            dlg.SetFileName(second);
            return thenConfirm;
        });
        QCOMPARE(d.Execute(), thenConfirm);
        // The refused name is still in the dialog at the second question; it is neither cleared
        // nor set back to the empty name from before.
        QCOMPARE(offered, (QStringList{QString(), first}));
        if (thenConfirm) {
            QCOMPARE(events.log, (QStringList{"CanClose " + first, "CanClose " + second, "Close"}));
            QCOMPARE(d.FileName(), second);
        } else {
            // The second name was typed but then cancelled, so it raises no CanClose of its own.
            QCOMPARE(events.log, (QStringList{"CanClose " + first, "Close"}));
            QVERIFY(d.FileName().isEmpty()); // a cancel changes nothing
            QCOMPARE(QDir::currentPath(), cwd.path());
        }
    }

    void fileNamePersistsBetweenUses() {
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        const QString name = folder.filePath("kept.txt");
        TOpenDialog d;
        QStringList offered;
        bool confirm = true;
        OpenAnswerer person([&](TOpenDialog& dlg) {
            offered << dlg.FileName();
            // Only the first use types a name. The later ones answer with what the dialog offers,
            // which shows that the name is carried from one Execute to the next.
            if (dlg.FileName().isEmpty())
                dlg.SetFileName(name);
            return confirm;
        });
        QVERIFY(d.Execute());
        QVERIFY(d.Execute()); // confirmed unchanged
        confirm = false;
        QVERIFY(!d.Execute());
        // The third use is offered the name too, and cancelling it does not clear it.
        QCOMPARE(offered, (QStringList{QString(), name, name}));
        QCOMPARE(d.FileName(), name);
    }

    // The first folder that exists wins, in this order: the folder of the previous name, the
    // initial folder, the current directory.
    void startFolderForARelativeName_data() {
        QTest::addColumn<QString>("previous"); // FileName before opening
        QTest::addColumn<QString>("initialDir");
        QTest::addColumn<QString>("expected"); // folder the relative name lands in
        // I = the initial folder, P = the folder of the previous name, C = the current directory
        QTest::newRow("initial folder") << ""
                                        << "I"
                                        << "I";
        QTest::newRow("folder of the last name wins") << "P/old.txt"
                                                      << "I"
                                                      << "P";
        // The folder P/gone is missing although P exists. The search goes on to the initial folder
        // and does not climb to the parent.
        QTest::newRow("last name's folder gone") << "P/gone/old.txt"
                                                 << "I"
                                                 << "I";
        QTest::newRow("initial folder gone") << ""
                                             << "I/gone"
                                             << "C";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "C";
    }
    void startFolderForARelativeName() {
        QFETCH(QString, previous);
        QFETCH(QString, initialDir);
        QFETCH(QString, expected);
        ScopedWorkFolder cwd;
        QTemporaryDir initial, prev;
        auto expand = [&](QString s) {
            if (s.startsWith('I'))
                s.replace(0, 1, initial.path());
            else if (s.startsWith('P'))
                s.replace(0, 1, prev.path());
            else if (s == "C")
                s = cwd.path();
            return s;
        };
        TOpenDialog d;
        // Keeps the current directory where it is; the folder chosen is read from FileName alone.
        d.SetOptions(d.Options() | ofNoChangeDir);
        d.SetFileName(expand(previous));
        d.SetInitialDir(expand(initialDir));
        OpenAnswerer person([](TOpenDialog& dlg) {
            dlg.SetFileName(QStringLiteral("typed.txt"));
            return true;
        });
        QVERIFY(d.Execute());
        QCOMPARE(d.FileName(), QDir(expand(expected)).filePath("typed.txt"));
    }

    // A confirmed dialog makes the folder of the chosen file the current directory, unless
    // ofNoChangeDir is set or the dialog is cancelled.
    void currentDirectoryAfterTheDialog_data() {
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("moves");
        QTest::newRow("confirmed") << (ofHideReadOnly | ofEnableSizing) << true << true;
        QTest::newRow("confirmed, ofNoChangeDir") << (ofHideReadOnly | ofNoChangeDir) << true << false;
        QTest::newRow("cancelled") << (ofHideReadOnly | ofEnableSizing) << false << false;
    }
    void currentDirectoryAfterTheDialog() {
        QFETCH(int, options);
        QFETCH(bool, confirm);
        QFETCH(bool, moves);
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        // The folder sub exists but the file does not: the move depends on the folder of the name,
        // not on the file being there.
        const QString name = folder.filePath("sub/no such file.txt");
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        TOpenDialog d;
        d.SetOptions(options);
        QString seenAtClose;
        // Reads the directory while OnClose is being raised, which proves that the move is
        // finished by then and a handler may already use relative names.
        connect(&d, &TOpenDialog::OnClose, &d, [&] { seenAtClose = QDir::currentPath(); });
        OpenAnswerer person([&](TOpenDialog& dlg) {
            dlg.SetFileName(name);
            return confirm;
        });
        QCOMPARE(d.Execute(), confirm);
        const QString expected = moves ? folder.filePath("sub") : cwd.path();
        QCOMPARE(Canonical(QDir::currentPath()), Canonical(expected));
        QCOMPARE(Canonical(seenAtClose), Canonical(expected));
        // A print file written afterwards under a relative name lands there.
        WriteFile(QStringLiteral("print.txt"));
        QVERIFY(QFileInfo::exists(QDir(expected).filePath("print.txt")));
    }

    // Runs Qt's own file dialog with real key events. A refused confirmation is answered by
    // pressing the same key again, so each row needs one press more than it has refusals.
    void realOpenDialog_data() {
        QTest::addColumn<QString>("keys"); // typed into the name field, then the key below
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("options");
        const int standard = ofHideReadOnly | ofEnableSizing;
        QTest::newRow("typed name that names no file")
            << "typed by hand.txt" << int(Qt::Key_Return) << 0 << true << standard;
        QTest::newRow("existing file") << "present.txt" << int(Qt::Key_Return) << 0 << true << standard;
        QTest::newRow("existing file, must exist")
            << "present.txt" << int(Qt::Key_Return) << 0 << true << (standard | ofFileMustExist);
        QTest::newRow("refused once, then confirmed")
            << "typed by hand.txt" << int(Qt::Key_Return) << 1 << true << standard;
        // The name is typed before Escape, so the row also shows that typed text is dropped on a
        // cancel.
        QTest::newRow("Escape cancels") << "typed by hand.txt" << int(Qt::Key_Escape) << 0 << false << standard;
    }
    void realOpenDialog() {
        QFETCH(QString, keys);
        QFETCH(int, key);
        QFETCH(int, refusals);
        QFETCH(bool, confirmed);
        QFETCH(int, options);
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        WriteFile(folder.filePath("present.txt"));
        TOpenDialog d;
        d.SetOptions(options);
        d.SetTitle(QStringLiteral("Open Text Type Files"));
        d.SetInitialDir(folder.path());
        OpenEvents events(d);
        events.refusals = refusals;

        QString failure, title;
        int presses = 0;
        bool stayedOpen = true;
        // Has to be set up before Execute, which does not return until the dialog ends. The locals
        // are captured by reference and read only after that.
        WhenModalShows<QFileDialog>(failure, [&](QFileDialog* dlg) {
            title = dlg->windowTitle();
            // fileNameEdit is the object name of the name field in Qt's widget-based file dialog.
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                failure = QStringLiteral("no name field");
                // Each early way out ends the dialog first; otherwise Execute would go on waiting
                // and the test would hang instead of failing.
                dlg->reject();
                return;
            }
            QTest::keyClicks(edit, keys);
            for (int i = 0; i <= refusals; ++i) {
                QTest::keyClick(edit, Qt::Key(key));
                ++presses;
                // Checked after a refused press only, since the last press is meant to close the
                // dialog. With refusals = 1, press 0 must leave it open and press 1 ends it.
                if (i < refusals)
                    stayedOpen = stayedOpen && dlg->isVisible();
            }
            if (dlg->isVisible()) {
                failure = QStringLiteral("dialog still open");
                dlg->reject();
            }
        });
        const bool result = d.Execute();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(title, QStringLiteral("Open Text Type Files"));
        QVERIFY(stayedOpen);
        // Shows that the callback ran and made every press; the checks on failure alone would also
        // pass if it had never been called.
        QCOMPARE(presses, refusals + 1);
        QCOMPARE(result, confirmed);
        const QString full = folder.filePath(keys);
        QStringList expected;
        // Each press of Return raises CanClose with the same full name, the refused one included.
        // After Escape the log holds Close alone.
        if (confirmed)
            for (int i = 0; i <= refusals; ++i)
                expected << "CanClose " + full;
        expected << QStringLiteral("Close");
        QCOMPARE(events.log, expected);
        QCOMPARE(d.FileName(), confirmed ? full : QString());
        QCOMPARE(Canonical(QDir::currentPath()), Canonical(confirmed ? folder.path() : cwd.path()));
    }

    // With ofFileMustExist the dialog itself turns a missing name down, before OnCanClose is
    // raised, and stays open until Escape.
    void realOpenDialogRefusesAMissingFileWhenItMustExist() {
        ScopedWorkFolder cwd;
        QTemporaryDir folder;
        TOpenDialog d;
        d.SetOptions(ofHideReadOnly | ofEnableSizing | ofFileMustExist);
        d.SetInitialDir(folder.path());
        OpenEvents events(d);
        QString failure;
        bool warned = false, stayedOpen = false;
        WhenModalShows<QFileDialog>(failure, [&](QFileDialog* dlg) {
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                failure = QStringLiteral("no name field");
                dlg->reject();
                return;
            }
            // The dialog answers a missing name with a message box of its own.
            QTimer::singleShot(0, dlg, [&warned] {
                // The timer has to be set before Return is pressed: the message box runs its own
                // loop inside that key press, so the code after it waits until the box is closed.
                // If no box comes up, warned stays false and the test fails.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    warned = true;
                    box->accept();
                }
            });
            QTest::keyClicks(edit, QStringLiteral("missing.txt"));
            QTest::keyClick(edit, Qt::Key_Return);
            stayedOpen = dlg->isVisible();
            QTest::keyClick(edit, Qt::Key_Escape);
            if (dlg->isVisible()) {
                failure = QStringLiteral("dialog still open");
                dlg->reject();
            }
        });
        QVERIFY(!d.Execute());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(warned);
        QVERIFY(stayedOpen);
        // Neither the missing name nor the Escape leaves a CanClose entry.
        QCOMPARE(events.log, QStringList{QStringLiteral("Close")});
        QVERIFY(d.FileName().isEmpty());
    }

    // ---- colour dialog ----

    void colourDialogKeepsItsColour_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void colourDialogKeepsItsColour() {
        QFETCH(bool, confirm);
        TColorDialog d;
        d.SetOptions(cdFullOpen | cdPreventFullOpen | cdSolidColor | cdAnyColor);
        QCOMPARE(d.Color(), platform::clBlack); // before any choice
        QList<TColor> openedOn;
        bool answer = true;
        // The person picks navy at the first opening and red at each later one. The variable
        // answer is read by reference, so changing it between the calls to Execute decides whether
        // the pick counts.
        ColorAnswerer person([&](TColorDialog& dlg) {
            openedOn << dlg.Color();
            dlg.SetColor(openedOn.size() == 1 ? platform::clNavy : platform::clRed);
            return answer;
        });
        QVERIFY(d.Execute());
        answer = confirm;
        QCOMPARE(d.Execute(), confirm);
        // The second opening is the one that varies: confirmed, red replaces navy; cancelled, the
        // navy of the first opening has to come back even though red was already set in the
        // dialog.
        QCOMPARE(d.Color(), confirm ? platform::clRed : platform::clNavy);
        // A third opening, always cancelled, serves to record which colour the dialog starts on
        // after the second.
        answer = false;
        QVERIFY(!d.Execute());
        // Each opening shows the colour last chosen.
        QCOMPARE(openedOn,
                 (QList<TColor>{platform::clBlack, platform::clNavy, confirm ? platform::clRed : platform::clNavy}));
        QCOMPARE(d.Options(), cdFullOpen | cdPreventFullOpen | cdSolidColor | cdAnyColor);
    }

    void realColourDialog_data() {
        QTest::addColumn<TColor>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<TColor>("expected");
        // The callback types #102030, the same three bytes as the expected RGB(0x10, 0x20, 0x30).
        QTest::newRow("typed colour chosen")
            << platform::clTeal << int(Qt::Key_Return) << platform::RGB(0x10, 0x20, 0x30);
        QTest::newRow("Escape cancels") << platform::clTeal << int(Qt::Key_Escape) << platform::clTeal;
        // The dialog can show only a plain colour, so it opens on what clBtnFace currently looks
        // like. After a cancel the stored value must still be clBtnFace itself, not the colour it
        // was resolved to.
        QTest::newRow("opens on a system colour as it looks")
            << platform::clBtnFace << int(Qt::Key_Escape) << platform::clBtnFace;
    }
    void realColourDialog() {
        QFETCH(TColor, start);
        QFETCH(int, key);
        QFETCH(TColor, expected);
        TColorDialog d;
        d.SetColor(start);
        QString failure;
        QColor shown;
        WhenModalShows<QColorDialog>(failure, [&](QColorDialog* dlg) {
            shown = dlg->currentColor();
            // Found by elimination: each spin box has a line edit of its own, whose parent is that
            // spin box, and the field for the colour code is the one left over.
            QLineEdit* html = nullptr; // the one field that is no spin box's
            for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
                if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                    html = e;
            if (!html) {
                failure = QStringLiteral("no colour field");
                dlg->reject();
                return;
            }
            html->setFocus();
            // Selecting everything makes the typed code replace the old one instead of being added
            // to it.
            html->selectAll();
            QTest::keyClicks(html, QStringLiteral("#102030"));
            QTest::keyClick(html, Qt::Key(key));
            if (dlg->isVisible()) {
                failure = QStringLiteral("dialog still open");
                dlg->reject();
            }
        });
        const bool result = d.Execute();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Compares with the resolved colour, since start may be a system colour that has no red,
        // green and blue parts of its own.
        QCOMPARE(shown.rgb(), platform::ColorToRGB(start).rgb());
        QCOMPARE(result, key == Qt::Key_Return);
        QCOMPARE(d.Color(), expected);
    }
};

// As the test class is defined in this .cpp file, its generated .moc has to be included after it.
CORKWISE_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
