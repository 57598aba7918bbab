// The stand-ins for the window's bought-in controls: the marquee, the font
// picker, the link label, the captioned shapes, the banner, the frames, the
// calendar, and the font mapping.
#include "TestMain.h"

#include "platform/packs/TLMDFontComboBox.h"
#include "platform/packs/TLMDScrollText.h"
#include "platform/packs/TLMDShapeControl.h"
#include "platform/packs/TPJHotLabel.h"
#include "platform/packs/TjvShape.h"
#include "platform/packs/TktMultiBevel.h"
#include "platform/services/Fonts.h"
#include "platform/services/Hints.h"
#include "platform/services/SystemColors.h"
#include "platform/standard/TMonthCalendar.h"
#include "platform/standard/TShape.h"
#include "window/BoardColors.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Painting is asked for with DrawChildren and without DrawWindowBackground, so pixels the widget
// does not paint itself stay transparent; shapeOutline reads that as "outside the shape". The
// widget need not be shown. render() sends a real paint event, so an installed event filter sees
// this painting too.
QImage Render(QWidget& w) {
    QImage img(w.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn over it.
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Compares channel by channel: (128, 0, 0) and (150, 10, 0) are near at 24, since the largest
// difference is 22. Alpha is ignored, so a fully transparent pixel counts as near black; callers
// looking for dark colours have to test alpha themselves.
bool Near(QColor a, QColor b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixels of one colour: how many, their mean, their spread and how x
// and y vary together (negative: rising to the right on the screen).
struct Blob {
    int count = 0;
    double meanX = 0, meanY = 0;
    // With nothing found, FindColour leaves top at the image height and bottom at -1, and the
    // means at 0. Check count before relying on the other fields.
    int top = 0, bottom = -1;
    double covXY = 0;
};

// Gathers sums in one pass over the image and turns them into means and covariance at the end.
// Rows and columns are image pixels, which match the widget's own coordinates when the image comes
// from Render.
Blob FindColour(const QImage& img, QColor colour, int tolerance = 40) {
    Blob b;
    b.top = img.height();
    double sx = 0, sy = 0, sxy = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Mostly transparent pixels are left out first: cleared ones read as black and would
            // otherwise be counted as black text.
            if (c.alpha() < 200 || !Near(c, colour, tolerance))
                continue;
            ++b.count;
            sx += x;
            sy += y;
            sxy += double(x) * y;
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    // Guards the divisions when no pixel matched.
    if (b.count > 0) {
        b.meanX = sx / b.count;
        b.meanY = sy / b.count;
        // Covariance as the mean of x*y less the product of the means. The pixels (0, 2), (1, 1),
        // (2, 0) rise to the right: the mean of x*y is 1/3, both means are 1, so the result is
        // -2/3.
        b.covXY = sxy / b.count - b.meanX * b.meanY;
    }
    return b;
}

// A diamond of the cover's size, its caption in yellow in the cover's face.
void MakeDiamond(TLMDShapeControl& s, TColor brush, const QString& caption, int angle) {
    s.resize(153, 121);
    QFont f(QStringLiteral("Arial Black"));
    // A size in pixels, not points, keeps the glyphs the same size whatever the screen's
    // resolution.
    f.setPixelSize(11);
    s.setFont(f);
    s.SetShape(TLMDShapeControl::stDiamond);
    s.SetBrushColor(brush);
    s.SetFontColor(platform::clYellow);
    s.SetCaption(caption);
    s.SetCaptionAngle(angle);
}

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase before the others. A
// slot named like another with _data added supplies its rows: the test function runs once per row
// and picks up the values with QFETCH by column name.
class PackControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void marqueeSequence_data();
    void marqueeSequence();
    void marqueeMovesInItsDirection_data();
    void marqueeMovesInItsDirection();
    void marqueeTimerOnlyWhileScrollingAndShown();
    void marqueeLineEdits();
    void marqueeStepRepaintsOnlyTheBandItMoved();
    void marqueeTimerSleepsOnlyOverStepsThatShowNothingNew_data();
    void marqueeTimerSleepsOnlyOverStepsThatShowNothingNew();
    void marqueeLineSetWhileTheTimerSleepsShowsAtOnce();

    void fontPickerListsScalableFamiliesSorted();
    void fontPickerRaisesChangeOnlyForTheUser();

    void hotLabelOpens_data();
    void hotLabelOpens();
    void hotLabelHighlightsWhileHovered();

    void shapeCaptionIsTurned_data();
    void shapeCaptionIsTurned();
    void shapeOutline_data();
    void shapeOutline();
    void shapeGradientStrip();
    void shapeCaptionTurnIsRotate();
    void shapePaintsTheSameKeptOrNot_data();
    void shapePaintsTheSameKeptOrNot();

    void bannerGradient_data();
    void bannerGradient();
    void bevelRings_data();
    void bevelRings();

    void calendarDoubleClick();
    void calendarColours();
    void shapeMouseUp();

    void fontSubstitutes_data();
    void fontSubstitutes();
    void heavyFaceIsDrawnHeavy();
    void hintPause();

private:
    // Messages received by the error sink that initTestCase installs. The list lives across tests,
    // so a test that counts messages clears it first, as hotLabelOpens does.
    QStringList errors_;
};

// Runs once before the tests. The substitutes have to be in place before fonts such as Arial Black
// are asked for, or the marquee, shape and font tests would measure other faces. The sink captures
// this, so it may be called only while the test object exists.
void PackControlsTest::initTestCase() {
    platform::InstallFontSubstitutes();
    platform::SetErrorSink([this](const QString& text) { errors_.append(text); });
}

// ---- marquee --------------------------------------------------------------

void PackControlsTest::marqueeSequence_data() {
    QTest::addColumn<bool>("loopReverse");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("returning");

    // Down in 70 steps, back up in 70, then the next line; three lines.
    QTest::newRow("first step down") << true << 1 << 1 << 0 << false;
    // Returning is already true at the turning point itself, before the first step back.
    QTest::newRow("at the bottom") << true << 70 << 70 << 0 << true;
    QTest::newRow("first step back") << true << 71 << 69 << 0 << true;
    QTest::newRow("almost back") << true << 139 << 1 << 0 << true;
    QTest::newRow("second line enters") << true << 140 << 0 << 1 << false;
    QTest::newRow("second line down") << true << 145 << 5 << 1 << false;
    QTest::newRow("third line enters") << true << 280 << 0 << 2 << false;
    QTest::newRow("first line again") << true << 420 << 0 << 0 << false;
    // Without the way back a line passes once, then the next one enters.
    QTest::newRow("one way: at the bottom") << false << 70 << 70 << 0 << false;
    // One way, a line takes 71 steps, one more than its positions of travel: 70 to reach the
    // bottom, and one that puts the next line at 0.
    QTest::newRow("one way: next line") << false << 71 << 0 << 1 << false;
}

// Steps the marquee by hand, without showing it or starting its timer, so the outcome does not
// depend on time. The middle line is empty on purpose: it must take its full share of steps like
// the others.
void PackControlsTest::marqueeSequence() {
    QFETCH(bool, loopReverse);
    QFETCH(int, steps);
    QFETCH(int, position);
    QFETCH(int, line);
    QFETCH(bool, returning);

    TLMDScrollText m;
    m.SetLines({QStringLiteral("CORKWISE"), QString(), QStringLiteral("MARQUEE")});
    m.SetSteps(70);
    m.SetLoopReverse(loopReverse);
    int previous = m.Position();
    for (int i = 0; i < steps; ++i) {
        m.Step();
        // Every step moves by one, except where a new line enters.
        const int moved = std::abs(m.Position() - previous);
        // One way, the position drops from 70 to 0 when a line enters; that jump is the case the
        // second condition lets through.
        QVERIFY2(moved == 1 || m.Position() == 0, qPrintable(QString::number(i)));
        QVERIFY(m.Position() >= 0 && m.Position() <= 70);
        previous = m.Position();
    }
    QCOMPARE(m.Position(), position);
    QCOMPARE(m.CurrentLine(), line);
    QCOMPARE(m.Returning(), returning);
}

void PackControlsTest::marqueeMovesInItsDirection_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("sign"); // of the text's movement along y
    QTest::newRow("top to bottom") << int(TLMDScrollText::sdTopToBottom) << 1;
    QTest::newRow("bottom to top") << int(TLMDScrollText::sdBottomToTop) << -1;
}

// Follows the mean row of the black pixels at several positions. Multiplying the movement by sign
// lets one check serve both directions: upward movement gives a negative difference, and times -1
// it becomes positive.
void PackControlsTest::marqueeMovesInItsDirection() {
    QFETCH(int, direction);
    QFETCH(int, sign);

    TLMDScrollText m;
    m.resize(400, 60);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    m.setFont(f);
    m.SetColor(platform::clWhite);
    m.SetFontColor(platform::clBlack);
    m.SetDirection(direction);
    m.SetLines({QStringLiteral("MARQUEE")});
    m.SetSteps(70);

    QCOMPARE(FindColour(Render(m), Qt::black).count, 0); // outside at the start
    double lastY = -1;
    // Positions around the middle of the 70 steps, where enough of the text has to be visible for
    // its mean row to mean something.
    for (int target : {25, 35, 45}) {
        while (m.Position() < target)
            m.Step();
        const Blob text = FindColour(Render(m), Qt::black);
        QVERIFY2(text.count > 20, qPrintable(QString::number(target)));
        // The first target has nothing to be compared with; -1 marks that no row has been measured
        // yet.
        if (lastY >= 0)
            QVERIFY(sign * (text.meanY - lastY) > 0);
        lastY = text.meanY;
    }
    // On the way back it moves the other way.
    while (!m.Returning())
        m.Step();
    // From the turn at 70 back to 45, then on to 25 below: the same stretch as on the way in,
    // measured in the opposite order.
    while (m.Position() > 45)
        m.Step();
    const double downY = FindColour(Render(m), Qt::black).meanY;
    while (m.Position() > 25)
        m.Step();
    QVERIFY(sign * (FindColour(Render(m), Qt::black).meanY - downY) < 0);
}

// Ticking must hold exactly when scrolling is switched on and the control is visible. The
// conditions are brought about one by one, then withdrawn through the parent, through the control
// itself and through SetScrolling.
void PackControlsTest::marqueeTimerOnlyWhileScrollingAndShown() {
    QWidget cover;
    cover.resize(300, 100);
    auto* m = new TLMDScrollText(&cover);
    m->setGeometry(5, 50, 290, 41);
    m->SetLines({QStringLiteral("CORKWISE")});

    QVERIFY(!m->Ticking()); // neither shown nor scrolling
    m->SetScrolling(true);
    QVERIFY(!m->Ticking()); // not shown yet
    cover.show();
    // Exposure comes later from the window system, so it is waited for. After the later show() and
    // hide() calls Ticking is checked at once, because Qt delivers show and hide events to the
    // children within the call.
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QVERIFY(m->Ticking());
    QTRY_VERIFY(m->Position() > 0); // the timer moves it

    cover.hide(); // the cover lifted
    QVERIFY(!m->Ticking());
    cover.show();
    QVERIFY(m->Ticking());
    m->hide();
    QVERIFY(!m->Ticking());
    m->show();
    QVERIFY(m->Ticking());
    m->SetScrolling(false);
    QVERIFY(!m->Ticking());
    const int stopped = m->Position();
    // Gives a timer left running by mistake the time to move the position.
    QTest::qWait(60);
    QCOMPARE(m->Position(), stopped);
}

// A step repaints the rows the text left and the rows it came to, not the
// whole control: under the cover it moves fifty times a second.
void PackControlsTest::marqueeStepRepaintsOnlyTheBandItMoved() {
    QWidget cover;
    cover.resize(420, 120);
    auto* m = new TLMDScrollText(&cover);
    m->setGeometry(10, 10, 400, 100);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    m->setFont(f);
    m->SetColor(platform::clWhite);
    m->SetFontColor(platform::clBlack);
    m->SetLines({QStringLiteral("MARQUEE")});
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    // Brings the text well into view first, so that both the old and the new rows hold black
    // pixels to find.
    while (m->Position() < 30)
        m->Step();
    // Lets the repaints still pending from showing and from these steps happen now, before the spy
    // is installed; otherwise they would be added to the first step's region.
    QCoreApplication::processEvents();

    // Adds up the regions of the paint events sent to the marquee. It returns false, so the events
    // go on to the control and it still paints. It has no signals or slots, so it needs no
    // Q_OBJECT.
    struct PaintSpy : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } spy;
    m->installEventFilter(&spy);
    for (int i = 0; i < 5; ++i) {
        const Blob before = FindColour(Render(*m), Qt::black);
        // The Render just above painted the whole control and the spy recorded it, so the region
        // is cleared right before the step.
        spy.painted = QRegion();
        m->Step();
        // update() merely posts a repaint; without this the region would still be empty when it is
        // read below.
        QCoreApplication::processEvents();
        const QRect band = spy.painted.boundingRect(); // before rendering for the check paints it all
        const Blob after = FindColour(Render(*m), Qt::black);
        QVERIFY(before.count > 20 && after.count > 20);
        // The band must cover both the old and the new rows: leaving out the old ones would leave
        // remains of the text behind, leaving out the new ones would cut it off.
        QVERIFY2(band.top() <= std::min(before.top, after.top) &&
                     band.bottom() >= std::max(before.bottom, after.bottom),
                 qPrintable(QStringLiteral("step %1").arg(i)));
        // The control is 100 rows high, so a band of 50 or more counts as painting too much.
        QVERIFY2(band.height() < m->height() / 2, qPrintable(QString::number(band.height())));
    }
}

// The timer wakes only for the steps that change the picture; the steps it
// sleeps over must show nothing new, pixel for pixel, over the whole cycle of
// the lines (an empty one among them), both ways and in both kinds of
// direction.
void PackControlsTest::marqueeTimerSleepsOnlyOverStepsThatShowNothingNew_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("loopReverse");
    QTest::newRow("top to bottom and back") << int(TLMDScrollText::sdTopToBottom) << true;
    QTest::newRow("top to bottom") << int(TLMDScrollText::sdTopToBottom) << false;
    QTest::newRow("right to left and back") << int(TLMDScrollText::sdRightToLeft) << true;
}

// Plays the timer's part by hand: it asks StepsToNextChange how long to sleep, makes those steps
// one at a time and renders after each. All but the last must leave the picture unchanged; the
// last is the one the timer would wake for.
void PackControlsTest::marqueeTimerSleepsOnlyOverStepsThatShowNothingNew() {
    QFETCH(int, direction);
    QFETCH(bool, loopReverse);
    // The board's marquee: 41 pixels high, Arial Black of 16 pixels.
    TLMDScrollText m;
    m.resize(300, 41);
    QFont f(QStringLiteral("Arial Black"));
    f.setPixelSize(16);
    m.setFont(f);
    m.SetColor(platform::clWhite);
    m.SetFontColor(platform::clBlack);
    m.SetDirection(direction);
    m.SetLoopReverse(loopReverse);
    m.SetLines({QStringLiteral("CORKWISE Jqgy"), QString(), QStringLiteral("MARQUEE")});

    // Steps until the first line enters again, for three lines. With 70 steps that is 3 * 140 =
    // 420 with the way back and 3 * 71 = 213 without it, which agrees with the rows of
    // marqueeSequence_data.
    const int cycle = 3 * (loopReverse ? 2 * m.Steps() : m.Steps() + 1);
    int steps = 0, wakes = 0, emptyLineWakes = 0, idleWakes = 0;
    QImage shown = Render(m);
    while (steps < cycle) {
        const int sleep = m.StepsToNextChange();
        // A sleep of 0 would keep this loop from advancing.
        QVERIFY(sleep >= 1);
        ++wakes;
        if (m.CurrentLine() == 1)
            ++emptyLineWakes;
        // Starts at 1 and stops short of sleep: a sleep of 4 makes three silent steps here, and
        // the fourth follows below.
        for (int i = 1; i < sleep; ++i) {
            m.Step();
            QVERIFY2(Render(m) == shown, qPrintable(QStringLiteral("step %1").arg(steps + i)));
        }
        // Read before the waking step, so that a new line entering can be told from a wake that
        // changed nothing.
        const int line = m.CurrentLine();
        m.Step();
        steps += sleep;
        const QImage now = Render(m);
        // Where the timer wakes, the picture changes, or the next line
        // enters, or (a few times a line) the margin kept for what a glyph
        // may draw outside its box reaches the inside of the bevel.
        if (now == shown && m.CurrentLine() == line)
            ++idleWakes;
        shown = now;
    }
    // The loop ends at or beyond the cycle; equality shows that the last sleep did not run past
    // the point where the first line enters again.
    QCOMPARE(steps, cycle);
    // The line numbered 1 is the empty one. Its single wake is counted as it enters, and the sleep
    // returned there reaches to the next line.
    QCOMPARE(emptyLineWakes, 1); // the empty line is slept over at once
    // Fewer than one wake in ten may be idle. Multiplying instead of dividing keeps the comparison
    // exact in integers.
    QVERIFY2(idleWakes * 10 < wakes, qPrintable(QStringLiteral("%1 of %2").arg(idleWakes).arg(wakes)));
    // The sleeping has to be worthwhile: of 420 steps fewer than 315 may wake the timer, of 213
    // fewer than 159.
    QVERIFY2(wakes < cycle * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(wakes).arg(cycle)));
}

// A line set while the timer sleeps over an empty one stands where the steps
// made so far put it, and the timer wakes for its next step.
void PackControlsTest::marqueeLineSetWhileTheTimerSleepsShowsAtOnce() {
    QWidget cover;
    cover.resize(420, 60);
    auto* m = new TLMDScrollText(&cover);
    m->setGeometry(10, 10, 400, 41);
    m->SetLines({QString(), QStringLiteral("MARQUEE")});
    m->SetScrolling(true);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    // Both the way in and the way back show nothing, hence twice the number of steps.
    QCOMPARE(m->StepsToNextChange(), 2 * m->Steps()); // all of the empty line
    QTest::qWait(300);
    QCOMPARE(m->Position(), 0); // asleep
    m->SetLine(0, QStringLiteral("CORKWISE"));
    // After 300 ms at least five steps must be due, which holds for a step period of up to 60 ms.
    // The line index must still be 0: the text joins the pass under way and does not start a new
    // one.
    QVERIFY2(m->Position() >= 5 && m->CurrentLine() == 0, qPrintable(QString::number(m->Position())));
    QVERIFY(m->Ticking());
    // The sleep is now measured for a visible text; a value near the empty line's would leave the
    // new text standing still.
    QVERIFY(m->StepsToNextChange() < 5);
}

void PackControlsTest::marqueeLineEdits() {
    TLMDScrollText m;
    // Set by name to prove that Lines is a declared property. For an unknown name setProperty
    // would just attach a dynamic property, and Line(0) below would stay empty.
    m.setProperty("Lines", QStringList{QStringLiteral("CORKWISE"), QString(), QString()});
    QCOMPARE(m.Line(0), QStringLiteral("CORKWISE"));
    m.SetLine(2, QStringLiteral("REMINDER"));
    QCOMPARE(m.Lines(), (QStringList{QStringLiteral("CORKWISE"), QString(), QStringLiteral("REMINDER")}));
    // Reading past the end gives an empty string and does not lengthen the list: the list compared
    // above has three lines, and index 7 lies beyond it.
    QCOMPARE(m.Line(7), QString());
    // Writing past the end lengthens the list: index 4 on three lines makes five, with the skipped
    // index 3 left empty. A negative index changes nothing.
    m.SetLine(4, QStringLiteral("X"));
    QCOMPARE(m.Lines().size(), 5);
    QCOMPARE(m.Line(3), QString());
    m.SetLine(-1, QStringLiteral("ignored"));
    QCOMPARE(m.Lines().size(), 5);
}

// ---- font picker ----------------------------------------------------------

void PackControlsTest::fontPickerListsScalableFamiliesSorted() {
    TLMDFontComboBox picker;
    QVERIFY(picker.count() > 0);
    QStringList families;
    for (int i = 0; i < picker.count(); ++i)
        families << picker.itemText(i);
    for (const QString& family : families) {
        QVERIFY2(QFontDatabase::isSmoothlyScalable(family), qPrintable(family));
        QVERIFY2(!QFontDatabase::isBitmapScalable(family), qPrintable(family));
    }
    // Strictly less, ignoring case, so besides the order this rules out a family listed twice or
    // two entries that differ only in case.
    for (int i = 1; i < families.size(); ++i)
        QVERIFY2(families[i - 1].compare(families[i], Qt::CaseInsensitive) < 0,
                 qPrintable(families[i - 1] + " / " + families[i]));
    QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
    // Nothing is shown until the user picks.
    QCOMPARE(picker.currentIndex(), -1);
    QCOMPARE(picker.SelectedFontName(), QString());
}

// OnChange has to follow the user's picks and stay silent when the program sets the selection;
// otherwise code that fills in the picker would set off its own change handler.
void PackControlsTest::fontPickerRaisesChangeOnlyForTheUser() {
    TLMDFontComboBox picker;
    picker.resize(241, 30);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy changes(&picker, &TLMDFontComboBox::OnChange);

    picker.setCurrentIndex(1);
    picker.setCurrentText(picker.itemText(0));
    QCOMPARE(changes.count(), 0);

    // The keyboard on the closed picker.
    picker.setFocus();
    // Down changes the selection of a closed combo box without opening the list, so one key press
    // must give one signal.
    QTest::keyClick(&picker, Qt::Key_Down);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(picker.SelectedFontName(), picker.itemText(picker.currentIndex()));

    // A click in the open list.
    const int target = picker.count() - 1;
    picker.showPopup();
    QAbstractItemView* list = picker.view();
    // The list may take a moment to appear, so its visibility is polled; a click sent earlier
    // would not reach an item.
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = list->model()->index(target, 0);
    // The last family may lie below the visible part of the list. It has to be scrolled into view
    // first, or its rectangle would lie outside the viewport and the click would miss.
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(changes.count(), 2);
    QCOMPARE(picker.SelectedFontName(), picker.itemText(target));
}

// ---- link label -----------------------------------------------------------

void PackControlsTest::hotLabelOpens_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("openerSucceeds");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<QString>("expectedUrl"); // empty: the opener is not asked
    QTest::addColumn<bool>("reported");

    const QPoint inside(20, 10);
    QTest::newRow("opens its address") << "http://www.example.com/board"
                                       << "www.example.com" << true << inside << "http://www.example.com/board"
                                       << false;
    QTest::newRow("failure is reported") << "http://www.example.com/board"
                                         << "www.example.com" << false << inside << "http://www.example.com/board"
                                         << true;
    QTest::newRow("caption when no address")
        << ""
        << "www.example.com" << true << inside << "http://www.example.com" << false;
    QTest::newRow("released outside") << "http://www.example.com/board"
                                      << "www.example.com" << true << QPoint(-30, 10) << "" << false;
}

// Presses inside the label and releases at the row's point, in the label's coordinates. The opener
// is replaced by a function that records the address and returns the row's result, so no browser
// is started and a failure can be produced at will.
void PackControlsTest::hotLabelOpens() {
    QFETCH(QString, url);
    QFETCH(QString, caption);
    QFETCH(bool, openerSucceeds);
    QFETCH(QPoint, releaseAt);
    QFETCH(QString, expectedUrl);
    QFETCH(bool, reported);

    QWidget page;
    page.resize(400, 100);
    auto* label = new TPJHotLabel(&page);
    label->setGeometry(50, 20, 300, 40);
    label->SetCaption(caption);
    label->SetURL(url);
    QList<QUrl> asked;
    label->SetUrlOpener([&](const QUrl& u) {
        asked.append(u);
        return openerSucceeds;
    });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Drops messages left by earlier tests or raised while the page was shown, so the count below
    // belongs to the click.
    errors_.clear();

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 10));
    // The label stands at x = 50 in the page, so the release at -30 falls on the page at x = 20:
    // outside the label, though still inside the window. Such a release must cancel the opening.
    QTest::mouseRelease(label, Qt::LeftButton, {}, releaseAt);

    if (expectedUrl.isEmpty()) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first(), QUrl(expectedUrl));
    }
    QCOMPARE(errors_.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY2(errors_.first().contains(url) && errors_.first().contains("could not be opened"),
                 qPrintable(errors_.first()));
}

// The label is not shown and the pointer is not moved: sendEvent delivers enter and leave
// directly, and the handlers have run when it returns. Leaving must restore the label's own font
// colour.
void PackControlsTest::hotLabelHighlightsWhileHovered() {
    TPJHotLabel label;
    label.SetFontColor(platform::clBlack);
    label.SetHighlightColor(platform::clOlive);
    label.SetCaption(QStringLiteral("www.example.com"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&label, &enter);
    QCOMPARE(label.palette().color(QPalette::WindowText), platform::ColorToRGB(platform::clOlive));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.palette().color(QPalette::WindowText), platform::ColorToRGB(platform::clBlack));
}

// ---- captioned shapes -----------------------------------------------------

void PackControlsTest::shapeCaptionIsTurned_data() {
    QTest::addColumn<int>("angle");
    QTest::newRow("level") << 0;
    QTest::newRow("turned up 50 degrees") << 50;
    QTest::newRow("turned down 50 degrees") << -50;
}

// Finds the yellow caption and judges its turn from two measures: the rows it spans and the sign
// of the covariance of x and y. The tolerance of 60 takes in pixels that antialiasing has blended
// with the maroon.
void PackControlsTest::shapeCaptionIsTurned() {
    QFETCH(int, angle);

    TLMDShapeControl diamond;
    MakeDiamond(diamond, platform::clMaroon, QStringLiteral("Appointments"), angle);

    const Blob text = FindColour(Render(diamond), Qt::yellow, 60);
    QVERIFY(text.count > 30);
    // Centred.
    QVERIFY(std::abs(text.meanX - 153 / 2.0) < 10);
    QVERIFY(std::abs(text.meanY - 121 / 2.0) < 10);
    const int lineHeight = QFontMetrics(diamond.font()).height();
    const int extent = text.bottom - text.top + 1;
    if (angle == 0) {
        // A level caption must fit in one line's height, which also shows that it was not broken
        // into two lines.
        QVERIFY(extent <= lineHeight);
    } else {
        // Turned by 50 degrees, a text rises by about 0.77 of its length: 80 pixels of text would
        // span some 61 rows, far more than its line height.
        QVERIFY2(extent > 2 * lineHeight, qPrintable(QString::number(extent)));
        // Counter-clockwise: rising to the right, where screen y grows down.
        QVERIFY(angle > 0 ? text.covXY < 0 : text.covXY > 0);
    }
}

void PackControlsTest::shapeOutline_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("diamond") << int(TLMDShapeControl::stDiamond) << false;
    QTest::newRow("diamond with shadow") << int(TLMDShapeControl::stDiamond) << true;
    QTest::newRow("rectangle") << int(TLMDShapeControl::stRectangle) << false;
}

void PackControlsTest::shapeOutline() {
    QFETCH(int, shape);
    QFETCH(bool, shadow);

    TLMDShapeControl s;
    s.resize(153, 121);
    s.SetShape(shape);
    s.SetBrushColor(platform::clNavy);
    s.SetShadowVisible(shadow);
    s.SetShadowColor(platform::clGray);
    const QImage img = Render(s);
    const QColor navy = platform::ColorToRGB(platform::clNavy);
    QVERIFY(Near(img.pixelColor(76, 60), navy));
    // Row 60 is the diamond's widest, so its body reaches almost to the left edge and x = 20 is
    // well inside. For the rectangle the point is inside as well.
    QVERIFY(Near(img.pixelColor(20, 60), navy));
    const bool diamond = shape == TLMDShapeControl::stDiamond;
    // A diamond leaves the corners to what lies behind it.
    QCOMPARE(img.pixelColor(3, 3).alpha() == 0, diamond);
    if (shadow) {
        // The shadow shows beyond the lower right edge of the diamond.
        const Blob grey = FindColour(img, platform::ColorToRGB(platform::clGray), 10);
        QVERIFY(grey.count > 50);
        // Comparing the mean with the centre (76, 60) shows the side on which the shadow falls; an
        // even grey rim would have its mean near the centre.
        QVERIFY(grey.meanX > 76 && grey.meanY > 60);
    } else {
        QCOMPARE(FindColour(img, platform::ColorToRGB(platform::clGray), 10).count, 0);
    }
}

// Samples three points of the 225 by 30 strip: its centre, a point two pixels from the left end on
// the middle row, and a corner. The corner lies outside the inscribed ellipse and must show the
// brush's back colour.
void PackControlsTest::shapeGradientStrip() {
    // The cover's strip: maroon in the middle turning olive towards the rim.
    TLMDShapeControl strip;
    strip.resize(225, 30);
    strip.SetBrushColor(platform::clMaroon);
    strip.SetBrushBackColor(MainColor);
    strip.SetGradientEllipse(true);
    strip.SetGradientEndColor(platform::clOlive);
    const QImage img = Render(strip);
    QVERIFY(Near(img.pixelColor(112, 15), platform::ColorToRGB(platform::clMaroon), 12));
    // The wider tolerance allows for some maroon still being mixed in two pixels short of the rim.
    QVERIFY(Near(img.pixelColor(2, 15), platform::ColorToRGB(platform::clOlive), 30));
    QVERIFY(Near(img.pixelColor(0, 0), platform::ColorToRGB(MainColor), 12));
}

// CaptionTurn counts counter-clockwise, while QTransform::rotate turns clockwise on a screen whose
// y grows down, hence the minus sign.
void PackControlsTest::shapeCaptionTurnIsRotate() {
    // Every whole-degree turn, to the last bit of each entry.
    for (int degrees = -359; degrees <= 359; ++degrees) {
        const QTransform turn = TLMDShapeControl::CaptionTurn(degrees);
        const QTransform rotate = QTransform().rotate(-degrees);
        const double ours[] = {turn.m11(), turn.m12(), turn.m21(), turn.m22(), turn.dx(), turn.dy()};
        const double qts[] = {rotate.m11(), rotate.m12(), rotate.m21(), rotate.m22(), rotate.dx(), rotate.dy()};
        // Compares bytes, not values: == would take 0.0 and -0.0 as equal, and a tolerance would
        // hide a last-bit difference. Either could let the drawn caption differ from one turned by
        // Qt.
        QVERIFY2(std::memcmp(ours, qts, sizeof ours) == 0, qPrintable(QString::number(degrees)));
        // Qt's painting chooses its path by the transform's type, so an equal matrix classed
        // differently might still be drawn differently.
        QCOMPARE(turn.type(), rotate.type());
    }
}

namespace {
// The cover's shadowed diamond.
void MakeShadowedDiamond(TLMDShapeControl& s) {
    MakeDiamond(s, platform::clNavy, QStringLiteral("Locations"), 50);
    s.SetShadowVisible(true);
}

using ShapeChange = std::function<void(TLMDShapeControl&)>;
} // namespace

// Crosses three states with seven changes into 21 rows. A change touches nothing but the shape it
// is given, so it can be applied again to the comparison shape.
void PackControlsTest::shapePaintsTheSameKeptOrNot_data() {
    QTest::addColumn<QString>("state"); // while first painted, then changed
    QTest::addColumn<ShapeChange>("change");
    const ShapeChange none = [](TLMDShapeControl&) {};
    // A relative move: the shape goes from (40, 30) to (65, 20). The comparison shape starts
    // elsewhere, so the test afterwards gives it the first shape's position.
    const ShapeChange move = [](TLMDShapeControl& s) { s.move(s.pos() + QPoint(25, -10)); };
    const ShapeChange caption = [](TLMDShapeControl& s) { s.SetCaption(QStringLiteral("Appointments")); };
    const ShapeChange colour = [](TLMDShapeControl& s) { s.SetBrushColor(platform::clMaroon); };
    const ShapeChange size = [](TLMDShapeControl& s) { s.resize(120, 90); };
    const ShapeChange font = [](TLMDShapeControl& s) {
        QFont f = s.font();
        f.setPixelSize(14);
        s.setFont(f);
    };
    const ShapeChange angle = [](TLMDShapeControl& s) { s.SetCaptionAngle(-30); };
    for (const char* state : {"at rest", "moving", "come to rest"}) {
        const QString name = QString::fromLatin1(state) + QStringLiteral(", ");
        QTest::newRow(qPrintable(name + "repainted")) << state << none;
        QTest::newRow(qPrintable(name + "moved")) << state << move;
        QTest::newRow(qPrintable(name + "new caption")) << state << caption;
        QTest::newRow(qPrintable(name + "new colour")) << state << colour;
        QTest::newRow(qPrintable(name + "resized")) << state << size;
        QTest::newRow(qPrintable(name + "new font")) << state << font;
        QTest::newRow(qPrintable(name + "turned")) << state << angle;
    }
}

// A moving shape keeps its picture between paints. The test paints it once, changes it and
// compares the result with a shape that was set up that way from the start; a kept picture that
// outlived the change would show as a difference.
void PackControlsTest::shapePaintsTheSameKeptOrNot() {
    QFETCH(QString, state);
    QFETCH(ShapeChange, change);

    QWidget board;
    board.resize(400, 300);
    auto* shape = new TLMDShapeControl(&board);
    MakeShadowedDiamond(*shape);
    shape->move(40, 30);
    // Both "moving" and "come to rest" begin in motion, so both hold a picture before they part
    // ways below.
    shape->SetMoving(state != "at rest");
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // repaint() paints before it returns, so whether a picture is held can be asked straight away;
    // update() would merely post the painting.
    shape->repaint();
    // Kept only while moving.
    QCOMPARE(shape->HoldsPicture(), shape->Moving());
    if (state == "come to rest") {
        shape->SetMoving(false);
        // The picture must go as soon as the shape stops, without waiting for the next paint.
        QVERIFY(!shape->HoldsPicture());
    }
    change(*shape);
    // What the board shows where the shape is, and the shape on its own.
    const QImage shown = board.grab(shape->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = Render(*shape);
    // After the change a moving shape must hold a picture again, and one at rest must still have
    // none.
    QCOMPARE(shape->HoldsPicture(), shape->Moving());

    // A shape given the same from the start, painted on the same board.
    QWidget fresh;
    // The same size as the first board, so that both shapes lie on the same background.
    fresh.resize(board.size());
    auto* same = new TLMDShapeControl(&fresh);
    MakeShadowedDiamond(*same);
    change(*same);
    // Placed after the change, because a change that moves the shape would otherwise leave it
    // somewhere else than the first one.
    same->move(shape->pos());
    QCOMPARE(Render(*same), own);
    QCOMPARE(fresh.grab(same->geometry()).toImage().convertToFormat(QImage::Format_RGB32), shown);
}

// ---- banner and frames ----------------------------------------------------

void PackControlsTest::bannerGradient_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("brushAt");
    QTest::addColumn<QPoint>("gradientAt");
    QTest::newRow("horizontal") << int(TjvShape::jgdHorizontal) << QPoint(3, 31) << QPoint(1062, 31);
    QTest::newRow("vertical") << int(TjvShape::jgdVertical) << QPoint(533, 3) << QPoint(533, 58);
    QTest::newRow("duo, left edge") << int(TjvShape::jgdDuo) << QPoint(3, 31) << QPoint(533, 31);
    QTest::newRow("duo, right edge") << int(TjvShape::jgdDuo) << QPoint(1062, 31) << QPoint(533, 31);
}

void PackControlsTest::bannerGradient() {
    QFETCH(int, direction);
    QFETCH(QPoint, brushAt);
    QFETCH(QPoint, gradientAt);

    TjvShape jv;
    jv.resize(1066, 62);
    // Set by name to prove that these are declared properties; with a misspelt name setProperty
    // would change nothing in the painting, and the colour checks would fail.
    jv.setProperty("BrushColor", platform::clBlack);
    jv.setProperty("GradientColor", MainColor);
    jv.setProperty("Gradient", true);
    jv.setProperty("FillDirection", direction);
    jv.setProperty("PenColor", platform::clRed);
    jv.setProperty("PenWidth", 2);
    const QImage img = Render(jv);
    QVERIFY(Near(img.pixelColor(brushAt), Qt::black, 20));
    QVERIFY(Near(img.pixelColor(gradientAt), platform::ColorToRGB(MainColor), 20));
    // Two outermost corner pixels and two points on the frame's second pixel: column 1, and row 60
    // of 62. The tolerance of 0 demands pure red, with no gradient blended in.
    for (QPoint frame : {QPoint(0, 0), QPoint(1, 30), QPoint(1065, 61), QPoint(500, 60)})
        QVERIFY(Near(img.pixelColor(frame), Qt::red, 0));
}

// The colours expected on the upper left and the lower right sides. Raised and lowered swap the
// same two colours; without an inner bevel the rings must show the face colour.
void PackControlsTest::bevelRings_data() {
    QTest::addColumn<int>("inner");
    QTest::addColumn<QColor>("topLeft");     // of the inner bevel
    QTest::addColumn<QColor>("bottomRight"); // of the inner bevel
    const QColor light = platform::ColorToRGB(platform::RGB(255, 255, 64));
    const QColor dark = platform::ColorToRGB(platform::RGB(191, 191, 0));
    const QColor face = platform::ColorToRGB(MainColor);
    QTest::newRow("raised") << int(TktMultiBevel::bvRaised) << light << dark;
    QTest::newRow("lowered") << int(TktMultiBevel::bvLowered) << dark << light;
    QTest::newRow("none") << int(TktMultiBevel::bvNone) << face << face;
}

void PackControlsTest::bevelRings() {
    QFETCH(int, inner);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);

    TktMultiBevel k;
    k.resize(260, 513);
    k.SetColor(MainColor);
    k.SetHighlightColor(platform::RGB(255, 255, 64));
    k.SetShadowColor(platform::RGB(191, 191, 0));
    k.SetBevelInner(inner);
    k.SetBevelWidth(3);
    k.SetBorderWidth(3);
    const QImage img = Render(k);
    // Face in the middle; the inner bevel's rings lie 4 to 6 pixels in.
    QCOMPARE(img.pixelColor(130, 250), platform::ColorToRGB(MainColor));
    // Walks the three pixels of the bevel's width on the four sides. For d = 4 the right side is
    // at x = 259 - 4 = 255 and the bottom at y = 512 - 4 = 508. The points lie near the middle of
    // the sides, away from the corners where light and dark meet.
    for (int d = 4; d <= 6; ++d) {
        QCOMPARE(img.pixelColor(d, 250), topLeft);
        QCOMPARE(img.pixelColor(130, d), topLeft);
        QCOMPARE(img.pixelColor(259 - d, 250), bottomRight);
        QCOMPARE(img.pixelColor(130, 512 - d), bottomRight);
    }
}

// ---- calendar, plain shape ------------------------------------------------

void PackControlsTest::calendarDoubleClick() {
    TMonthCalendar calendar;
    calendar.SetDate(QDate(2024, 3, 14));
    // The cells' rectangles depend on the size, so the calendar gets its natural one before it is
    // shown and clicked.
    calendar.resize(calendar.sizeHint());
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy clicks(&calendar, &TMonthCalendar::OnDblClick);
    // The view is an inner part found by type, so the pointer is checked before it is used.
    auto* view = calendar.Calendar()->findChild<QAbstractItemView*>();
    QVERIFY(view);

    // A double click as the system delivers it: press and release, then the
    // double click (QTest::mouseDClick alone sends only the last).
    auto doubleClick = [&](QPoint at) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    };

    // The day names' row is no day.
    doubleClick(view->visualRect(view->model()->index(0, 2)).center());
    QCOMPARE(clicks.count(), 0);

    // A day in the month's third week.
    const QModelIndex day = view->model()->index(3, 2);
    doubleClick(view->visualRect(day).center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(calendar.Date().month(), 3);
    // The expected day is read from the model, so the test does not depend on which weekday stands
    // in column 2.
    QCOMPARE(calendar.Date().day(), day.data().toInt());
}

// Gives the parts of the calendar distinct colours and counts their pixels. The filled areas are
// matched closely, within 4; text gets 60, since antialiasing blends its edges with the ground.
void PackControlsTest::calendarColours() {
    TMonthCalendar calendar;
    calendar.SetDate(QDate(2024, 3, 14));
    calendar.setProperty("BackColor", platform::clTeal);
    calendar.setProperty("TextColor", platform::clBlack);
    calendar.setProperty("TitleBackColor", platform::clBlack);
    calendar.setProperty("TitleTextColor", platform::clYellow);
    calendar.setProperty("MonthBackColor", FieldColor);
    // March's 31 days do not fill whole weeks of seven, so days of a neighbouring month are there
    // to be drawn in red.
    calendar.setProperty("TrailingTextColor", platform::clRed);
    calendar.resize(calendar.sizeHint());
    const QImage img = Render(calendar);
    QVERIFY(FindColour(img, platform::ColorToRGB(FieldColor), 4).count > 1000);        // the days
    QVERIFY(FindColour(img, platform::ColorToRGB(platform::clTeal), 4).count > 200);   // the day names' row
    QVERIFY(FindColour(img, platform::ColorToRGB(platform::clYellow), 60).count > 20); // the title
    QVERIFY(FindColour(img, platform::ColorToRGB(platform::clRed), 60).count > 20);    // neighbouring months' days
}

void PackControlsTest::shapeMouseUp() {
    TShape shape;
    shape.resize(200, 30);
    shape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shape));
    QSignalSpy ups(&shape, &TShape::OnMouseUp);
    QTest::mousePress(&shape, Qt::RightButton, Qt::ShiftModifier, QPoint(40, 12));
    // Released one pixel away from the press, so that the arguments show which event they come
    // from: 41 and 13 are the release, 40 and 12 would be the press.
    QTest::mouseRelease(&shape, Qt::RightButton, Qt::ShiftModifier, QPoint(41, 13));
    QCOMPARE(ups.count(), 1);
    const QList<QVariant> args = ups.first();
    QCOMPARE(args.at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(args.at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(args.at(2).toInt(), 41);
    QCOMPARE(args.at(3).toInt(), 13);
}

// ---- fonts ----------------------------------------------------------------

void PackControlsTest::fontSubstitutes_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
    QTest::newRow("Georgia") << "Georgia"
                             << "DejaVu Serif Condensed";
    QTest::newRow("Trebuchet MS") << "Trebuchet MS"
                                  << "DejaVu Sans Condensed";
    QTest::newRow("Arial Black") << "Arial Black"
                                 << "DejaVu Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
}

// A face of the form is drawn as its substitute is: the same face, style and
// widths, as the form draws (no fallback faces) and as a family the user
// picked is (with them), plain, bold and italic. A character the substitute
// lacks comes from another face only where the fallback is wanted.
void PackControlsTest::fontSubstitutes() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    // Fails with a plain message when the family is missing; the later comparisons would otherwise
    // fail in ways that are hard to read.
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family + " is not installed"));
    QCOMPARE(platform::SubstituteFamily(face), family);
    const QString sample = QStringLiteral("Quick brown fox, 0123");
    const QChar rare(0x2603); // held by DejaVu Sans only
    for (QFont::StyleStrategy strategy : {QFont::NoFontMerging, QFont::PreferDefault}) {
        // The two low bits of variant choose the style: 0 plain, 1 bold, 2 italic, 3 bold and
        // italic.
        for (int variant = 0; variant < 4; ++variant) {
            auto make = [&](const QString& name) {
                QFont f(name);
                f.setPixelSize(16);
                f.setBold(variant & 1);
                f.setItalic(variant & 2);
                f.setStyleStrategy(strategy);
                return f;
            };
            const QFont f = make(face);
            const QFont substitute = make(family);
            // QFontInfo tells which font was really matched, while QFont::family() would just
            // repeat the name asked for.
            QCOMPARE(QFontInfo(f).family(), family);
            QCOMPARE(QFontInfo(f).styleName(), QFontInfo(substitute).styleName());
            QCOMPARE(QFontMetrics(f).horizontalAdvance(sample), QFontMetrics(substitute).horizontalAdvance(sample));

            QTextLayout layout(sample + rare, f);
            layout.beginLayout();
            // Glyph runs exist only for text that has been laid out, so at least one line has to
            // be created before they are read.
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            // Text drawn with several faces is split into a run for each, so one run whose font
            // has the character shows that a face able to draw it was used.
            const bool drawn = std::any_of(runs.begin(), runs.end(),
                                           [&](const QGlyphRun& r) { return r.rawFont().supportsCharacter(rare); });
            const bool held = QFontMetrics(substitute).inFont(rare);
            // Arial's substitute lacks the character: with NoFontMerging nothing draws it, with
            // PreferDefault another face does. Where the substitute holds it, as DejaVu Sans does
            // for Arial Black, it is drawn under both strategies.
            QCOMPARE(drawn, held || strategy == QFont::PreferDefault);
        }
    }
}

// Asking for Arial Black by name does not set a weight in the QFont, so the widget's font has to
// be given one. The check covers both the weight asked for and the weight of the font really
// matched.
void PackControlsTest::heavyFaceIsDrawnHeavy() {
    QWidget tab;
    QFont black(QStringLiteral("Arial Black"));
    black.setPixelSize(16);
    black.setItalic(true);
    tab.setFont(black);
    // Qt polishes a widget when it is first shown; this one is not shown, so polishing is asked
    // for here.
    tab.ensurePolished();
    QCOMPARE(tab.font().weight(), QFont::Black);
    // Just Bold is demanded of the matched font, because the substitute family may have nothing
    // heavier.
    QVERIFY(QFontInfo(tab.font()).weight() >= QFont::Bold);
    QVERIFY(tab.font().italic());

    // A later font of the same face is made heavy too; other faces keep theirs.
    QFont plain(QStringLiteral("Arial Black"));
    plain.setPixelSize(19);
    tab.setFont(plain);
    QCOMPARE(tab.font().weight(), QFont::Black);
    QFont arial(QStringLiteral("Arial"));
    tab.setFont(arial);
    // The heavy weight must not stick to the widget once it is given another face.
    QCOMPARE(tab.font().weight(), QFont::Normal);
}

// The style belongs to the application, so the last pause installed here stays in force after the
// test.
void PackControlsTest::hintPause() {
    // The pause is added to the style in use, which keeps drawing.
    auto drawingStyle = [] {
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        return proxy ? proxy->baseStyle()->name() : QApplication::style()->name();
    };
    const QString base = drawingStyle();
    platform::InstallHintPause(10);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 10);
    QCOMPARE(drawingStyle(), base);
    // A second call must replace the first pause, not keep it, and must leave the drawing style as
    // it was.
    platform::InstallHintPause(250);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    QCOMPARE(drawingStyle(), base);
}

CORKWISE_TEST_MAIN(PackControlsTest)
#include "tst_packcontrols.moc"
