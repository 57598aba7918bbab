// The framed panel: rings, fill, caption band and clipping, drawn into an
// image and probed pixel by pixel; repaint requests; mouse signals.
#include "PixelProbe.h"
#include "TestMain.h"

#include "controls/NewPanel.h"
#include "platform/services/Bevel.h"
#include "platform/services/SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>

namespace {

using Ring = QPair<QRgb, QRgb>; // top colour, bottom colour
using Rings = QList<Ring>;

// The four colours differ from one another, so a probed pixel shows which palette role it was
// painted with.
const QColor PalLight(250, 250, 240);
const QColor PalDark(100, 90, 80);
const QColor PalButton(210, 205, 200);
const QColor PalText(10, 20, 30);

// The bounding box of the pixels of colour c inside area.
} // namespace

// Qt Test runs initTestCase() once before the other slots, and each slot with a _data() partner
// once per row of it. The tests build their own panels, so what they share is the application
// palette: a test that changes it has to put it back.
class TestNewPanel : public QObject {
    Q_OBJECT

private slots:
    // Gives the system colours known values for the whole run. All three groups get the same ones,
    // so the expected pixels do not depend on whether a panel counts as active, inactive or
    // disabled when it is drawn.
    void initTestCase() {
        QPalette pal = QApplication::palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Light, PalLight);
            pal.setColor(group, QPalette::Dark, PalDark);
            pal.setColor(group, QPalette::Button, PalButton);
            pal.setColor(group, QPalette::Text, PalText);
        }
        QApplication::setPalette(pal);
    }

    // Each entry of the rings column stands for one ring a single pixel wide, so a bevel of width
    // 3 takes three entries. The number of entries is also how far in the fill begins.
    void rings_data() {
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("bevelWidth");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<bool>("ownColours"); // black, yellow/blue or the defaults
        QTest::addColumn<Rings>("rings");     // from the edge inwards
        QTest::addColumn<QRgb>("fill");

        const QRgb light = PalLight.rgb(), dark = PalDark.rgb(), face = PalButton.rgb();
        const QRgb hl = Rgb(platform::clYellow), sh = Rgb(platform::clBlue), red = Rgb(platform::clRed),
                   black = Rgb(platform::clBlack);
        // A lowered ring is a raised one with its two colours swapped. The border has the panel's
        // own red, the same as the fill, so its pixels alone do not prove it is there; the place
        // of the inner bevel does.
        const Ring raised{hl, sh}, lowered{sh, hl}, border{red, red};
        QTest::newRow("defaults: one raised ring in system colours")
            << int(TNewPanel::bvRaised) << int(TNewPanel::bvNone) << 1 << 0 << false << Rings{{light, dark}} << face;
        // Three raised rings and three lowered ones make six. rings() recognises this row by that
        // count and picks black for it, so another row with own colours must not have six rings as
        // well.
        QTest::newRow("black colours, raised and lowered of width 3: six black rings")
            << int(TNewPanel::bvRaised) << int(TNewPanel::bvLowered) << 3 << 0 << true << Rings(6, Ring{black, black})
            << red;
        QTest::newRow("bvSpace is drawn raised")
            << int(TNewPanel::bvSpace) << int(TNewPanel::bvNone) << 1 << 0 << true << Rings{raised} << red;
        QTest::newRow("bvLowered is drawn sunken")
            << int(TNewPanel::bvLowered) << int(TNewPanel::bvNone) << 2 << 0 << true << Rings{lowered, lowered} << red;
        // Ring 0 is the outer bevel, rings 1 and 2 are the border and ring 3 is the inner bevel.
        // The fill then starts at (4, 4) and measures 177 by 33 in a panel of 185 by 41.
        QTest::newRow("border of 2 moves the inner bevel two pixels in")
            << int(TNewPanel::bvRaised) << int(TNewPanel::bvLowered) << 1 << 2 << true
            << Rings{raised, border, border, lowered} << red;
        QTest::newRow("no outer bevel: the inner one starts at the edge")
            << int(TNewPanel::bvNone) << int(TNewPanel::bvRaised) << 1 << 0 << true << Rings{raised} << red;
        QTest::newRow("no outer bevel, border 2, then the inner bevel")
            << int(TNewPanel::bvNone) << int(TNewPanel::bvRaised) << 2 << 2 << true
            << Rings{border, border, raised, raised} << red;
        // With an empty list the ring loop does not run and the fill check covers the whole image,
        // edge pixels included.
        QTest::newRow("no bevels: fill to the edge")
            << int(TNewPanel::bvNone) << int(TNewPanel::bvNone) << 1 << 0 << true << Rings{} << red;
    }

    // Draws one panel per row, probes ten points on each expected ring and then compares every
    // pixel inside the last ring with the fill. Without own colours the panel keeps its defaults,
    // which resolve to the palette set in initTestCase().
    void rings() {
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(int, bevelWidth);
        QFETCH(int, borderWidth);
        QFETCH(bool, ownColours);
        QFETCH(Rings, rings);
        QFETCH(QRgb, fill);

        TNewPanel panel;
        panel.SetBevelOuter(outer);
        panel.SetBevelInner(inner);
        panel.SetBevelWidth(bevelWidth);
        panel.SetBorderWidth(borderWidth);
        if (ownColours) {
            // Six rings mark the all-black row; the other rows with own colours get yellow and
            // blue, so that a raised ring can be told from a lowered one.
            const bool black = rings.size() == 6;
            panel.SetBevelHighlightColor(black ? platform::clBlack : platform::clYellow);
            panel.SetBevelShadowColor(black ? platform::clBlack : platform::clBlue);
            panel.SetColor(platform::clRed);
        }
        // The panel has not been resized, so this pins the default size, on which mouseSignals()
        // relies too.
        QCOMPARE(panel.size(), QSize(185, 41));
        const QImage img = Render(panel);
        const int W = img.width(), H = img.height();
        for (int i = 0; i < rings.size(); ++i) {
            const auto [top, bottom] = rings.at(i);
            // Ring i lies i pixels in from each edge. For i = 3 in 185 by 41 pixels, l and t are
            // 3, r is 181 and b is 37. The top colour owns just the top-left corner; the other
            // three belong to the bottom colour.
            const int l = i, t = i, r = W - 1 - i, b = H - 1 - i;
            QCOMPARE(img.pixel(l, t), top);     // top-left corner
            QCOMPARE(img.pixel(r - 1, t), top); // top row up to its last pixel
            QCOMPARE(img.pixel(r, t), bottom);  // top-right corner
            QCOMPARE(img.pixel(l, b - 1), top); // left column up to its last pixel
            QCOMPARE(img.pixel(l, b), bottom);  // bottom-left corner
            QCOMPARE(img.pixel(r, b), bottom);  // bottom-right corner
            QCOMPARE(img.pixel(W / 2, t), top);
            QCOMPARE(img.pixel(l, H / 2), top);
            QCOMPARE(img.pixel(W / 2, b), bottom);
            QCOMPARE(img.pixel(r, H / 2), bottom);
        }
        const int n = int(rings.size());
        // Takes n pixels off each side. Checking the whole area rather than samples also catches a
        // ring too many, or one drawn further in than expected.
        const QRect inside(n, n, W - 2 * n, H - 2 * n);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                QCOMPARE(img.pixel(x, y), fill);
    }

    // The same panel is drawn before and after the palette changes, so one that kept the colours
    // of its first paint would fail here.
    void systemColoursFollowThePalette() {
        TNewPanel panel;
        QCOMPARE(Render(panel).pixel(0, 0), PalLight.rgb());
        const QPalette saved = QApplication::palette();
        QPalette pal = saved;
        pal.setColor(QPalette::Light, QColor(1, 2, 3));
        pal.setColor(QPalette::Button, QColor(4, 5, 6));
        QApplication::setPalette(pal);
        const QImage img = Render(panel);
        // The palette goes back before the comparisons, because a failing QCOMPARE returns at once
        // and would leave the changed colours to the tests that follow.
        QApplication::setPalette(saved);
        QCOMPARE(img.pixel(0, 0), qRgb(1, 2, 3));
        QCOMPARE(img.pixel(20, 20), qRgb(4, 5, 6));
    }

    void captionBand_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("bevelWidth");
        QTest::addColumn<int>("inner");
        // A width of 0 marks a row in which just one side edge is known, since the width of a
        // single Block depends on the font.
        QTest::addColumn<QRect>("ink");  // expected (x, y, width, height)
        QTest::addColumn<bool>("exact"); // only the box's rows and the given edge are exact
        QTest::addColumn<int>("height");

        // Forty blocks have to come out wider than the widest band, 183 pixels, or the exact boxes
        // below would not be filled from edge to edge.
        const QString wide = Block.repeated(40);
        // Fill (1, 1, 184, 40), band (1, 14, 184, 27): a caption wider than the
        // band covers it all and is cut at its edges.
        QTest::newRow("wide caption fills the band exactly")
            << int(TNewPanel::taCenter) << wide << 1 << int(TNewPanel::bvNone) << QRect(1, 14, 183, 13) << true << 41;
        QTest::newRow("wide caption, right justified") << int(TNewPanel::taRightJustify) << wide << 1
                                                       << int(TNewPanel::bvNone) << QRect(1, 14, 183, 13) << true << 41;
        // The outer bevel keeps its default and adds three rings, the lowered inner one three
        // more. The fill is then (6, 6, 179, 35), the top of the band (6 + 35 - 13) div 2 = 14,
        // and the ink 179 - 6 = 173 pixels wide.
        QTest::newRow("six rings: band (6, 14, 179, 27)")
            << int(TNewPanel::taLeftJustify) << wide << 3 << int(TNewPanel::bvLowered) << QRect(6, 14, 173, 13) << true
            << 41;
        // A second line would put ink outside the 13 rows from 14 to 26.
        QTest::newRow("a line break shows the first line only")
            << int(TNewPanel::taLeftJustify) << wide + "\n" + wide << 1 << int(TNewPanel::bvNone)
            << QRect(1, 14, 183, 13) << true << 41;
        // (1 + 41 - 13) div 2 = 14: the odd pixel goes below the band.
        QTest::newRow("42 high: band (1, 14, 184, 27)")
            << int(TNewPanel::taCenter) << wide << 1 << int(TNewPanel::bvNone) << QRect(1, 14, 183, 13) << true << 42;
        QTest::newRow("left justified starts at the band's left edge")
            << int(TNewPanel::taLeftJustify) << Block << 1 << int(TNewPanel::bvNone) << QRect(1, 14, 0, 13) << false
            << 41;
        // 184 is the band's right edge, one past its last pixel, so the last column of ink is
        // expected at 183.
        QTest::newRow("right justified ends at the band's right edge")
            << int(TNewPanel::taRightJustify) << Block << 1 << int(TNewPanel::bvNone) << QRect(184, 14, 0, 13) << false
            << 41;
    }

    // Draws a blue caption on a red panel and measures the box around the blue pixels. The bevels
    // keep their system colours, which are not blue, so they do not count as ink.
    void captionBand() {
        QFETCH(int, alignment);
        QFETCH(QString, caption);
        QFETCH(int, bevelWidth);
        QFETCH(int, inner);
        QFETCH(QRect, ink);
        QFETCH(bool, exact);
        QFETCH(int, height);
        // The expected rows hold for a line height of 13 alone. With 15, for instance, the band
        // would start at (1 + 40 - 15) div 2 = 13 instead of 14, so a system without such a font
        // skips the row instead of failing it.
        const QFont font = FontWithLineHeight(13);
        if (QFontMetrics(font).height() != 13)
            QSKIP("no font with a line height of 13 pixels");

        TNewPanel panel;
        panel.setFont(font);
        panel.SetColor(platform::clRed);
        panel.SetFontColor(platform::clBlue);
        panel.SetBevelWidth(bevelWidth);
        panel.SetBevelInner(inner);
        panel.SetAlignment(alignment);
        panel.SetCaption(caption);
        panel.resize(185, height);
        const QImage img = Render(panel);
        const QRect box = InkBox(img, Rgb(platform::clBlue), img.rect());
        QCOMPARE(box.top(), ink.top());
        QCOMPARE(box.bottom(), ink.bottom());
        if (exact) {
            QCOMPARE(box, ink);
        } else if (ink.width() == 0 && alignment == TNewPanel::taRightJustify) {
            // QRect::right() is the last column inside the box, hence the 1 added to compare it
            // with the band's edge.
            QCOMPARE(box.right() + 1, ink.left());
        } else {
            QCOMPARE(box.left(), ink.left());
        }
    }

    // A panel painted while it has no caption draws one given later, in a
    // font given later, as a panel that had both before its first paint;
    // and a caption taken away leaves the bare panel.
    void captionGivenAfterAPaint_data() {
        QTest::addColumn<QString>("steps"); // after a first paint without a caption
        QTest::addColumn<bool>("captioned");
        QTest::newRow("caption") << "caption" << true;
        QTest::newRow("font, then caption") << "font caption" << true;
        QTest::newRow("caption, then font") << "caption font" << true;
        QTest::newRow("caption, then none again") << "caption none" << false;
    }
    // Compares two panels that reach the same state by different ways: late is painted after every
    // step, early is set up completely before its first paint. Equal images mean that nothing from
    // an earlier paint lingers.
    void captionGivenAfterAPaint() {
        QFETCH(QString, steps);
        QFETCH(bool, captioned);
        const QString caption = QStringLiteral("Tuesday 3.15pm");
        QFont big = QApplication::font();
        big.setPointSize(20);
        // Both panels get the same size and text colour, so a difference between the images can
        // come only from the order of steps and paints.
        auto make = [](TNewPanel& p) {
            p.resize(200, 50);
            p.SetFontColor(platform::clBlue);
        };
        TNewPanel late;
        make(late);
        const QImage bare = Render(late);
        for (const QString& step : steps.split(' ')) {
            if (step == "caption")
                late.SetCaption(caption);
            else if (step == "none")
                late.SetCaption(QString());
            else if (step == "font")
                late.setFont(big);
            // The image is thrown away; painting between the steps is the point, as it gives the
            // panel the chance to hold on to an outdated caption or font.
            Render(late);
        }
        TNewPanel early;
        make(early);
        // The font comes first here whatever the row says, so "caption, then font" also checks
        // that the order of the two makes no difference.
        if (steps.contains("font"))
            early.setFont(big);
        if (captioned)
            early.SetCaption(caption);
        const QImage expected = Render(early);
        QCOMPARE(Render(late), expected);
        // Guards the comparison above: if captions were not drawn at all, both images would be
        // bare and equal, and that check would pass for nothing.
        QCOMPARE(expected == bare, !captioned);
    }

    void repaintRequestedAlsoForAnUnchangedColour_data() {
        QTest::addColumn<QByteArray>("property");
        // The names are looked up as text through the Qt property system, so they must match the
        // panel's declared properties exactly.
        QTest::newRow("BevelShadowColor") << QByteArray("BevelShadowColor");
        QTest::newRow("BevelHighlightColor") << QByteArray("BevelHighlightColor");
    }

    // Writes a colour property back with the value it already has and waits for a paint. A setter
    // that returned early on an equal value would let the wait run out.
    void repaintRequestedAlsoForAnUnchangedColour() {
        QFETCH(QByteArray, property);
        QWidget window;
        window.resize(300, 100);
        auto* panel = new TNewPanel(&window);
        PaintCounter counter;
        panel->installEventFilter(&counter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(counter.paints > 0);
        // Lets paints still pending from showing the window arrive before the count is taken; a
        // late one would otherwise pass for the repaint under test.
        QCoreApplication::processEvents();
        const int before = counter.paints;
        const QVariant value = panel->property(property);
        // setProperty() returns false for a property the class does not declare, so a misspelt
        // name fails here.
        QVERIFY(panel->setProperty(property, value));
        QCOMPARE(panel->property(property), value);
        QTRY_VERIFY(counter.paints > before);
    }

    // Sends the mouse events to the window rather than to the panel, so they pass through Qt's own
    // delivery. The signals must report positions relative to the panel, which sits at (10, 10).
    void mouseSignals() {
        QWidget window;
        window.resize(300, 100);
        auto* panel = new TNewPanel(&window);
        panel->move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(panel, &TNewPanel::OnClick);
        QSignalSpy doubles(panel, &TNewPanel::OnDblClick);
        QSignalSpy downs(panel, &TNewPanel::OnMouseDown);
        QSignalSpy moves(panel, &TNewPanel::OnMouseMove);
        // The handle is taken after show(), since a widget has no native window before it is
        // created.
        QWindow* win = window.windowHandle();

        QTest::mouseMove(win, QPoint(15, 17));
        QVERIFY(!moves.isEmpty());
        // (15, 17) in the window is (5, 7) in the panel; arguments 1 and 2 carry x and y.
        QCOMPARE(moves.last().at(1).toInt(), 5);
        QCOMPARE(moves.last().at(2).toInt(), 7);

        QTest::mouseClick(win, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 20));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(downs.size(), 1);
        QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(downs.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
        // Here x and y are arguments 2 and 3, after the button and the modifiers: (30, 20) less
        // (10, 10) gives (20, 10).
        QCOMPARE(downs.at(0).at(2).toInt(), 20);
        QCOMPARE(downs.at(0).at(3).toInt(), 10);

        // Released outside: no click.
        QTest::mousePress(win, Qt::LeftButton, {}, QPoint(30, 20));
        // The panel covers x 10 to 194 and y 10 to 50, so (250, 80) is outside it but still in the
        // window. The count stays at the 1 of the click before.
        QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(250, 80));
        QCOMPARE(clicks.size(), 1);

        // A double click: one click, one double click.
        clicks.clear();
        QTest::mouseDClick(win, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(clicks.size(), 1);
        // This spy was not cleared, so a count of 1 also says that the separate clicks above gave
        // no double click.
        QCOMPARE(doubles.size(), 1);

        // The right button gives no click.
        QTest::mouseClick(win, Qt::RightButton, {}, QPoint(30, 20));
        QCOMPARE(clicks.size(), 1);
        // The press itself is still reported for the right button; it is just the click that is
        // withheld.
        QCOMPARE(downs.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }
};

CORKWISE_TEST_MAIN(TestNewPanel)
#include "tst_newpanel.moc"
