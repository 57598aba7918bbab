// Reordering the item lists of the real window by dragging with the mouse:
// the focus item moves to the item under the drop point, alone and
// unselected; a press that never becomes a drag is a plain click.
#include "WindowFixture.h"
#include "window/data/DataFiles.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>

namespace {

const char* const PageNames[] = {"SHOW", "INCLUDE", "LIST_1", "LIST_2", "LIST_3", "LIST_4", "LIST_5"};
const QStringList ABCDE = {"A", "B", "C", "D", "E"};
constexpr int BelowTheLast = -1;

struct Board : BoardFixture {
    bool start(const QList<QStringList>& lists) {
        writeFiles(lists);
        return open();
    }
    void page(int p) {
        clickTab(p);
        QCOMPARE(w->PageIndex(), p);
    }
    static QPoint at(TListBox* list, int row) {
        if (row == BelowTheLast) {
            const QRect last = list->ItemRect(list->Count() - 1);
            return QPoint(last.center().x(), last.bottom() + 2 * last.height());
        }
        return rowCenter(list, row);
    }
    // Press at one point, move past the drag threshold and on to the drop
    // point with the button held, release there. Returns whether the pointer
    // showed a possible drop just before the release.
    bool drag(TListBox* list, QPoint from, QPoint to) {
        QWindow* win = WindowOf(list);
        QWidget* vp = list->viewport();
        QTest::mousePress(win, Qt::LeftButton, {}, InWindow(vp, from));
        const int step = QApplication::startDragDistance() + 2;
        QTest::mouseMove(win, InWindow(vp, from + QPoint(step, step / 2)));
        QTest::mouseMove(win, InWindow(vp, to + QPoint(1, 0)));
        QTest::mouseMove(win, InWindow(vp, to));
        const bool accepted =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::DragMoveCursor;
        QTest::mouseRelease(win, Qt::LeftButton, {}, InWindow(vp, to));
        return accepted;
    }
};

} // namespace

class TestDragDrop : public QObject {
    Q_OBJECT

private slots:
    // A plain press on an item, then a drag to a row (or below the last).
    void dragMovesTheItem_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("SHOW, B onto D") << 0 << 1 << 3 << QStringList{"A", "C", "D", "B", "E"} << QList<int>{};
        QTest::newRow("INCLUDE, D onto B") << 1 << 3 << 1 << QStringList{"A", "D", "B", "C", "E"} << QList<int>{};
        QTest::newRow("LIST_1, B below the last")
            << 2 << 1 << BelowTheLast << QStringList{"A", "C", "D", "E", "B"} << QList<int>{};
        QTest::newRow("LIST_2, C onto itself") << 3 << 2 << 2 << ABCDE << QList<int>{2};
        QTest::newRow("LIST_3, A onto E") << 4 << 0 << 4 << QStringList{"B", "C", "D", "E", "A"} << QList<int>{};
        QTest::newRow("LIST_4, E onto A") << 5 << 4 << 0 << QStringList{"E", "A", "B", "C", "D"} << QList<int>{};
        QTest::newRow("LIST_5, E below the last: put back last, unselected")
            << 6 << 4 << BelowTheLast << ABCDE << QList<int>{};
    }
    void dragMovesTheItem() {
        QFETCH(int, page);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, selected);
        Board b;
        QVERIFY(b.start(QList<QStringList>(7, ABCDE)));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        QVERIFY(b.drag(list, b.at(list, from), b.at(list, to)));
        QCOMPARE(list->Items(), after);
        QCOMPARE(SelectedRows(list), selected);
        QVERIFY(!list->Dragging());
        QVERIFY(b.t.errors.isEmpty());
    }

    // With B and D Ctrl-clicked (D the focus item), dragging B moves D.
    void dragMovesTheFocusItem() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {}, ABCDE}));
        b.page(4);
        TListBox* list = b.w->LB3;
        b.clickRows(list, {1, 3});
        QCOMPARE(list->ItemIndex(), 3);
        QVERIFY(b.drag(list, b.at(list, 1), b.at(list, 0)));
        QCOMPARE(list->Items(), QStringList({"D", "A", "B", "C", "E"}));
        QCOMPARE(SelectedRows(list), QList<int>({2})); // B still selected, D not
    }

    // A press and release on one of several selected items without moving
    // is a plain click there: that item alone selected, and routed.
    void pressAndReleaseIsAPlainClick() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, ABCDE}));
        b.page(3);
        TListBox* list = b.w->LB2;
        b.clickRows(list, {1, 3});
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("D"));
        Click(list->viewport(), b.at(list, 1));
        QCOMPARE(list->Items(), ABCDE);
        QCOMPARE(SelectedRows(list), QList<int>({1}));
        QCOMPARE(list->ItemIndex(), 1);
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("B"));
        QCOMPARE(b.w->fix->Text(), QStringLiteral("B"));
    }

    // The list takes a drop anywhere over it: on its scroll bar or its frame
    // the point names no item, so the dragged item goes last.
    void dropOnScrollBarOrFrameMovesTheItemLast_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("where");
        QTest::newRow("on the scroll bar") << 60 << "scroll bar";
        QTest::newRow("on the frame, bottom edge") << 5 << "bottom frame";
        QTest::newRow("on the frame, right edge") << 5 << "right frame";
    }
    void dropOnScrollBarOrFrameMovesTheItemLast() {
        QFETCH(int, items);
        QFETCH(QString, where);
        QStringList before;
        for (int i = 0; i < items; ++i)
            before << QStringLiteral("ITEM %1").arg(i, 2, 10, QLatin1Char('0'));
        Board b;
        QVERIFY(b.start({before}));
        b.page(0);
        TListBox* list = b.w->Listshow;
        QPoint inList;
        if (where == "scroll bar") {
            QScrollBar* bar = list->verticalScrollBar();
            QVERIFY(bar->isVisible());
            inList = bar->mapTo(list, bar->rect().center());
        } else if (where == "bottom frame") {
            inList = QPoint(list->width() / 2, list->height() - 1);
        } else {
            inList = QPoint(list->width() - 1, list->height() / 2);
        }
        QVERIFY(!list->viewport()->geometry().contains(inList));
        const QPoint drop = list->viewport()->mapFrom(list, inList);
        QVERIFY(b.drag(list, b.at(list, 1), drop));
        QStringList after = before;
        after.move(1, items - 1);
        QCOMPARE(list->Items(), after);
        QCOMPARE(SelectedRows(list), QList<int>{});
        QVERIFY(!list->Dragging());
        QVERIFY(b.t.errors.isEmpty());
    }

    void emptyListTakesTheDrop() {
        Board b;
        QVERIFY(b.start({}));
        b.page(2);
        TListBox* list = b.w->LB1;
        QVERIFY(b.drag(list, QPoint(20, 10), QPoint(40, 60)));
        QCOMPARE(list->Count(), 0);
        QVERIFY(b.t.errors.isEmpty());
    }

    // A sorted list keeps a dragged item where it was dropped; "Sort Items"
    // puts it back in order.
    void sortAfterADrag() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {}, {}, {"d", "B", "a", "c", "E"}}));
        b.page(5);
        TListBox* list = b.w->LB4;
        QAction* sort = b.w->pop6lb4->findChild<QAction*>("SortItems6");
        sort->trigger();
        QCOMPARE(list->Items(), QStringList({"a", "B", "c", "d", "E"}));
        QVERIFY(b.drag(list, b.at(list, 0), b.at(list, 3)));
        QCOMPARE(list->Items(), QStringList({"B", "c", "d", "a", "E"}));
        sort->trigger();
        QCOMPARE(list->Items(), QStringList({"a", "B", "c", "d", "E"}));
    }

    void newOrderIsWrittenAtShutDown() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {}, {}, {}, ABCDE}));
        b.page(6);
        TListBox* list = b.w->LB5;
        QVERIFY(b.drag(list, b.at(list, 1), b.at(list, 3)));
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("SEVENTH.KLD")), QByteArray("A\r\nC\r\nD\r\nB\r\nE\r\n"));
    }
};

CORKWISE_TEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
