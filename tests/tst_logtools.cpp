// The LOG page's tool panel in the real window: Search with its Find Next
// walk and the beep, LineSelect, and the panel dragged by its border with
// mouse events as the window system delivers them. Offsets count every line
// break as two characters.
#include "WindowFixture.h"

#include <QApplication>

namespace {

constexpr int LogPage = 9;

struct Board : BoardFixture {
    // The board with this log, on the LOG page entered by its tab.
    bool start(const QByteArray& log) {
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("EIGHTH.KLD"), log);
        if (!open())
            return false;
        clickTab(LogPage);
        t.player.played.clear();
        return w->PageIndex() == LogPage;
    }
    void clickButton(QWidget* b) { Click(b, b->rect().center()); }
    void search(const QString& typed) {
        clickButton(w->searchmem);
        TypeFindText(w->FindDialog1, typed);
    }
    void findNext() { PressFindNext(w->FindDialog1); }
    void select(int start, int length) {
        w->MEMOLOG->SetSelStart(start);
        w->MEMOLOG->SetSelLength(length);
    }
    QPair<int, int> selection() const { return {w->MEMOLOG->SelStart(), w->MEMOLOG->SelLength()}; }
};

using Selections = QList<QPair<int, int>>;

} // namespace

class TestLogTools : public QObject {
    Q_OBJECT

private slots:
    // Repeated Find Next presses walk through the occurrences from where
    // the selection ends and end with a beep that leaves the selection.
    void findNextWalk_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("caret"); // -1: where entering the page left it; -2: a click on the first line
        QTest::addColumn<QString>("needle");
        QTest::addColumn<Selections>("found"); // then one beep
        QTest::newRow("ABC, letter case counts")
            << QByteArray("ABC abc ABC") << 0 << "ABC" << Selections{{0, 3}, {8, 3}};
        QTest::newRow("abc") << QByteArray("ABC abc ABC") << 0 << "abc" << Selections{{4, 3}};
        QTest::newRow("caret inside an occurrence") << QByteArray("ABC abc ABC") << 1 << "ABC" << Selections{{8, 3}};
        QTest::newRow("right after entering the page") << QByteArray("ABC abc ABC") << -1 << "ABC" << Selections{};
        QTest::newRow("after a click on the first line")
            << QByteArray("x ABC\r\nABC") << -2 << "ABC" << Selections{{2, 3}, {7, 3}};
        QTest::newRow("line breaks count two")
            << QByteArray("one\r\ntwo\nX two") << 0 << "two" << Selections{{5, 3}, {12, 3}};
        QTest::newRow("an empty needle") << QByteArray("ABC") << 0 << "" << Selections{};
        QTest::newRow("no line break in a match") << QByteArray("AB\r\nC") << 0 << "BC" << Selections{};
    }
    void findNextWalk() {
        QFETCH(QByteArray, log);
        QFETCH(int, caret);
        QFETCH(QString, needle);
        QFETCH(Selections, found);
        Board b;
        QVERIFY(b.start(log));
        b.search(needle);
        QCOMPARE(b.t.player.played, QList<int>{1});
        if (caret >= 0)
            b.select(caret, 0);
        if (caret == -2) {
            TMemo* memo = b.w->MEMOLOG;
            Click(memo->viewport(), QPoint(2, memo->fontMetrics().height() / 2));
            QCOMPARE(b.selection(), qMakePair(0, 0));
        }
        const QPair<int, int> before = b.selection();
        for (const auto& s : found) {
            b.findNext();
            QCOMPARE(b.selection(), s);
            QTRY_VERIFY(b.w->MEMOLOG->hasFocus());
        }
        QCOMPARE(b.t.beeps, 0);
        b.findNext();
        QCOMPARE(b.t.beeps, 1);
        QCOMPARE(b.selection(), found.isEmpty() ? before : found.back());
        QVERIFY(b.t.questions.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    // A log far above 65,535 characters is searched to its end.
    void searchesALongLogToItsEnd() {
        QByteArray log;
        for (int i = 0; i < 4000; ++i)
            log += "JAN/05/2024  3:07:09 PM  A LOGGED ITEM NUMBER " + QByteArray::number(i) + "\r\n";
        log += "THE END";
        QVERIFY(log.size() > 200000);
        Board b;
        QVERIFY(b.start(log));
        b.search("END");
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.selection(), qMakePair(int(log.size()) - 3, 3));
        QCOMPARE(b.w->MEMOLOG->SelText(), QStringLiteral("END"));
    }

    // Every change of the log between two presses is searched: a line the
    // board adds and text the user types.
    void searchSeesEveryChange() {
        Board b;
        QVERIFY(b.start("old text"));
        b.search("NEW");
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.t.beeps, 1);
        b.w->AppendLogLine("NEW ITEM");
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.selection().second, 3);
        QCOMPARE(b.w->MEMOLOG->Text().mid(b.selection().first, 3), QStringLiteral("NEW"));
        b.select(3, 0);
        TypeText(b.w->MEMOLOG, "NEW");
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.selection(), qMakePair(3, 3));
        // Deleted again, then brought back by undo.
        b.select(3, 3);
        QTest::keyClick(b.w->MEMOLOG, Qt::Key_Delete);
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.w->MEMOLOG->Text().mid(b.selection().first, 8), QStringLiteral("NEW ITEM"));
        QTest::keyClick(b.w->MEMOLOG, Qt::Key_Z, Qt::ControlModifier);
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.selection(), qMakePair(3, 3));
        b.w->MEMOLOG->SetText("all\r\nNEW");
        b.select(0, 0);
        b.findNext();
        QCOMPARE(b.selection(), qMakePair(5, 3));
        QCOMPARE(b.t.beeps, 1);
    }

    // The dialog stays open on other pages: a Find Next there selects the
    // occurrence without an error and without taking the focus.
    void findNextWithTheLogHidden() {
        Board b;
        QVERIFY(b.start("one two"));
        b.search("two");
        b.select(0, 0);
        b.clickTab(0);
        QWidget* focus = b.w->focusWidget();
        b.findNext();
        QVERIFY(b.t.errors.isEmpty());
        QCOMPARE(b.selection(), qMakePair(4, 3));
        QCOMPARE(b.w->focusWidget(), focus);
        QCOMPARE(QApplication::activeWindow(), b.w->FindDialog1->Dialog());
    }

    // LineSelect selects the line holding the selection's start, without
    // its line break.
    void lineSelect_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // "first\r\nsecond\r\nthird line\r\n\r\nlast": lines start at 0, 7, 15, 27, 29.
        QTest::newRow("caret on the third line") << 19 << 0 << 15 << 10;
        QTest::newRow("caret at a line's start") << 15 << 0 << 15 << 10;
        QTest::newRow("caret at a line's end") << 25 << 0 << 15 << 10;
        QTest::newRow("from the second line into the fourth") << 9 << 18 << 7 << 6;
        QTest::newRow("an empty line") << 27 << 0 << 27 << 0;
        QTest::newRow("the last line, without a line break") << 31 << 0 << 29 << 4;
    }
    void lineSelect() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        Board b;
        QVERIFY(b.start("first\r\nsecond\r\nthird line\r\n\r\nlast"));
        b.select(start, length);
        b.clickButton(b.w->linesel);
        QCOMPARE(b.selection(), qMakePair(selStart, selLength));
        QCOMPARE(b.t.player.played, QList<int>{1});
        QCOMPARE(b.w->MEMOLOG->Text(), QStringLiteral("first\r\nsecond\r\nthird line\r\n\r\nlast"));
    }

    // After a final line break the caret stands on an empty last line.
    void lineSelectAfterTheLastLineBreak() {
        Board b;
        QVERIFY(b.start("one\r\ntwo\r\n"));
        QCOMPARE(b.selection(), qMakePair(10, 0)); // entering the page put the caret at the end
        b.clickButton(b.w->linesel);
        QCOMPARE(b.selection(), qMakePair(10, 0));
        QVERIFY(b.t.errors.isEmpty());
    }

    // The panel follows the mouse from a press on its border until the
    // release, stays inside the page, and keeps its place across pages.
    void panelDraggedByItsBorder_data() {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("expected"); // from its place (664, 160); x -1: at the right edge
        QTest::newRow("left and down") << QPoint(-300, 120) << QPoint(364, 280);
        QTest::newRow("past the right edge") << QPoint(300, 0) << QPoint(-1, 160);
        QTest::newRow("past the top") << QPoint(0, -400) << QPoint(664, 0);
    }
    void panelDraggedByItsBorder() {
        QFETCH(QPoint, by);
        QFETCH(QPoint, expected);
        Board b;
        QVERIFY(b.start(""));
        TNewPanel* panel = b.w->moveme;
        QCOMPARE(panel->pos(), QPoint(664, 160));
        if (expected.x() < 0)
            expected.setX(panel->parentWidget()->width() - panel->width());
        QWindow* window = WindowOf(panel);
        const QPoint border = InWindow(panel, QPoint(4, 4));
        QTest::mousePress(window, Qt::LeftButton, {}, border);
        const QPoint half = border + by / 2;
        QTest::mouseMove(window, half);
        QTest::mouseMove(window, border + by);
        QTest::mouseRelease(window, Qt::LeftButton, {}, border + by);
        QCOMPARE(panel->pos(), expected);
        // Moves after the release leave it there.
        QTest::mouseMove(window, border);
        QCOMPARE(panel->pos(), expected);

        b.clickTab(0);
        b.clickTab(LogPage);
        QCOMPARE(panel->pos(), expected);
        QVERIFY(b.t.errors.isEmpty());

        // The next run starts with the panel at its first place.
        b.t.destroy();
        b.w = b.t.start();
        QCOMPARE(b.w->moveme->pos(), QPoint(664, 160));
    }

    // A press on the SEARCH/EDIT page's button panel moves nothing.
    void pressOnTheSearchPanelMovesNothing() {
        Board b;
        QVERIFY(b.start(""));
        b.clickTab(8);
        TNewPanel* panel = b.w->NewPanel8;
        const QPoint place = panel->pos();
        QWindow* window = WindowOf(panel);
        const QPoint border = InWindow(panel, QPoint(3, 3));
        QTest::mousePress(window, Qt::LeftButton, {}, border);
        QTest::mouseMove(window, border + QPoint(50, -40));
        QTest::mouseRelease(window, Qt::LeftButton, {}, border + QPoint(50, -40));
        QCOMPARE(panel->pos(), place);
        QCOMPARE(b.w->moveme->pos(), QPoint(664, 160));
    }
};

CORKWISE_TEST_MAIN(TestLogTools)
#include "tst_logtools.moc"
