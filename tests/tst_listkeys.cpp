// The item lists' own keys and pop-up menus in the real window: Delete,
// Ctrl+I, "Delete Selected Item(s)", "Delete All Items" with its question,
// "Sort Items" and the sorted state, which lasts only for the run.
#include "WindowFixture.h"
#include "window/data/DataFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

// The index is the page number, from 0 for SHOW to 6 for LIST_5. Data functions that loop over
// pages take their row names from here, so the order must match the pages.
const char* const PageNames[] = {"SHOW", "INCLUDE", "LIST_1", "LIST_2", "LIST_3", "LIST_4", "LIST_5"};

// Each test body makes its own Board, so deletions, sorted states and files of one data row don't
// reach the next.
struct Board : BoardFixture {
    // The item lists by page; the files are those of an earlier run unless
    // given.
    bool start(const QList<QStringList>& lists = {}, bool newFiles = true) {
        // With newFiles false the folder stays as the previous run left it, which is how
        // sortedStateIsNotKept looks at a restart.
        if (newFiles)
            writeFiles(lists);
        return open();
    }
    // Played sounds are cleared last, so that a sound from the tab click can't be counted as one
    // from the step under test.
    void page(int p) {
        clickTab(p);
        QCOMPARE(w->PageIndex(), p);
        t.player.played.clear();
    }
    static QPoint at(TListBox* list, int row) { return rowCenter(list, row); }
    // The key goes to the window and not straight to the list, so the window's own key handling
    // takes part and the list gets it through the focus. Callers must therefore see to the focus
    // first, usually by clicking a row.
    void key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(w->windowHandle(), key, mods); }

    // Opens the list's menu with the right button and chooses an entry.
    void choose(TListBox* list, const QString& caption) {
        // A point near the top left corner works on an empty list too, which the LIST_5 row of
        // deleteAllAsks needs.
        Click(list->viewport(), QPoint(10, 5), {}, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu == list->PopupMenu());
        for (QAction* a : menu->actions()) {
            if (a->text() == caption) {
                // The chosen action runs inside this click. For "Delete All Items" the call
                // returns only after the question has been answered, so whatever answers it must
                // be set up before choose() is called.
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
                QVERIFY(!menu->isVisible());
                return;
            }
        }
        // An open popup would go on taking the mouse and keyboard input of later steps, so it is
        // closed before the failure is reported.
        menu->close();
        QFAIL(qPrintable("no entry " + caption));
    }
};

const QStringList ABCD = {"A", "B", "C", "D"};

} // namespace

class TestListKeys : public QObject {
    Q_OBJECT

private slots:
    // Delete with any modifiers removes the selected items and plays the
    // sound, also when nothing went. First row plain click, then Ctrl-clicks.
    void deleteKey_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("after");
        // B and D lie apart on purpose: once B in row 1 is gone, D moves from row 3 to row 2, so a
        // deletion that walked upwards with the old row numbers would leave D behind.
        QTest::newRow("SHOW, B and D") << 0 << int(Qt::NoModifier) << QList<int>{1, 3} << QStringList{"A", "C"};
        QTest::newRow("INCLUDE, Shift") << 1 << int(Qt::ShiftModifier) << QList<int>{1, 3} << QStringList{"A", "C"};
        QTest::newRow("LIST_1, Ctrl") << 2 << int(Qt::ControlModifier) << QList<int>{1, 3} << QStringList{"A", "C"};
        QTest::newRow("LIST_2, Alt") << 3 << int(Qt::AltModifier) << QList<int>{1, 3} << QStringList{"A", "C"};
        QTest::newRow("LIST_3, Ctrl+Shift")
            << 4 << int(Qt::ControlModifier | Qt::ShiftModifier) << QList<int>{1, 3} << QStringList{"A", "C"};
        // Here the list must stay as it was while the sound is still expected, since deleteKey
        // asks for it in each row.
        QTest::newRow("LIST_4, nothing selected") << 5 << int(Qt::NoModifier) << QList<int>{} << ABCD;
        QTest::newRow("LIST_5, all selected") << 6 << int(Qt::NoModifier) << QList<int>{0, 1, 2, 3} << QStringList{};
    }
    void deleteKey() {
        QFETCH(int, page);
        QFETCH(int, mods);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, after);
        Board b;
        // All seven lists get the same items, so a data row differs from the others just in its
        // page, keys and clicks.
        QVERIFY(b.start(QList<QStringList>(7, ABCD)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        b.clickRows(list, clicks);
        // Without a click nothing has given the list the focus, and Delete wouldn't reach it.
        // Setting it directly leaves the selection empty.
        if (clicks.isEmpty())
            list->setFocus();
        QVERIFY(list->hasFocus());
        // The row clicks may have played sounds of their own, which would spoil the count below.
        b.t.player.played.clear();
        b.key(Qt::Key_Delete, Qt::KeyboardModifiers(mods));
        QCOMPARE(list->Items(), after);
        // One entry means one sound per key press, however many items went.
        QCOMPARE(b.t.player.played, QList<int>({1}));
        QVERIFY(b.t.errors.isEmpty());
    }

    // Each list has its own menu: component names, captions, order.
    void menus_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        const QStringList two = {"Delete Selected Item(s)", "Delete All Items"};
        const QStringList three = {"Delete Selected Item(s)", "Delete All Items", "Sort Items"};
        // SHOW has no "Sort Items". The number of names in a row is also the number of entries
        // expected, so an extra entry fails the test.
        QTest::newRow("SHOW") << 0 << "pop1" << QStringList{"DeleteSelection1", "DeleteAllItems1"};
        // The object names follow no common pattern, for example SortItems4 here but SortItems3 on
        // LIST_1. They are compared letter for letter, so they can't be built from the page
        // number.
        QTest::newRow("INCLUDE") << 1 << "POP2" << QStringList{"Delete1", "DeleteAll1", "SortItems4"};
        QTest::newRow("LIST_1") << 2 << "POP3LB1" << QStringList{"SELECTION1", "DeleteAllItems2", "SortItems3"};
        QTest::newRow("LIST_2") << 3 << "Pop4LB2" << QStringList{"DeleteSelection2", "DeleteAllItems3", "SortItems2"};
        QTest::newRow("LIST_3") << 4 << "pop5lb3" << QStringList{"DeleteSelection3", "DeleteAllItems4", "SortItems5"};
        QTest::newRow("LIST_4") << 5 << "pop6lb4" << QStringList{"DeleteSelection4", "DeleteAllItems5", "SortItems6"};
        QTest::newRow("LIST_5") << 6 << "pop7lb5" << QStringList{"DeleteSelection5", "DeleteAllItems6", "SortItems7"};
    }
    void menus() {
        QFETCH(int, page);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, ABCD)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        b.clickRows(list, {1});
        // Row 1 is selected and row 2 gets the right click, so a click that moved the selection
        // would show up as row 2.
        Click(list->viewport(), b.at(list, 2), {}, Qt::RightButton);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(open);
        QCOMPARE(open->objectName(), menu);
        QCOMPARE(SelectedRows(list), QList<int>({1})); // the right button selects nothing
        const QStringList captions = {"Delete Selected Item(s)", "Delete All Items", "Sort Items"};
        const QList<QAction*> actions = open->actions();
        // The sizes are compared before the loop because it uses the same index for actions, names
        // and captions. For SHOW the first two captions are used.
        QCOMPARE(actions.size(), entries.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), entries[i]);
            QCOMPARE(actions[i]->text(), captions[i]);
            QVERIFY(actions[i]->shortcut().isEmpty());
            QVERIFY(actions[i]->icon().isNull());
            QVERIFY(actions[i]->statusTip().isEmpty());
        }
        open->close();
    }

    // "Delete Selected Item(s)" deletes what Delete would, without a sound.
    void deleteSelectedEntry_data() {
        QTest::addColumn<int>("page");
        for (int p = 0; p <= 6; ++p)
            QTest::newRow(PageNames[p]) << p;
    }
    void deleteSelectedEntry() {
        QFETCH(int, page);
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, ABCD)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        // The rows are clicked from the bottom up, so the result must not depend on the order in
        // which items were selected.
        b.clickRows(list, {3, 1});
        b.t.player.played.clear();
        b.choose(list, "Delete Selected Item(s)");
        QCOMPARE(list->Items(), QStringList({"A", "C"}));
        QVERIFY(b.t.player.played.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    // The question in the real message box, answered as a person would.
    void deleteAllAsks_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        // Enter is sent to the box and not to a button, so it gives Yes only if Yes is the default
        // button.
        QTest::newRow("SHOW, Enter takes Yes") << 0 << ABCD << "Enter" << true;
        QTest::newRow("INCLUDE, Yes clicked") << 1 << ABCD << "Yes" << true;
        QTest::newRow("LIST_1, Cancel clicked") << 2 << ABCD << "Cancel" << false;
        QTest::newRow("LIST_2, Escape") << 3 << ABCD << "Escape" << false;
        QTest::newRow("LIST_3, close box") << 4 << ABCD << "Close" << false;
        QTest::newRow("LIST_4, Escape") << 5 << ABCD << "Escape" << false;
        // The list is empty before and after, so what this row really shows is that the question
        // appears at all.
        QTest::newRow("LIST_5, empty list still asks") << 6 << QStringList{} << "Yes" << true;
    }
    void deleteAllAsks() {
        QFETCH(int, page);
        QFETCH(QStringList, items);
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, items)));
        platform::SetMessageDlgAnswerer({}); // the real box
        b.page(page);
        TListBox* list = b.w->ListForPage(page);

        // The box exists only while the menu click is running. Its properties are copied here and
        // compared after choose() has returned, because a failed check inside the timer's lambda
        // would leave the lambda with the box still open and waiting.
        struct Seen {
            bool found = false, active = false;
            QString text, caption;
            // The initial value differs from the NoIcon expected below, so a box that was never
            // read can't pass.
            QMessageBox::Icon icon = QMessageBox::Information;
            QMessageBox::StandardButtons buttons;
            bool yesIsDefault = false, cancelIsEscape = false, yesLeftOfCancel = false;
        } seen;
        QTimer poll;
        poll.setInterval(10);
        // choose() is held up by the modal box until somebody answers, so the answer has to come
        // from a timer that fires in the box's own event loop.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer also fires before the box is up. Returning here leaves it running for
            // another try 10 ms later.
            if (!box || !box->isVisible())
                return;
            // The wait for activation below handles events, so a timer still running could enter
            // this lambda again and answer twice.
            poll.stop();
            seen.found = true;
            seen.active = QTest::qWaitForWindowActive(box);
            seen.text = box->text();
            seen.caption = box->windowTitle();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            seen.yesIsDefault = yes && box->defaultButton() == yes;
            seen.cancelIsEscape = cancel && box->escapeButton() == cancel;
            seen.yesLeftOfCancel = yes && cancel && yes->mapToGlobal(QPoint()).x() < cancel->mapToGlobal(QPoint()).x();
            // A box that can't be answered as planned is rejected, so that choose() returns and
            // the checks below report the failure instead of the test hanging.
            if (!seen.active || !yes || !cancel) {
                box->reject();
                return;
            }
            if (answer == "Enter")
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            else if (answer == "Escape")
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            else if (answer == "Close")
                box->windowHandle()->close();
            else
                Click(answer == "Yes" ? yes : cancel, QPoint(5, 5));
        });
        poll.start();
        b.choose(list, "Delete All Items");
        // If no box came up, the timer is still running at this point.
        poll.stop();

        // This comes first because the other fields hold nothing but their initial values when no
        // box was seen.
        QVERIFY(seen.found);
        QVERIFY(seen.active);
        QCOMPARE(seen.text, QStringLiteral("DELETE ALL ITEMS-ARE YOU SURE ?"));
        QCOMPARE(seen.caption, QStringLiteral("CORKWISE"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::Cancel));
        QVERIFY(seen.yesIsDefault);
        QVERIFY(seen.cancelIsEscape);
        QVERIFY(seen.yesLeftOfCancel);
        // For Cancel, Escape and the close box the items must be the same as before, in the same
        // order.
        QCOMPARE(list->Items(), cleared ? QStringList() : items);
        QVERIFY(b.t.player.played.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    // Ctrl+I, and only Ctrl+I, opens the editor on the status label's text;
    // the focus stays on the list.
    void ctrlI_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("row"); // the clicked item, the status label's text
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("field");
        const int ctrl = int(Qt::ControlModifier);
        // Row 1 holds "bee", and the edit field ends up with it in capitals.
        QTest::newRow("SHOW, Ctrl+I") << 0 << ctrl << 1 << 1 << true << "BEE";
        QTest::newRow("INCLUDE, Ctrl+I") << 1 << ctrl << 2 << 1 << true << "SEA";
        // A further modifier beside Ctrl makes it another key: the editor stays closed and the
        // field keeps its text.
        QTest::newRow("LIST_1, Ctrl+Shift+I")
            << 2 << int(Qt::ControlModifier | Qt::ShiftModifier) << 1 << 1 << false << "OTHER";
        QTest::newRow("LIST_2, Ctrl+Alt+I")
            << 3 << int(Qt::ControlModifier | Qt::AltModifier) << 1 << 1 << false << "OTHER";
        QTest::newRow("LIST_3, I alone") << 4 << int(Qt::NoModifier) << 1 << 1 << false << "OTHER";
        // Row 3 is the empty item. The editor still opens, and the field must change from "OTHER"
        // to empty.
        QTest::newRow("LIST_4, empty status label") << 5 << ctrl << 3 << 1 << true << "";
        // Three presses stand for a held key. The second and third find the editor already open
        // and must still play the sound, which makes three in all.
        QTest::newRow("LIST_5, held: each repeat again") << 6 << ctrl << 0 << 3 << true << "A";
    }
    void ctrlI() {
        QFETCH(int, page);
        QFETCH(int, mods);
        QFETCH(int, row);
        QFETCH(int, presses);
        QFETCH(bool, opens);
        QFETCH(QString, field);
        const QStringList items = {"a", "bee", "sea", ""};
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, items)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        b.clickRows(list, {row});
        // The editor takes its text from the status label, so the test first makes sure that the
        // click has put the item there.
        QCOMPARE(b.w->STAT->Caption(), items[row]);
        b.w->fix->SetText("OTHER");
        b.t.player.played.clear();
        for (int i = 0; i < presses; ++i)
            b.key(Qt::Key_I, Qt::KeyboardModifiers(mods));
        QCOMPARE(b.w->new9->isVisible(), opens);
        QCOMPARE(b.w->fix->Text(), field);
        QCOMPARE(b.t.player.played, opens ? QList<int>(presses, 1) : QList<int>());
        // The focus matters to the repeats as well, as the keys go to the window and reach
        // whatever has the focus.
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // The window's key handling leaves the list's own keys working.
    void listKeysStillWork_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        // The start is row 1, which is none of the expected rows 2, 3 and 0, so a key that did
        // nothing would fail in each case.
        QTest::newRow("Down") << int(Qt::Key_Down) << 2;
        QTest::newRow("End") << int(Qt::Key_End) << 3;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    }
    void listKeysStillWork() {
        QFETCH(int, key);
        QFETCH(int, focus);
        Board b;
        QVERIFY(b.start({{}, {}, ABCD}));
        b.page(2);
        b.clickRows(b.w->LB1, {1});
        b.key(Qt::Key(key));
        QCOMPARE(b.w->LB1->ItemIndex(), focus);
        QCOMPARE(b.w->STAT->Caption(), ABCD[focus]); // and the move is a click
        QVERIFY(b.w->LB1->hasFocus());
    }

    // Sorting ignores letter case, clears the selection and keeps the focus
    // index as a number; no sound.
    void sortItems_data() {
        QTest::addColumn<int>("page");
        // The loop starts at 1 because the SHOW menu has no "Sort Items".
        for (int p = 1; p <= 6; ++p)
            QTest::newRow(PageNames[p]) << p;
    }
    void sortItems() {
        QFETCH(int, page);
        // Mixed case tells the two orders apart: by character code Apple and Cherry would both
        // come before banana.
        const QStringList items = {"pear", "Apple", "fig", "banana", "Cherry"};
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, items)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        // The last click leaves the focus index at 3, on "banana". After sorting it is still 3,
        // though row 3 now holds "fig".
        b.clickRows(list, {0, 3});
        const QString status = b.w->STAT->Caption();
        b.t.player.played.clear();
        b.choose(list, "Sort Items");
        QCOMPARE(list->Items(), QStringList({"Apple", "banana", "Cherry", "fig", "pear"}));
        QVERIFY(SelectedRows(list).isEmpty());
        QCOMPARE(list->ItemIndex(), 3);
        QVERIFY(b.t.player.played.isEmpty());
        QCOMPARE(b.w->STAT->Caption(), status); // sorting routes nothing
        QVERIFY(list->Sorted());
        // Sorting one list must not mark SHOW's list as sorted.
        QVERIFY(!b.w->Listshow->Sorted());
    }

    // The list is filled backwards from "item 99" to "item 00", so sorting moves every item while
    // the scroll position and focus index stay put as numbers. The two-digit padding makes text
    // order equal number order; without it "item 10" would sort before "item 2".
    void sortKeepsTheTopIndex() {
        QStringList items;
        for (int i = 99; i >= 0; --i)
            items << QStringLiteral("item %1").arg(i, 2, 10, QLatin1Char('0'));
        Board b;
        QVERIFY(b.start({{}, {}, {}, {}, {}, items}));
        b.page(5);
        TListBox* list = b.w->LB4;
        list->SetTopIndex(40);
        // This confirms that the list really scrolled to row 40. Otherwise the same check after
        // sorting would mean little.
        QCOMPARE(list->TopIndex(), 40);
        // Row 42 is just below the top row, so clicking it shouldn't need any scrolling.
        b.clickRows(list, {42});
        b.choose(list, "Sort Items");
        QCOMPARE(list->TopIndex(), 40);
        QCOMPARE(list->ItemIndex(), 42);
        // Row 0 held "item 99" before, so this proves that the sort took place.
        QCOMPARE(list->Item(0), QStringLiteral("item 00"));
    }

    // Rep puts a text out of order in a sorted list; sorting again puts it
    // in its place.
    void sortingAgainSortsAnew() {
        Board b;
        QVERIFY(b.start({{}, {"b", "c", "a"}}));
        b.page(1);
        TListBox* list = b.w->Listinclude;
        b.choose(list, "Sort Items");
        QCOMPARE(list->Items(), QStringList({"a", "b", "c"}));
        b.clickRows(list, {0});
        // The double click on the status label opens the editor, whose text then replaces the
        // selected "a" in row 0.
        DoubleClick(b.w->STAT, QPoint(20, 10));
        b.w->fix->SetText("zulu");
        Click(b.w->fixbutt, QPoint(5, 5));
        QCOMPARE(list->Items(), QStringList({"ZULU", "b", "c"}));
        // The list already counts as sorted here. Setting that state a second time must not be
        // skipped as no change, or ZULU would stay in front.
        b.choose(list, "Sort Items");
        QCOMPARE(list->Items(), QStringList({"b", "c", "ZULU"}));
    }

    // The sorted state lasts for the run: the file holds the order shown,
    // and after a restart items are added at the end again.
    void sortedStateIsNotKept() {
        Board b;
        QVERIFY(b.start({{}, {}, {"pear", "apple"}}));
        b.page(2);
        // This turns pear, apple into apple, pear and marks the list as sorted, so that BANANA
        // lands between them and not at the end.
        b.choose(b.w->LB1, "Sort Items");
        DoubleClick(b.w->STAT, QPoint(20, 10));
        b.w->fix->SetText("banana");
        Click(b.w->addto, QPoint(5, 5));
        QCOMPARE(b.w->LB1->Items(), QStringList({"apple", "BANANA", "pear"}));
        // The first run has to be over before its file is read and the same folder is opened
        // again.
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("THIRD.KLD")), QByteArray("apple\r\nBANANA\r\npear\r\n"));

        // No files are written this time, so the board starts from what the first run saved.
        QVERIFY(b.start({}, false));
        QVERIFY(!b.w->LB1->Sorted());
        QCOMPARE(b.w->LB1->Items(), QStringList({"apple", "BANANA", "pear"}));
        b.page(2);
        DoubleClick(b.w->STAT, QPoint(20, 10));
        // A sorted list would put this text first. Finding it last shows that the order came from
        // the file and not from a sorted state.
        b.w->fix->SetText("aardvark");
        Click(b.w->addto, QPoint(5, 5));
        QCOMPARE(b.w->LB1->Items(), QStringList({"apple", "BANANA", "pear", "AARDVARK"}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output is included below, after the
// class is complete.
CORKWISE_TEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
