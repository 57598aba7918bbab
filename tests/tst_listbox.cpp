// The item list: its index rules, sorted mode, click events and the
// automatic drag that reorders items, driven with real mouse and key events.
#include "TestMain.h"

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/standard/TListBox.h"

#include <QMenu>
#include <QSignalSpy>

namespace {

// Gives one-letter texts in rising order, Letters(3) being A, B, C. The tests ask for 26 at most,
// so each text is a different capital and names its item.
QStringList Letters(int n) {
    QStringList items;
    for (int i = 0; i < n; ++i)
        items.append(QString(QChar('A' + i)));
    return items;
}

// Rows come out in rising order, whatever the order they were selected in, so the expected lists
// must be written that way too.
QList<int> SelectedRows(const TListBox& list) {
    QList<int> rows;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Selected(i))
            rows.append(i);
    return rows;
}

// Returns the message of the platform error that f raises, or an empty string when f raises
// nothing. A missing error thus fails the comparison with the expected text. Exceptions of other
// types pass through to the caller.
QString ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::EPlatformError& e) {
        return e.Message();
    }
    return QString();
}

// A shown list of A, B, C, ... as the window's item lists are set up.
struct ShownList {
    QWidget window;
    // Belongs to window through Qt's parent link and is destroyed with it, so nothing here deletes
    // it.
    TListBox* list;

    // The height is that of the list. The window is 40 pixels taller, which leaves 10 above the
    // list and 30 below it. A small height such as 100 makes long lists scroll.
    explicit ShownList(int items, bool autoDrag = true, int height = 200) {
        window.resize(300, height + 40);
        list = new TListBox(&window);
        list->setGeometry(10, 10, 200, height);
        list->SetMultiSelect(true);
        list->SetAutoDrag(autoDrag);
        list->SetItems(Letters(items));
        window.show();
        window.activateWindow();
        list->setFocus();
        // The tests take mouse positions from the row rectangles, so the window has to be on the
        // screen before they begin.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* vp() const { return list->viewport(); }
    // The centre of the row in viewport coordinates, read afresh on every call. After scrolling or
    // reordering, the same row number can mean another point or another item.
    QPoint at(int row) const { return list->ItemRect(row).center(); }
    // A point 10 pixels under the last row. The list must hold an item and leave free space below
    // it, so this suits short lists such as the five letters at height 200.
    QPoint belowLast() const {
        const QRect last = list->ItemRect(list->Count() - 1);
        return QPoint(last.center().x(), last.bottom() + 10);
    }
    void click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(vp(), Qt::LeftButton, mods, at(row));
    }
    // The drop handler of the window: move the focus item to the item under
    // the drop point.
    void acceptDrops(bool accept = true) {
        // The last argument is a reference through which the handler gives its answer. With accept
        // false, the list is told at each move that it may not drop here.
        QObject::connect(list, &TListBox::OnDragOver, [accept](QObject*, int, int, int, bool& a) { a = accept; });
        // The list pointer is captured by value because this lambda outlives the call. Below the
        // last row ItemAtPos gives -1, which Move takes as "put it last": with the focus on B in A
        // to E, the result is A, C, D, E, B.
        QObject::connect(list, &TListBox::OnDragDrop, [l = list](QObject*, int x, int y) {
            if (l->Count() > 0)
                l->Move(l->ItemIndex(), l->ItemAtPos(QPoint(x, y), true));
        });
    }
    // Press at one point, move through the others with the button held,
    // release at the last.
    void drag(QPoint from, const QList<QPoint>& path, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // mouseMove takes no modifiers, so mods go only with the press and the release. With an
        // empty path this is a press and release at one point.
        QTest::mousePress(vp(), Qt::LeftButton, mods, from);
        for (const QPoint& p : path)
            QTest::mouseMove(vp(), p);
        QTest::mouseRelease(vp(), Qt::LeftButton, mods, path.isEmpty() ? from : path.last());
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table whose rows
// the slot of the same name then runs through one by one. Every test builds its own list, so none
// depends on another having run. As the class is declared in a .cpp file, the .moc include at the
// end is needed to link it.
class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void focusItemIsApartFromSelection();
    void assigningAnItemKeepsPlaceAndFocus();
    void move_data();
    void move();
    void moveToAnInvalidPlaceLosesNothing();
    void readingOutsideRaises_data();
    void readingOutsideRaises();
    void deletingKeepsTheFocusIndex();
    void sortedAdd_data();
    void sortedAdd();
    void turningSortedOnSortsAndKeepsIndices();
    void itemsReplaceTheList();
    void editsKeepEveryText_data();
    void editsKeepEveryText();
    void topIndexAndItemAtPos();
    void topIndexOfAListNeverShown();
    void userInputClicks_data();
    void userInputClicks();
    void programChangesRaiseNoClick();
    void singleSelection();
    void keyDownComesFirstAndKeyStillActs();
    void doubleClick();
    void rightClickKeepsSelection();
    void drag_data();
    void drag();
    void pressOnASelectedItemDragsTheFocusItem();
    void pressAndReleaseIsOnePlainClick();
    void shiftPressArmsNoDrag();
    void dragNotDroppedBecomesAPlainClick_data();
    void dragNotDroppedBecomesAPlainClick();
    void hiddenListScrollsWhenShown_data();
    void hiddenListScrollsWhenShown();
};

// With multiple selection, the focus item and the selection marks are separate states: setting one
// leaves the other alone. An empty list has focus index -1.
void TestListBox::focusItemIsApartFromSelection() {
    TListBox empty;
    QCOMPARE(empty.ItemIndex(), -1);

    ShownList s(5, false);
    TListBox& l = *s.list;
    QCOMPARE(l.ItemIndex(), 0); // never touched: focus on the first item, nothing selected
    QCOMPARE(l.SelCount(), 0);

    l.SetSelected(0, true);
    l.SetSelected(4, true);
    // Moves the focus to C, which is not selected; the marks on A and E must survive and C must
    // gain none.
    l.SetItemIndex(2);
    QCOMPARE(l.ItemIndex(), 2);
    QCOMPARE(SelectedRows(l), (QList<int>{0, 4}));

    l.SetItemIndex(7); // outside: nothing moves
    l.SetItemIndex(-1);
    QCOMPARE(l.ItemIndex(), 2);

    l.Clear();
    QCOMPARE(l.ItemIndex(), -1);
}

// Assigning a text replaces the item at its index: the row loses its selection mark, while the
// other marks, the order and the focus index stay.
void TestListBox::assigningAnItemKeepsPlaceAndFocus() {
    TListBox l;
    l.SetItems({"A", "B", "C"});
    for (int i = 0; i < 3; ++i)
        l.SetSelected(i, true);
    l.SetItemIndex(1);
    // Turning sorting on drops the selection, which is why all three rows are selected again
    // below.
    l.SetSorted(true);
    for (int i = 0; i < 3; ++i)
        l.SetSelected(i, true);

    l.SetItem(1, "ZZZ"); // kept in place even in a sorted list
    QCOMPARE(l.Items(), (QStringList{"A", "ZZZ", "C"}));
    QCOMPARE(SelectedRows(l), (QList<int>{0, 2}));
    QCOMPARE(l.ItemIndex(), 1);
    // With three items the valid indices are 0 to 2, so 3 raises an error here; assigning does not
    // append.
    QCOMPARE(ErrorOf([&] { l.SetItem(3, "X"); }), QStringLiteral("List index out of bounds (3)"));
}

// The target is the index the item has after the move, counted with the item already taken out.
// For 1 to 3, taking B leaves A, C, D, E, and B put in at index 3 gives A, C, D, B, E.
void TestListBox::move_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("movedStaysSelected");

    QTest::newRow("down") << 1 << 3 << QStringList{"A", "C", "D", "B", "E"} << false;
    QTest::newRow("up") << 3 << 1 << QStringList{"A", "D", "B", "C", "E"} << false;
    QTest::newRow("to -1 puts it last") << 1 << -1 << QStringList{"A", "C", "D", "E", "B"} << false;
    // The order does not change here, yet the item still loses its selection mark. Only the move
    // to its own index, in the last row of this table, keeps it.
    QTest::newRow("last to -1") << 4 << -1 << QStringList{"A", "B", "C", "D", "E"} << false;
    QTest::newRow("to the end index") << 0 << 4 << QStringList{"B", "C", "D", "E", "A"} << false;
    QTest::newRow("onto itself") << 2 << 2 << QStringList{"A", "B", "C", "D", "E"} << true;
}

// Every item is selected beforehand, so that a mark lost by the moved item, or wrongly by a
// neighbour, shows up.
void TestListBox::move() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    QFETCH(bool, movedStaysSelected);

    TListBox l;
    l.SetItems(Letters(5));
    for (int i = 0; i < 5; ++i)
        l.SetSelected(i, true);
    // Must be read before the move, as the index then holds another item. The letters differ, so
    // the text is enough to find the moved item again.
    const QString moved = l.Item(from);

    l.Move(from, to);
    QCOMPARE(l.Items(), expected);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(l.Selected(i), l.Item(i) == moved ? movedStaysSelected : true);
    // Asks only that the focus still lies on some item, not on which one.
    QVERIFY(l.ItemIndex() >= 0 && l.ItemIndex() < 5);
}

// On three items a move may end at 0 to 2 or be given -1. A bad target must be refused before the
// item is taken out, or B would be gone after the first call; the last check proves the list
// whole.
void TestListBox::moveToAnInvalidPlaceLosesNothing() {
    TListBox l;
    l.SetItems(Letters(3));
    QCOMPARE(ErrorOf([&] { l.Move(1, 3); }), QStringLiteral("List index out of bounds (3)"));
    QCOMPARE(ErrorOf([&] { l.Move(3, 0); }), QStringLiteral("List index out of bounds (3)"));
    QCOMPARE(l.Items(), Letters(3));
}

// Five items make 5 the first index outside. The -1 that Move accepts as "last" has no such
// meaning for reading.
void TestListBox::readingOutsideRaises_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("one past the end") << 5;
    QTest::newRow("far past the end") << 100;
    QTest::newRow("negative") << -1;
}

void TestListBox::readingOutsideRaises() {
    QFETCH(int, index);
    TListBox l;
    l.SetItems(Letters(5));
    // The message carries the index as it was asked for, so -1 gives "(-1)".
    const QString expected = QStringLiteral("List index out of bounds (%1)").arg(index);
    QCOMPARE(ErrorOf([&] { l.Item(index); }), expected);
    QCOMPARE(ErrorOf([&] { l.Selected(index); }), expected);

    l.Delete(index); // deleting outside does nothing
    QCOMPARE(l.Items(), Letters(5));
}

// Follows the focus and the marks through three deletions: at the focus, before it and at the end
// of the list.
void TestListBox::deletingKeepsTheFocusIndex() {
    TListBox l;
    l.SetItems(Letters(5));
    l.SetSelected(1, true);
    l.SetSelected(3, true);
    l.SetItemIndex(2);

    l.Delete(2); // the focus item itself: the focus stays at its index
    QCOMPARE(l.Items(), (QStringList{"A", "B", "D", "E"}));
    QCOMPARE(l.ItemIndex(), 2);
    // The marks travel with their items: B stays at 1, and D slides from 3 to 2 when C goes. The
    // focus index 2 now means D as well.
    QCOMPARE(SelectedRows(l), (QList<int>{1, 2}));

    l.Delete(0); // before it: the focus follows its item
    QCOMPARE(l.Item(l.ItemIndex()), QStringLiteral("D"));

    // The list is now B, D, E and the focus goes to E at index 2. Deleting E must bring it back to
    // 1, since 2 no longer exists.
    l.SetItemIndex(l.Count() - 1);
    l.Delete(l.Count() - 1); // the last one: the focus goes to the new last
    QCOMPARE(l.ItemIndex(), l.Count() - 1);
    // E was not selected, so the marks on B and D are both still there after three deletions.
    QVERIFY(l.SelCount() == 2);
}

void TestListBox::sortedAdd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    // The sorted order that the test checks before it adds the text; the index in each row is
    // counted against it.
    const QStringList base{"apple", "Banana", "cherry"};
    QTest::newRow("first") << "aardvark" << 0 << QStringList{"aardvark", "apple", "Banana", "cherry"};
    // A text that begins another one comes before it, so "b" takes index 1 and pushes "Banana" to
    // 2.
    QTest::newRow("case ignored, between") << "b" << 1 << QStringList{"apple", "b", "Banana", "cherry"};
    // Were case to count, the capitals would come before "apple"; with case ignored the text falls
    // between "Banana" and "cherry".
    QTest::newRow("capitals between small letters")
        << "BLUEBERRY" << 2 << QStringList{"apple", "Banana", "BLUEBERRY", "cherry"};
    QTest::newRow("last") << "Zebra" << 3 << QStringList{"apple", "Banana", "cherry", "Zebra"};
    // A text equal to one already there goes in after it, so the older item keeps index 2 and the
    // new one gets 3.
    QTest::newRow("equal but for case") << "CHERRY" << 3 << QStringList{"apple", "Banana", "cherry", "CHERRY"};
}

void TestListBox::sortedAdd() {
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QStringList, expected);

    TListBox l;
    l.SetItems({"cherry", "apple", "Banana"});
    l.SetSorted(true);
    QCOMPARE(l.Items(), (QStringList{"apple", "Banana", "cherry"}));
    // Add returns the index where the text landed, which in a sorted list is its sorted place and
    // not the end.
    QCOMPARE(l.Add(text), index);
    QCOMPARE(l.Items(), expected);

    l.Insert(0, "zzz"); // insert keeps its index also in a sorted list
    QCOMPARE(l.Item(0), QStringLiteral("zzz"));

    TListBox unsorted;
    unsorted.SetItems({"cherry", "apple"});
    // Without sorting, any text is appended, so the index is the old count of 2 whichever row of
    // the table is running.
    QCOMPARE(unsorted.Add(text), 2);
}

void TestListBox::turningSortedOnSortsAndKeepsIndices() {
    ShownList s(0, false, 100);
    TListBox& l = *s.list;
    QStringList items;
    // Runs backwards, so index 0 holds number 59 and index 59 holds number 0. The two-digit
    // numbers make text order equal to number order, and the mixed case would split odd from even
    // if sorting looked at case.
    for (int i = 59; i >= 0; --i)
        items.append((i % 2 ? QStringLiteral("item %1") : QStringLiteral("ITEM %1")).arg(i, 2, 10, QChar('0')));
    l.SetItems(items);
    l.SetSelected(3, true);
    l.SetSelected(40, true);
    l.SetItemIndex(30);
    l.SetTopIndex(20);
    QCOMPARE(l.TopIndex(), 20);

    // The focus and the scroll position keep their numbers, not their items: index 30 held number
    // 29 before sorting and holds number 30 afterwards. The two selection marks are dropped.
    l.SetSorted(true);
    for (int i = 0; i < 60; ++i)
        QCOMPARE(l.Item(i).toLower(), QStringLiteral("item %1").arg(i, 2, 10, QChar('0')));
    QCOMPARE(l.SelCount(), 0);
    QCOMPARE(l.ItemIndex(), 30);
    QCOMPARE(l.TopIndex(), 20);

    // Sorting again puts an item dragged out of place back.
    l.Move(0, -1);
    // Number 00 now sits at the end. Turning sorting off and on again sorts the whole list anew
    // and brings it back to index 0.
    l.SetSorted(false);
    l.SetSorted(true);
    QCOMPARE(l.Item(0).toLower(), QStringLiteral("item 00"));
}

// Setting the items starts over: the mark on "y" is gone and the focus is back at index 0. An
// empty text counts as an item like any other.
void TestListBox::itemsReplaceTheList() {
    TListBox l;
    l.SetItems({"x", "y"});
    l.SetSelected(1, true);
    l.SetItems({"c", "a", "b", ""});
    QCOMPARE(l.Items(), (QStringList{"c", "a", "b", ""}));
    QCOMPARE(l.SelCount(), 0);
    QCOMPARE(l.ItemIndex(), 0);

    l.SetSorted(true);
    l.SetItems({"c", "a", "b"}); // a sorted list sorts what it is given
    QCOMPARE(l.Items(), (QStringList{"a", "b", "c"}));
}

// The texts are kept end to end, one byte a character: every edit anywhere,
// of any length and with any character, leaves every text as a plain list of
// strings would hold it once held to the code page.
void TestListBox::editsKeepEveryText_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("given");                                         // used by every edit below
    const QString codePage = QStringLiteral("CAF\u00C9 20\u20AC \u2122\u0081"); // one byte each in Windows-1252
    const QString beyond = QStringLiteral("\u03A9 20\u20AC");                   // omega has none: '?'
    // The given text has several characters outside plain ASCII but none that the code page lacks,
    // so it must come back unchanged.
    QTest::newRow("one byte a character") << QStringList{"A", "BB", "", "DDDD"} << codePage;
    // The list starts with texts the code page can hold, and the first character to be replaced
    // arrives only through an edit.
    QTest::newRow("a character beyond comes in") << QStringList{"A", codePage, "", "DDDD"} << beyond;
    QTest::newRow("beyond from the start") << QStringList{beyond, "BB", "", codePage} << QString("X");
    // Nothing in the list has any length and most edits add none, so items can be told apart only
    // by their place.
    QTest::newRow("empty texts") << QStringList{"", ""} << QString();
    QTest::newRow("empty list") << QStringList{} << QString("ONLY");
}

// Does every edit twice, on the list and on a plain QStringList held to the code page, and
// compares the two in full. An edit that damaged a neighbouring text would show as well as one
// that got its own text wrong.
void TestListBox::editsKeepEveryText() {
    QFETCH(QStringList, start);
    QFETCH(QString, given);
    const QString text = platform::FitCodePage(given); // what the list holds of it
    TListBox l;
    l.SetItems(start);
    QStringList expected;
    for (const QString& t : start)
        expected << platform::FitCodePage(t);
    QCOMPARE(l.Items(), expected);

    l.Insert(0, given);
    expected.insert(0, text);
    // Each character is fitted on its own, so the doubled text must read as the fitted text twice
    // over.
    l.Add(given + given);
    expected.append(text + text);
    // Both halves are worked out from equal counts and so name the same place. From the empty list
    // there are two items by now, and this one goes in at index 1.
    l.Insert(l.Count() / 2, QStringLiteral("MIDDLE"));
    expected.insert(expected.size() / 2, QStringLiteral("MIDDLE"));
    QCOMPARE(l.Items(), expected);

    // Longer, shorter and equal texts over items at both ends and inside.
    for (int i : {0, int(expected.size()) / 2, int(expected.size()) - 1}) {
        // In turn the item grows, shrinks to nothing and grows again. The count stays the same
        // throughout, and with at least three items by now the three indices are different ones.
        for (const QString& t : {given + QStringLiteral(" LONGER"), QString(), given}) {
            l.SetItem(i, t);
            expected[i] = platform::FitCodePage(t);
            QCOMPARE(l.Items(), expected);
        }
    }
    // -1 stands for the last index, which the plain list has to be given as size - 1.
    l.Move(0, -1);
    expected.move(0, expected.size() - 1);
    // Moves the last item but one up to index 1. With three items that is index 1 to itself, which
    // must also leave the order alone.
    l.Move(l.Count() - 2, 1);
    expected.move(expected.size() - 2, 1);
    QCOMPARE(l.Items(), expected);
    // Deletes from the middle until nothing is left. Half the count is a valid index down to the
    // last step, where a count of 1 gives index 0.
    while (l.Count() > 0) {
        const int i = l.Count() / 2;
        QCOMPARE(l.Item(i), expected[i]);
        l.Delete(i);
        expected.removeAt(i);
        QCOMPARE(l.Items(), expected);
    }
}

void TestListBox::topIndexAndItemAtPos() {
    ShownList s(40, false, 100);
    TListBox& l = *s.list;
    // The number of whole rows that fit; the division drops a row cut off at the bottom. The check
    // after it makes sure the list has something to scroll.
    const int visible = l.viewport()->height() / l.ItemRect(0).height();
    QVERIFY(visible > 1 && visible < 40);

    l.SetTopIndex(10);
    QCOMPARE(l.TopIndex(), 10);
    l.SetTopIndex(-1); // nothing
    QCOMPARE(l.TopIndex(), 10);
    l.SetTopIndex(1000); // as far as it goes: the last item at the bottom
    // Were 6 rows to fit, the top would stop at 34, with rows 34 to 39 filling the view.
    QCOMPARE(l.TopIndex(), 40 - visible);
    QCOMPARE(l.ItemAtPos(QPoint(5, 1), true), 40 - visible);

    // The list stood at its end, so moving the focus to the first item has to scroll all the way
    // back.
    l.SetItemIndex(0); // scrolled into view
    QCOMPARE(l.TopIndex(), 0);
    QCOMPARE(l.ItemAtPos(s.at(2), true), 2);
    QCOMPARE(l.ItemAtPos(QPoint(l.viewport()->width() - 2, s.at(2).y()), true), 2); // the whole row
    // A point above the viewport hits no row, even one that is scrolled out of sight there.
    QCOMPARE(l.ItemAtPos(QPoint(5, -3), true), -1);

    ShownList few(3, false, 100);
    QCOMPARE(few.list->ItemAtPos(few.belowLast(), true), -1);
    // The second argument decides what a point under the last row gives: -1 when it must be on an
    // item, otherwise the item count, here 3.
    QCOMPARE(few.list->ItemAtPos(few.belowLast(), false), 3);
}

void TestListBox::topIndexOfAListNeverShown() {
    // The routes scroll lists on pages that are not shown.
    QWidget page;
    // Declared after the page and so destroyed before it, which takes the list off its parent. In
    // the opposite order the page would delete an object on the stack.
    TListBox l(&page);
    l.setGeometry(0, 0, 200, 100);
    l.SetItems(Letters(26));
    l.SetTopIndex(l.Count() - 1);
    // 26 rows do not fit in 100 pixels, so the top index must have moved but stopped short of the
    // last item, although the list has not been shown yet.
    QVERIFY(l.TopIndex() > 0);
    QVERIFY(l.TopIndex() < l.Count() - 1);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Once shown, the last item must stand at the lower edge; the point is 3 pixels above it.
    QCOMPARE(l.ItemAtPos(QPoint(5, l.viewport()->height() - 3), true), l.Count() - 1);
}

// A script of user actions: "click 2", "ctrl 3", "shift 4", "key Down",
// "shiftkey Down", "ctrlkey Down", separated by commas.
void TestListBox::userInputClicks_data() {
    // The columns give the script, then the selected rows, the focus index and the number of
    // OnClick signals after the whole script.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("clicks");

    QTest::newRow("click") << "click 2" << QList<int>{2} << 2 << 1;
    QTest::newRow("click the same item again") << "click 2, click 2" << QList<int>{2} << 2 << 2;
    QTest::newRow("ctrl-click adds") << "click 1, ctrl 3" << QList<int>{1, 3} << 3 << 2;
    // Taking the mark off B still moves the focus to it and still counts as a click.
    QTest::newRow("ctrl-click removes") << "click 1, ctrl 3, ctrl 1" << QList<int>{3} << 1 << 3;
    QTest::newRow("shift-click range") << "click 1, shift 3" << QList<int>{1, 2, 3} << 3 << 2;
    // The range is measured from the last plain click at 3. The second shift-click replaces the
    // range 1 to 3 with 2 to 3 instead of adding to it.
    QTest::newRow("shift-click back") << "click 3, shift 1, shift 2" << QList<int>{2, 3} << 2 << 3;
    QTest::newRow("arrow down") << "click 1, key Down" << QList<int>{2} << 2 << 2;
    QTest::newRow("arrow up") << "click 1, key Up" << QList<int>{0} << 0 << 2;
    // The focus of an untouched list is on item 0 though nothing is selected, so Down goes to 1
    // and not to 0.
    QTest::newRow("arrow on an untouched list") << "key Down" << QList<int>{1} << 1 << 1;
    QTest::newRow("shift-arrows extend") << "click 1, shiftkey Down, shiftkey Down" << QList<int>{1, 2, 3} << 3 << 3;
    // The selection does not change, yet moving the focus alone raises a click.
    QTest::newRow("ctrl-arrow moves focus only") << "click 1, ctrlkey Down" << QList<int>{1} << 2 << 2;
    // A key that can move nothing raises no click, unlike a mouse click on the item already
    // selected, which counts again.
    QTest::newRow("down at the last item") << "click 4, key Down" << QList<int>{4} << 4 << 1;
    QTest::newRow("home and end") << "click 2, key End, key Home" << QList<int>{0} << 0 << 3;
    // Row 9 does not exist, so the click lands under the last row and selects the last item.
    QTest::newRow("below the last item") << "click 9" << QList<int>{4} << 4 << 1;
}

// Plays the script step by step as real events. Automatic drag is off, so a press has nothing to
// do but select.
void TestListBox::userInputClicks() {
    QFETCH(QString, script);
    QFETCH(QList<int>, selected);
    QFETCH(int, focus);
    QFETCH(int, clicks);

    ShownList s(5, false);
    QSignalSpy spy(s.list, &TListBox::OnClick);
    const QMap<QString, Qt::Key> keys{
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    // A step such as " ctrl 3" is trimmed and split into "ctrl" and "3". Words ending in "key" are
    // key steps, the others are clicks.
    for (const QString& step : script.split(',')) {
        const QStringList w = step.simplified().split(' ');
        if (w[0].endsWith("key")) {
            const Qt::KeyboardModifiers mods = w[0] == "shiftkey"  ? Qt::ShiftModifier
                                               : w[0] == "ctrlkey" ? Qt::ControlModifier
                                                                   : Qt::NoModifier;
            // Keys go to the list itself, while the mouse events go to its viewport.
            QTest::keyClick(s.list, keys.value(w[1]), mods);
            continue;
        }
        const Qt::KeyboardModifiers mods = w[0] == "shift"  ? Qt::ShiftModifier
                                           : w[0] == "ctrl" ? Qt::ControlModifier
                                                            : Qt::NoModifier;
        const int row = w[1].toInt();
        const QPoint p = row < s.list->Count() ? s.at(row) : s.belowLast();
        QTest::mouseClick(s.vp(), Qt::LeftButton, mods, p);
    }
    QCOMPARE(SelectedRows(*s.list), selected);
    QCOMPARE(s.list->ItemIndex(), focus);
    QCOMPARE(spy.count(), clicks);
}

// OnClick is kept for user actions. The calls cover focus, selection, editing, scrolling, sorting
// and clearing, and one count at the end stands for them all.
void TestListBox::programChangesRaiseNoClick() {
    ShownList s(5);
    TListBox& l = *s.list;
    QSignalSpy spy(&l, &TListBox::OnClick);
    l.SetItemIndex(3);
    l.SetSelected(1, true);
    l.SetItem(1, "X");
    l.Add("F");
    l.Insert(0, "G");
    l.Move(0, -1);
    l.Delete(l.ItemIndex());
    l.SetTopIndex(2);
    l.SetSorted(true);
    l.SetItems(Letters(3));
    l.Clear();
    QCOMPARE(spy.count(), 0);
}

// With single selection the focus index and the selected row are one and the same: no selection
// reads as -1, and setting the index selects that row.
void TestListBox::singleSelection() {
    ShownList s(5, false);
    TListBox& l = *s.list;
    l.SetMultiSelect(false);
    QCOMPARE(l.ItemIndex(), -1); // nothing selected
    QSignalSpy clicks(&l, &TListBox::OnClick);

    s.click(1);
    // Ctrl adds nothing here: D replaces B as the selected item.
    s.click(3, Qt::ControlModifier);
    QCOMPARE(SelectedRows(l), QList<int>{3});
    QTest::keyClick(&l, Qt::Key_Up);
    QCOMPARE(SelectedRows(l), QList<int>{2});
    QCOMPARE(l.ItemIndex(), 2);
    QCOMPARE(clicks.count(), 3);

    l.SetItemIndex(4);
    QCOMPARE(SelectedRows(l), QList<int>{4});
    l.SetItems({"e", "d", "c", "b", "a"});
    // Index 1 is "d" now and "b" once sorted. The selection stays on the number, where a multiple
    // selection would be dropped.
    l.SetItemIndex(1);
    l.SetSorted(true); // the selected index keeps its number
    QCOMPARE(l.Items(), (QStringList{"a", "b", "c", "d", "e"}));
    QCOMPARE(l.ItemIndex(), 1);
    QCOMPARE(SelectedRows(l), QList<int>{1});

    // Here -1 clears the selection, whereas a list with multiple selection ignores it.
    l.SetItemIndex(-1);
    QCOMPARE(l.SelCount(), 0);
    QCOMPARE(l.ItemIndex(), -1);
    // Still the two mouse clicks and the Up key; the index changes made by the program added none.
    QCOMPARE(clicks.count(), 3);
}

// The handler sees each key before the list acts on it, and the list then acts all the same.
// Because the handler may delete items, the list must work with what is left afterwards.
void TestListBox::keyDownComesFirstAndKeyStillActs() {
    ShownList s(5);
    TListBox& l = *s.list;
    QList<QPair<int, Qt::KeyboardModifiers>> seen;
    connect(&l, &TListBox::OnKeyDown, [&](int& key, Qt::KeyboardModifiers shift) {
        if (key < 16 || key > 18) // Shift, Ctrl and Alt come down as keys of their own
            seen.append({key, shift});
        if (key == 46) // the window's Delete: remove the selected items
            for (int i = l.Count() - 1; i >= 0; --i)
                if (l.Selected(i))
                    l.Delete(i);
    });
    QSignalSpy clicks(&l, &TListBox::OnClick);

    s.click(1);
    s.click(3, Qt::ControlModifier);
    QTest::keyClick(&l, Qt::Key_Delete);
    QCOMPARE(l.Items(), (QStringList{"A", "C", "E"}));

    QTest::keyClick(&l, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&l, Qt::Key_Home);
    QTest::keyClick(&l, Qt::Key_Down); // still moves the list after the handler saw it
    QCOMPARE(l.ItemIndex(), 1);
    QCOMPARE(SelectedRows(l), QList<int>{1});
    QCOMPARE(clicks.count(), 4);

    const QList<QPair<int, Qt::KeyboardModifiers>> expected{
        {46, Qt::NoModifier}, {73, Qt::ControlModifier}, {36, Qt::NoModifier}, {40, Qt::NoModifier}};
    QCOMPARE(seen, expected);
}

void TestListBox::doubleClick() {
    ShownList s(5, false);
    QSignalSpy dbl(s.list, &TListBox::OnDblClick);
    QTest::mouseDClick(s.vp(), Qt::LeftButton, Qt::NoModifier, s.at(2));
    // The double click is made of several presses and releases but must raise OnDblClick just
    // once.
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(SelectedRows(*s.list), QList<int>{2});
}

void TestListBox::rightClickKeepsSelection() {
    ShownList s(5);
    QMenu menu;
    menu.addAction("Delete Selected Item(s)");
    s.list->SetPopupMenu(&menu);
    s.click(1);
    // Set up after the left click, so a count of 0 speaks for the right button alone.
    QSignalSpy clicks(s.list, &TListBox::OnClick);

    // The right button leaves the selection alone; the menu comes up where
    // the pointer is.
    QTest::mouseClick(s.vp(), Qt::RightButton, Qt::NoModifier, s.at(3));
    const QPoint global = s.vp()->mapToGlobal(s.at(3));
    // The context menu event is sent separately from the right click, with the same point in both
    // viewport and screen coordinates.
    QContextMenuEvent e(QContextMenuEvent::Mouse, s.at(3), global);
    QCoreApplication::sendEvent(s.vp(), &e);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), global);
    QCOMPARE(SelectedRows(*s.list), QList<int>{1});
    QCOMPARE(s.list->ItemIndex(), 1);
    QCOMPARE(clicks.count(), 0);
    menu.close();
}

void TestListBox::drag_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("dropRow"); // -1: below the last item
    QTest::addColumn<QStringList>("expected");

    // The same outcome as Move from 1 to 3: the dropped item takes the index of the row it is
    // dropped on.
    QTest::newRow("B onto D") << 1 << 3 << QStringList{"A", "C", "D", "B", "E"};
    QTest::newRow("D onto B") << 3 << 1 << QStringList{"A", "D", "B", "C", "E"};
    QTest::newRow("below the last") << 1 << -1 << QStringList{"A", "C", "D", "E", "B"};
    // The pointer leaves the item and comes back, so this is still a drag with a drop, one that
    // changes nothing.
    QTest::newRow("onto itself") << 2 << 2 << QStringList{"A", "B", "C", "D", "E"};
}

void TestListBox::drag() {
    QFETCH(int, pressed);
    QFETCH(int, dropRow);
    QFETCH(QStringList, expected);

    ShownList s(5);
    s.acceptDrops();
    QSignalSpy clicks(s.list, &TListBox::OnClick);
    QSignalSpy drops(s.list, &TListBox::OnDragDrop);
    QList<int> states;
    // A second handler beside the one from acceptDrops. It records the states and leaves the
    // accept flag untouched, so the first one's answer stands.
    connect(s.list, &TListBox::OnDragOver, [&](QObject* source, int, int, int state, bool&) {
        QCOMPARE(source, s.list);
        states.append(state);
    });

    // Both points are worked out before the press, while the rows are still in their first order.
    const QPoint drop = dropRow < 0 ? s.belowLast() : s.at(dropRow);
    // The path has to leave the pressed row even when it ends there. For C onto itself it runs
    // from row 2 to row 4 and back to 2.
    const QPoint away = s.at(pressed == 4 ? 0 : 4); // leaves the pressed item first
    s.drag(s.at(pressed), {away, drop});

    QCOMPARE(drops.count(), 1);
    QCOMPARE(s.list->Items(), expected);
    QCOMPARE(clicks.count(), 1); // the press that selected the item; the drop adds none
    QVERIFY(!s.list->Dragging());
    QVERIFY(!states.isEmpty());
    QCOMPARE(states.first(), int(TListBox::DragEnter));
    QCOMPARE(states.last(), int(TListBox::DragMove));
    // The drag must leave no cursor of its own behind once the button is up.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// A press on a selected item leaves selection and focus alone, and the drop handler moves the
// focus item, so the item under the pointer need not be the one that moves.
void TestListBox::pressOnASelectedItemDragsTheFocusItem() {
    ShownList s(5);
    s.acceptDrops();
    s.click(1);
    s.click(3, Qt::ControlModifier);
    QCOMPARE(SelectedRows(*s.list), (QList<int>{1, 3}));
    QCOMPARE(s.list->ItemIndex(), 3);
    QSignalSpy clicks(s.list, &TListBox::OnClick);

    // The focus is at 3 and the drop at row 4, so D and E change places.
    s.drag(s.at(1), {s.at(2), s.at(4)}); // press on B, the focus item D moves
    QCOMPARE(s.list->Items(), (QStringList{"A", "B", "C", "E", "D"}));
    QCOMPARE(SelectedRows(*s.list), QList<int>{1}); // D arrives unselected, B keeps its mark
    QCOMPARE(clicks.count(), 0);

    // Ctrl on a selected item arms a drag as well.
    s.click(0, Qt::ControlModifier);
    QCOMPARE(s.list->ItemIndex(), 0);
    // The list is A, B, C, E, D with A and B selected and the focus on A. The press on B carries A
    // to index 3.
    s.drag(s.at(1), {s.at(3), s.at(3)}, Qt::ControlModifier);
    QCOMPARE(s.list->Items(), (QStringList{"B", "C", "E", "A", "D"}));
}

// A press on a selected item may become a drag, so the other marks must wait. If the button comes
// up without one, the press counts as a plain click that leaves that item alone selected.
void TestListBox::pressAndReleaseIsOnePlainClick() {
    ShownList s(5);
    s.acceptDrops();
    for (int row : {0, 2, 4})
        s.list->SetSelected(row, true);
    s.list->SetItemIndex(4);
    QSignalSpy clicks(s.list, &TListBox::OnClick);
    QSignalSpy drops(s.list, &TListBox::OnDragDrop);

    s.click(2); // on one of several selected items, without moving
    QCOMPARE(SelectedRows(*s.list), QList<int>{2});
    QCOMPARE(s.list->ItemIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(drops.count(), 0);

    s.click(2); // again on the one selected item: still a click
    QCOMPARE(clicks.count(), 2);

    // A move shorter than the drag threshold is no drag either.
    s.drag(s.at(1), {s.at(1) + QPoint(1, 1)});
    QCOMPARE(drops.count(), 0);
    // B was not selected, so the press selects it and raises the click; the release must not add a
    // second one.
    QCOMPARE(SelectedRows(*s.list), QList<int>{1});
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(s.list->Items(), Letters(5));
}

// A press arms a drag only if it can leave the selection as it is or selects a single item;
// extending a range or toggling an unselected item on does neither.
void TestListBox::shiftPressArmsNoDrag() {
    ShownList s(5);
    s.acceptDrops();
    s.click(0);
    QSignalSpy drops(s.list, &TListBox::OnDragDrop);
    int over = 0;
    connect(s.list, &TListBox::OnDragOver, [&over] { ++over; });

    s.drag(s.at(2), {s.at(3), s.at(4)}, Qt::ShiftModifier);
    QCOMPARE(drops.count(), 0);
    QCOMPARE(over, 0);
    QCOMPARE(s.list->Items(), Letters(5));
    // The range runs from the first click at 0 to the press at 2. Moving on to row 4 with the
    // button held must not stretch it.
    QCOMPARE(SelectedRows(*s.list), (QList<int>{0, 1, 2}));

    // Ctrl on an unselected item toggles it and arms nothing.
    s.drag(s.at(4), {s.at(1)}, Qt::ControlModifier);
    QCOMPARE(drops.count(), 0);
    QCOMPARE(SelectedRows(*s.list), (QList<int>{0, 1, 2, 4}));
}

void TestListBox::dragNotDroppedBecomesAPlainClick_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("refused by the list") << false;
    QTest::newRow("cancelled with Escape") << true;
}

// A drag that ends without a drop counts as a click where the button comes up, not where it went
// down.
void TestListBox::dragNotDroppedBecomesAPlainClick() {
    QFETCH(bool, escape);
    ShownList s(5);
    // Accepting in the Escape case makes sure that a missing drop is due to the key and not to a
    // refusal.
    s.acceptDrops(escape); // with Escape the list would accept, but nothing is dropped
    for (int row : {1, 2})
        s.list->SetSelected(row, true);
    s.list->SetItemIndex(1);
    QSignalSpy clicks(s.list, &TListBox::OnClick);
    QSignalSpy drops(s.list, &TListBox::OnDragDrop);

    // The steps are written out instead of using drag(), because the state has to be checked while
    // the button is still down.
    QTest::mousePress(s.vp(), Qt::LeftButton, Qt::NoModifier, s.at(2));
    QTest::mouseMove(s.vp(), s.at(4));
    QTest::mouseMove(s.vp(), s.at(3));
    QVERIFY(s.list->Dragging());
    if (escape) {
        QTest::keyClick(s.list, Qt::Key_Escape);
        QVERIFY(!s.list->Dragging());
    }
    QTest::mouseRelease(s.vp(), Qt::LeftButton, Qt::NoModifier, s.at(3));

    QCOMPARE(drops.count(), 0);
    QCOMPARE(s.list->Items(), Letters(5));
    // The press was on row 2 and the release on row 3. Row 3 alone ends up selected, and the marks
    // on 1 and 2 are gone.
    QCOMPARE(SelectedRows(*s.list), QList<int>{3});
    QCOMPARE(s.list->ItemIndex(), 3);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// A list out of sight keeps the scrolling it is asked for and shows it once
// it is shown, without laying out its rows meanwhile.
void TestListBox::hiddenListScrollsWhenShown_data() {
    QTest::addColumn<QString>("request"); // "top N" or "item N"
    QTest::addColumn<int>("inView");
    QTest::newRow("top at the end") << "top 299" << 299;
    QTest::newRow("top in the middle") << "top 150" << 150;
    QTest::newRow("item far down") << "item 250" << 250;
    // The test first scrolls to 120, so the first item is out of view and has to be brought back.
    QTest::newRow("item back at the top") << "item 0" << 0;
}

void TestListBox::hiddenListScrollsWhenShown() {
    QFETCH(QString, request);
    QFETCH(int, inView);
    QWidget page;
    page.resize(300, 200);
    TListBox list(&page);
    list.setGeometry(0, 0, 300, 200);
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("ITEM %1").arg(i);
    list.SetItems(lines);
    // An earlier request that the one below must replace; only the last one may count when the
    // list is shown.
    list.SetTopIndex(120);
    const int n = request.section(' ', 1).toInt();
    if (request.startsWith("top"))
        list.SetTopIndex(n);
    else
        list.SetItemIndex(n);
    // Taken before the page is shown, so that the answer given while hidden can be held against
    // the real position.
    const int estimate = list.TopIndex();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QRect r = list.ItemRect(inView);
    // The row asked for must be in view from top to bottom, not cut off at an edge.
    QVERIFY(r.top() >= 0 && r.bottom() < list.viewport()->height());
    // The two may differ by one row at most: if the hidden list said 150, the shown one may say
    // 149 to 151.
    QVERIFY(qAbs(list.TopIndex() - estimate) <= 1); // what it said while hidden
}

CORKWISE_TEST_MAIN(TestListBox)
#include "tst_listbox.moc"
