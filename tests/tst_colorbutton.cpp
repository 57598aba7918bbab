// The colour button: derived shades and corrected values, its looks drawn
// into an image and probed pixel by pixel, and its answers to real mouse
// and key events.
#include "PixelProbe.h"
#include "TestMain.h"

#include "controls/ColorButton.h"
#include "platform/services/Bevel.h"
#include "platform/services/SystemColors.h"
#include "window/BoardColors.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QSignalSpy>

namespace {

// A fixed button colour makes the system shades predictable: 210, 200, 190 gives the shadow 146,
// 136, 126 used below.
const QColor PalButton(210, 200, 190);

// The focus rectangle is expected to invert what lies under it, so a pixel of 228, 219, 137
// becomes 27, 36, 118.
QRgb Inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }

// The main colour and its shades.
const TColor Face = MainColor;
const QRgb FaceRgb = qRgb(228, 219, 137);
// Each channel less 64: 228 - 64 = 164, 219 - 64 = 155, 137 - 64 = 73.
const QRgb Dark = qRgb(164, 155, 73);
// Each channel plus 64, held at 255: 228 and 219 pass the limit, 137 gives 201.
const QRgb Light = qRgb(255, 255, 201);

// A button in the main colour with a font of the given line height.
void Prepare(TColorButton& b, int lineHeight = 13) {
    b.SetColor(Face);
    b.SetFontColor(platform::clBlack);
    // The font found may still have another line height, so tests that count exact rows measure it
    // first and skip if it differs.
    b.setFont(FontWithLineHeight(lineHeight));
}

// A shown window holding one button, for focus and real mouse events.
struct Shown {
    // The window is the button's parent and deletes it, so the pointer is good for as long as this
    // struct lives.
    QWidget window;
    TColorButton* button;
    explicit Shown(QSize size = QSize(75, 25)) {
        window.resize(300, 200);
        button = new TColorButton(&window);
        button->setGeometry(QRect(QPoint(20, 30), size));
        Prepare(*button);
        window.show();
    }
    // The focus tests depend on an active window, so each test calls this before it sends events
    // or moves the focus.
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
    // Mouse events go to the window rather than to the button, so Qt itself picks the receiving
    // widget and keeps sending to it while a button is held.
    QWindow* Win() { return window.windowHandle(); }
    // Turns a point on the button into one in the window: with the button at 20, 30 the point 10,
    // 10 becomes 30, 40.
    QPoint At(QPoint p) const { return button->mapTo(&window, p); }
};

} // namespace

// Tests of drawing and plain state use a bare button that is never shown. Those that need focus or
// Qt's own mouse delivery build a Shown and wait for it to become active.
class TestColorButton : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test methods, so they all start from the same button
    // colour.
    void initTestCase() {
        QPalette pal = QApplication::palette();
        // All three groups are set, since a disabled button or an inactive window would otherwise
        // read another colour.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Button, PalButton);
        QApplication::setPalette(pal);
    }

    void shades_data() {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<TColor>("shadow");
        QTest::addColumn<TColor>("highlight");
        QTest::newRow("main colour") << MainColor << platform::RGB(164, 155, 73) << platform::RGB(255, 255, 201);
        // The shadow cannot go below 0, so black is its own shadow, while the highlight rises to
        // 64 in each channel.
        QTest::newRow("black") << platform::clBlack << platform::clBlack << platform::RGB(64, 64, 64);
        QTest::newRow("white") << platform::clWhite << platform::RGB(191, 191, 191) << platform::clWhite;
        // Each channel is limited by itself: 10 - 64 stops at 0 and 250 + 64 at 255, while 128
        // gives 64 and 192 with nothing carried over.
        QTest::newRow("channels kept apart")
            << platform::RGB(10, 128, 250) << platform::RGB(0, 64, 186) << platform::RGB(74, 192, 255);
        // The shades come from the palette's 210, 200, 190. The highlight's last channel is 190 +
        // 64 = 254, just under the limit.
        QTest::newRow("system colour resolved")
            << platform::clBtnFace << platform::RGB(146, 136, 126) << platform::RGB(255, 255, 254);
    }

    void shades() {
        QFETCH(TColor, color);
        QFETCH(TColor, shadow);
        QFETCH(TColor, highlight);
        TColorButton b;
        b.SetColor(color);
        // Color gives back the value as written. A system colour is resolved for the shades but
        // not replaced in the property.
        QCOMPARE(b.Color(), color);
        QCOMPARE(b.ShadowColor(), shadow);
        QCOMPARE(b.HighlightColor(), highlight);
    }

    void shadesAreKeptUntilColorIsWrittenAgain() {
        TColorButton b;
        // Until Color is written or the button is loaded: the system shades.
        QCOMPARE(b.ShadowColor(), platform::clBtnShadow);
        QCOMPARE(b.HighlightColor(), platform::clBtnHighlight);
        // Loading derives the shades from the default Color, clBtnFace, although nobody has
        // written it.
        b.Loaded();
        QCOMPARE(b.ShadowColor(), platform::RGB(146, 136, 126));

        const QPalette saved = QApplication::palette();
        QPalette pal = saved;
        pal.setColor(QPalette::Button, QColor(100, 100, 100));
        QApplication::setPalette(pal);
        // Read after the palette change but before the next write, so this must still be the old
        // shade.
        const TColor before = b.ShadowColor();
        b.SetColor(b.Color()); // the same value still derives the shades again
        const TColor after = b.ShadowColor();
        // The palette goes back before the comparisons, because a failed QCOMPARE leaves the
        // method at once and would pass the grey palette on to later tests.
        QApplication::setPalette(saved);
        QCOMPARE(before, platform::RGB(146, 136, 126));
        // The new button colour 100 less 64 in each channel.
        QCOMPARE(after, platform::RGB(36, 36, 36));
    }

    void correctedValues_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        // A bevel size below 1 is stored as 1, so no bevel is asked for through bbNone and not
        // through a size of 0.
        QTest::newRow("BevelSize 0") << QByteArray("BevelSize") << 0 << 1;
        QTest::newRow("BevelSize -3") << QByteArray("BevelSize") << -3 << 1;
        QTest::newRow("BevelSize 5") << QByteArray("BevelSize") << 5 << 5;
        // Spacing may be 0, unlike the bevel size, and only negative values are corrected.
        QTest::newRow("Spacing -1") << QByteArray("Spacing") << -1 << 0;
        QTest::newRow("Spacing 0") << QByteArray("Spacing") << 0 << 0;
        QTest::newRow("Spacing 7") << QByteArray("Spacing") << 7 << 7;
    }

    void correctedValues() {
        QFETCH(QByteArray, property);
        QFETCH(int, written);
        QFETCH(int, stored);
        TColorButton b;
        // setProperty returns false for a name the class does not declare and merely keeps a
        // dynamic property, which would read back uncorrected. The check catches a misspelt or
        // missing property.
        QVERIFY(b.setProperty(property, written));
        QCOMPARE(b.property(property).toInt(), stored);
    }

    void defaults() {
        TColorButton b;
        QCOMPARE(b.size(), QSize(75, 25));
        // Style is a set of flags. Other tests clear bsShowFocus, bsSpeedKey and bsMultiLine from
        // this default or add bsMultiState and bsAutoSize, so changing it shifts what they start
        // from.
        QCOMPARE(b.Style(), 90);
        QCOMPARE(b.Alignment(), int(TColorButton::alMiddleCenter));
        QCOMPARE(b.BevelStyle(), int(TColorButton::bbRaised));
        QCOMPARE(b.BevelSize(), 2);
        QCOMPARE(b.Spacing(), 2);
        QCOMPARE(b.Color(), platform::clBtnFace);
        QCOMPARE(b.State(), TColorButton::cbUp);
    }

    void valueAndState() {
        TColorButton one;
        // Without bsMultiState the button has no lasting pressed state, so the write has no
        // effect.
        one.SetValue(true);
        QCOMPARE(one.Value(), false);
        QCOMPARE(one.State(), TColorButton::cbUp);

        TColorButton two;
        two.SetStyle(two.Style() | TColorButton::bsMultiState);
        two.SetValue(true);
        QCOMPARE(two.Value(), true);
        QCOMPARE(two.State(), TColorButton::cbDown);
        // Disabling and enabling brings a pressed two-state button up.
        two.setEnabled(false);
        // Disabled is a state of its own that takes the place of cbDown, which is why enabling
        // cannot bring the pressed state back.
        QCOMPARE(two.State(), TColorButton::cbDisabled);
        two.setEnabled(true);
        QCOMPARE(two.State(), TColorButton::cbUp);
        QCOMPARE(two.Value(), false);

        // Loading sets the state from Enabled: a stored true Value is lost.
        two.SetValue(true);
        two.Loaded();
        QCOMPARE(two.Value(), false);
    }

    void bevelLook_data() {
        QTest::addColumn<int>("bevelStyle");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRgb>("top");
        QTest::addColumn<QRgb>("bottom");
        QTest::newRow("raised, up") << int(TColorButton::bbRaised) << false << true << Light << Dark;
        QTest::newRow("raised, down") << int(TColorButton::bbRaised) << true << true << Dark << Light;
        // A disabled button keeps the bevel of one that is up.
        QTest::newRow("raised, disabled") << int(TColorButton::bbRaised) << false << false << Light << Dark;
        QTest::newRow("lowered, up") << int(TColorButton::bbLowered) << false << true << Dark << Light;
        QTest::newRow("lowered, down") << int(TColorButton::bbLowered) << true << true << Light << Dark;
        // Without a bevel the probes find the plain face even while the button is pressed.
        QTest::newRow("no bevel, down") << int(TColorButton::bbNone) << true << true << FaceRgb << FaceRgb;
    }

    void bevelLook() {
        QFETCH(int, bevelStyle);
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(QRgb, top);
        QFETCH(QRgb, bottom);
        TColorButton b;
        Prepare(b);
        // Three pixels instead of the default two, to match the three rings probed below.
        b.SetBevelSize(3);
        b.SetBevelStyle(bevelStyle);
        b.setEnabled(enabled);
        if (pressed)
            QTest::mousePress(&b, Qt::LeftButton);
        // The image is taken while the mouse button is held. The release comes before the checks,
        // so a failing one cannot leave the press open.
        const QImage img = Render(b);
        if (pressed)
            QTest::mouseRelease(&b, Qt::LeftButton);
        const int W = img.width(), H = img.height();
        // Each pass probes one ring of the bevel, from the outermost inwards. The top right and
        // bottom left corner pixels belong to the bottom colour, so at width 75 the outer top line
        // ends at column 73 and column 74 is already the other shade.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(img.pixel(i, i), top);
            QCOMPARE(img.pixel(W - 2 - i, i), top);
            QCOMPARE(img.pixel(W - 1 - i, i), bottom);
            QCOMPARE(img.pixel(i, H - 1 - i), bottom);
            QCOMPARE(img.pixel(i, H / 2), top);
            QCOMPARE(img.pixel(W - 1 - i, H / 2), bottom);
        }
        // The first pixel inside the bevel at two opposite corners: a fourth ring would show here.
        QCOMPARE(img.pixel(3, 3), FaceRgb);
        QCOMPARE(img.pixel(W - 4, H - 4), FaceRgb);
    }

    void focusRectangle_data() {
        QTest::addColumn<int>("bevelStyle");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("showFocus");
        QTest::addColumn<bool>("disable");
        QTest::addColumn<QRect>("ring"); // left, top, right, bottom exclusive as QRect(x, y, w, h)
        // The ring is inset by bevel plus spacing less one: 2 + 2 - 1 = 3 on each side, which
        // leaves 75 - 6 = 69 by 25 - 6 = 19.
        QTest::newRow("bevel 2, spacing 2: one pixel outside the content")
            << int(TColorButton::bbRaised) << 2 << true << false << QRect(3, 3, 69, 19);
        // With no spacing the inset is 2 + 0 - 1 = 1, so the ring runs over the bevel itself.
        QTest::newRow("spacing 0: on the bevel's innermost ring")
            << int(TColorButton::bbRaised) << 0 << true << false << QRect(1, 1, 73, 23);
        // Here the bevel counts as 0 whatever BevelSize holds: 0 + 2 - 1 = 1.
        QTest::newRow("no bevel, spacing 2") << int(TColorButton::bbNone) << 2 << true << false << QRect(1, 1, 73, 23);
        // An empty QRect is not valid, which the test reads as no ring at all.
        QTest::newRow("without bsShowFocus: none") << int(TColorButton::bbRaised) << 2 << false << false << QRect();
        QTest::newRow("disabled: none") << int(TColorButton::bbRaised) << 2 << true << true << QRect();
    }

    void focusRectangle() {
        QFETCH(int, bevelStyle);
        QFETCH(int, spacing);
        QFETCH(bool, showFocus);
        QFETCH(bool, disable);
        QFETCH(QRect, ring);
        Shown s;
        QVERIFY(s.Ready());
        // A second widget that can hold the focus, so that the reference image shows the button
        // without it.
        auto* edit = new QLineEdit(&s.window);
        edit->move(150, 150);
        edit->show();
        TColorButton& b = *s.button;
        b.SetBevelStyle(bevelStyle);
        b.SetSpacing(spacing);
        if (!showFocus)
            b.SetStyle(b.Style() & ~TColorButton::bsShowFocus);
        edit->setFocus();
        // The reference: the same button in the same state, never focused.
        if (disable)
            b.setEnabled(false);
        const QImage reference = Render(b);
        // A disabled widget cannot take the focus, so the button is enabled for this step and
        // disabled again afterwards where the row asks for it.
        b.setEnabled(true);
        b.setFocus();
        QVERIFY(b.IsFocused());
        if (disable)
            b.setEnabled(false);
        const QImage focused = Render(b);

        // Every pixel is compared with the reference. A difference must lie on the ring and be an
        // exact inversion, so a stray change elsewhere on the button fails as well.
        int differing = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == reference.pixel(x, y))
                    continue;
                ++differing;
                // QRect's right and bottom are the last column and row inside it, so x = 3 with
                // width 69 ends at 71.
                const bool onRing = ring.isValid() && ring.contains(x, y) &&
                                    (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom());
                QVERIFY2(onRing, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                QCOMPARE(focused.pixel(x, y), Inverted(reference.pixel(x, y)));
            }
        if (ring.isValid()) {
            // Dotted: about every other pixel of the ring.
            const int perimeter = 2 * (ring.width() + ring.height()) - 4;
            // For the 69 by 19 ring the perimeter is 172 pixels with the corners counted once, so
            // 84 to 88 of them may differ. The margin leaves room for how the dots meet at the
            // corners.
            QVERIFY(differing >= perimeter / 2 - 2);
            QVERIFY(differing <= perimeter / 2 + 2);
            // Fixes the phase of the dots: the top left corner is one of the drawn ones.
            QCOMPARE(focused.pixel(ring.left(), ring.top()), Inverted(reference.pixel(ring.left(), ring.top())));
        } else {
            QCOMPARE(differing, 0);
        }
        // Losing the focus must also reset the button's own IsFocused.
        b.clearFocus();
        QVERIFY(!b.IsFocused());
    }

    void captionPosition_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("left");  // first ink column, or -1 when centred
        QTest::addColumn<int>("right"); // last ink column, or -1
        QTest::addColumn<int>("top");   // first ink row
        // Button 120 x 60, BevelSize 2, Spacing 2 (content from 4 to 116 and
        // 56), line height 13: top row at 4, middle at (60 - 2 - 13) div 2 = 22,
        // bottom at 60 - 4 - 13 = 43.
        QTest::newRow("top left") << int(TColorButton::alTopLeft) << 4 << -1 << 4;
        QTest::newRow("top centre") << int(TColorButton::alTopCenter) << -1 << -1 << 4;
        // The content ends before column 116, so the last ink column is 115.
        QTest::newRow("top right") << int(TColorButton::alTopRight) << -1 << 115 << 4;
        QTest::newRow("middle left") << int(TColorButton::alMiddleLeft) << 4 << -1 << 22;
        QTest::newRow("middle centre") << int(TColorButton::alMiddleCenter) << -1 << -1 << 22;
        QTest::newRow("middle right") << int(TColorButton::alMiddleRight) << -1 << 115 << 22;
        QTest::newRow("bottom left") << int(TColorButton::alBottomLeft) << 4 << -1 << 43;
        QTest::newRow("bottom centre") << int(TColorButton::alBottomCenter) << -1 << -1 << 43;
        QTest::newRow("bottom right") << int(TColorButton::alBottomRight) << -1 << 115 << 43;
    }

    void captionPosition() {
        QFETCH(int, alignment);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, top);
        TColorButton b;
        Prepare(b);
        // The expected rows are worked out for a line of 13 pixels and mean nothing with another
        // font.
        if (QFontMetrics(b.font()).height() != 13)
            QSKIP("no font with a line height of 13 pixels");
        b.resize(120, 60);
        b.SetAlignment(alignment);
        b.SetCaption(Block + Block);
        const QRect ink = InkBox(Render(b), Rgb(platform::clBlack));
        QVERIFY(!ink.isEmpty());
        QCOMPARE(ink.top(), top);
        QCOMPARE(ink.height(), 13); // clipped to its band of one line
        // A column of -1 is not checked by itself. When both are -1 the caption is centred and the
        // gaps are compared instead.
        if (left >= 0)
            QCOMPARE(ink.left(), left);
        if (right >= 0)
            QCOMPARE(ink.right(), right);
        if (left < 0 && right < 0) {
            // Both gaps are measured to the edges of the content, columns 4 and 115. Two pixels of
            // difference are allowed for rounding and the glyphs' own side space.
            const int gapLeft = ink.left() - 4, gapRight = 115 - ink.right();
            QVERIFY2(qAbs(gapLeft - gapRight) <= 2, qPrintable(QStringLiteral("%1 / %2").arg(gapLeft).arg(gapRight)));
        }
    }

    void middleRowIsCentredOnHeightLessOneBevel_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        // (26 - 5 - 19) div 2 = 1: rows 1 to 19.
        QTest::newRow("26 high, line 19") << 26 << 19 << 1 << 19;
        // (20 - 5 - 20) div 2 = -2 (toward zero): rows -2 to 17, 0 to 17 shown.
        QTest::newRow("20 high, line 20") << 20 << 20 << 0 << 17;
    }

    void middleRowIsCentredOnHeightLessOneBevel() {
        QFETCH(int, height);
        QFETCH(int, lineHeight);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        TColorButton b;
        Prepare(b, lineHeight);
        if (QFontMetrics(b.font()).height() != lineHeight)
            QSKIP("no font with the wanted line height");
        b.resize(75, height);
        // An odd bevel, larger than the default, makes the subtraction of a single bevel visible.
        // Taking off two would give (26 - 10 - 19) div 2 = -1 in the first row.
        b.SetBevelSize(5);
        b.SetCaption(Block);
        const QRect ink = InkBox(Render(b), Rgb(platform::clBlack));
        QCOMPARE(ink.top(), firstRow);
        QCOMPARE(ink.bottom(), lastRow);
    }

    void captionLooks_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("fontStyle");
        QTest::addColumn<QRgb>("upLeft"); // just above and left of the caption
        QTest::addColumn<QRgb>("centre");
        QTest::addColumn<QRgb>("downRight"); // just below and right of it
        const QRgb black = Rgb(platform::clBlack);
        QTest::newRow("normal") << true << int(TColorButton::fnNormal) << FaceRgb << black << FaceRgb;
        // A raised caption has a light copy one pixel up and left and a dark one down and right.
        // Lowered swaps the two.
        QTest::newRow("raised") << true << int(TColorButton::fnRaised) << Light << black << Dark;
        QTest::newRow("lowered") << true << int(TColorButton::fnLowered) << Dark << black << Light;
        QTest::newRow("disabled, normal") << false << int(TColorButton::fnNormal) << FaceRgb << Dark << Light;
        // Disabled overrides the font style: both disabled rows expect the same dark caption with
        // a light copy below and right.
        QTest::newRow("disabled, raised") << false << int(TColorButton::fnRaised) << FaceRgb << Dark << Light;
    }

    void captionLooks() {
        QFETCH(bool, enabled);
        QFETCH(int, fontStyle);
        QFETCH(QRgb, upLeft);
        QFETCH(QRgb, centre);
        QFETCH(QRgb, downRight);
        TColorButton b;
        Prepare(b);
        b.resize(100, 40);
        b.SetCaption(Block);
        // The caption is located first while it is plain and black. Its box then gives the probe
        // points for the other looks, which have to keep the caption in the same place.
        const QRect ink = InkBox(Render(b), Rgb(platform::clBlack));
        QVERIFY(!ink.isEmpty());
        b.SetFontStyle(fontStyle);
        b.setEnabled(enabled);
        const QImage img = Render(b);
        // The copies are offset by one pixel, so they show just beyond the corners of the
        // caption's box.
        QCOMPARE(img.pixel(ink.left() - 1, ink.top() - 1), upLeft);
        QCOMPARE(img.pixel(ink.center()), centre);
        QCOMPARE(img.pixel(ink.right() + 1, ink.bottom() + 1), downRight);
        // No black may remain, since the disabled caption is drawn in the shadow colour instead of
        // the font colour.
        if (!enabled)
            QVERIFY(InkBox(img, Rgb(platform::clBlack)).isEmpty());
    }

    void ampersands_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("speedKey");
        QTest::addColumn<QString>("sameAs");
        QTest::addColumn<bool>("sameAsSpeedKey");
        QTest::addColumn<bool>("equal");
        // The right side is drawn without bsSpeedKey, where a single & is an ordinary character,
        // so it serves as the reference for the doubled one.
        QTest::newRow("&& draws one &") << "A&&B" << true << "A&B" << false << true;
        // The one row that expects a difference: the letters are the same and the underline has to
        // show.
        QTest::newRow("the marked letter is underlined") << "&Add" << true << "Add" << true << false;
        // With two marks the last one wins, so the A loses its underline and only the final d has
        // one.
        QTest::newRow("underline of the later letter") << "&Ad&d" << true << "Ad&d" << true << true;
        // The plain & of one button must look like the escaped && of the other.
        QTest::newRow("without bsSpeedKey & is drawn") << "&Add" << false << "&&Add" << true << true;
    }

    void ampersands() {
        QFETCH(QString, caption);
        QFETCH(bool, speedKey);
        QFETCH(QString, sameAs);
        QFETCH(bool, sameAsSpeedKey);
        QFETCH(bool, equal);
        // Each picture comes from a fresh button of the same size and font, so only the text and
        // the one flag can make the images differ.
        auto render = [](const QString& text, bool sk) {
            TColorButton b;
            Prepare(b);
            b.resize(100, 30);
            if (!sk)
                b.SetStyle(b.Style() & ~TColorButton::bsSpeedKey);
            b.SetCaption(text);
            return Render(b);
        };
        const QImage a = render(caption, speedKey);
        const QImage b = render(sameAs, sameAsSpeedKey);
        // The whole images are compared, so a shift of the text by a single pixel counts as a
        // difference.
        QCOMPARE(a == b, equal);
    }

    // Button 60 x 60, content area 4 to 56 wide: three blocks fit on a line,
    // ten do not.
    void lineBreaking_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("clippedAtTheSides");
        const QString three = Block.repeated(3), ten = Block.repeated(10);
        // Two groups of three do not fit side by side, so each takes its own line.
        QTest::newRow("bsMultiLine: broken into lines, all centred")
            << true << QStringLiteral("%1 %1 %1").arg(three) << 3 << false;
        // The same caption without the flag stays on one line and fills the content from edge to
        // edge.
        QTest::newRow("single line: clipped at the sides")
            << false << QStringLiteral("%1 %1 %1").arg(three) << 1 << true;
        // Lines break between words and not inside them, so the long word is clipped instead of
        // wrapped.
        QTest::newRow("bsMultiLine: a word wider than the button stays on one line") << true << ten << 1 << true;
        // The second argument fills %2, which puts the ten blocks between two single ones. The
        // short words do not share a line with the long one.
        QTest::newRow("bsMultiLine: a long word between short ones is one line of three")
            << true << QStringLiteral("%1 %2 %1").arg(Block, ten) << 3 << true;
    }

    void lineBreaking() {
        QFETCH(bool, multiLine);
        QFETCH(QString, caption);
        QFETCH(int, lines);
        QFETCH(bool, clippedAtTheSides);
        TColorButton b;
        Prepare(b);
        b.resize(60, 60);
        if (!multiLine)
            b.SetStyle(b.Style() & ~TColorButton::bsMultiLine);
        b.SetCaption(caption);
        const QRect ink = InkBox(Render(b), Rgb(platform::clBlack));
        QCOMPARE(ink.height(), 13 * lines);
        // The lines are centred as one group: three lines start at (60 - 2 - 39) div 2 = 9 and one
        // line at (60 - 2 - 13) div 2 = 22.
        QCOMPARE(ink.top(), (60 - 2 - 13 * lines) / 2);
        if (clippedAtTheSides) {
            // Clipping happens at the content's edges, 4 and 60 - 4 - 1 = 55, and not at the
            // bevel.
            QCOMPARE(ink.left(), 4);
            QCOMPARE(ink.right(), 55);
        }
    }

    void longCaptionIsCut_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("shown");
        // With 254 characters before it the block is the 255th, the last one that is still drawn.
        QTest::newRow("block as character 255: drawn") << 254 << true;
        QTest::newRow("block as character 256: cut") << 255 << false;
    }

    void longCaptionIsCut() {
        QFETCH(int, before);
        QFETCH(bool, shown);
        TColorButton b;
        Prepare(b);
        b.resize(100, 40);
        // Zero width spaces count toward the length but take no room, so the block stays in view
        // and can be missing only because it was cut.
        b.SetCaption(QString(before, QChar(0x200B)) + Block); // invisible characters before it
        QCOMPARE(!InkBox(Render(b), Rgb(platform::clBlack)).isEmpty(), shown);
    }

    void picturePlacement_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("where");
        // Button 60 x 40, BevelSize 2, Spacing 2, picture 10 x 8.
        const int plain = TColorButton::bsShowFocus;
        // The content is 60 - 8 = 52 wide and 40 - 8 = 32 high, and the picture is scaled to fill
        // it.
        QTest::newRow("stretched over the content")
            << (plain | TColorButton::bsStretch) << int(TColorButton::alTopLeft) << QRect(4, 4, 52, 32);
        // Centred means (60 - 10) / 2 = 25 and (40 - 8) / 2 = 16.
        QTest::newRow("centred whatever the alignment")
            << (plain | TColorButton::bsCenter) << int(TColorButton::alBottomRight) << QRect(25, 16, 10, 8);
        // Without bsStretch or bsCenter the picture goes to the side opposite the caption. A top
        // caption puts it at the bottom, at row 40 - 4 - 8 = 28.
        QTest::newRow("top row: bottom centre") << plain << int(TColorButton::alTopRight) << QRect(25, 28, 10, 8);
        // Only in the middle row does the left or right alignment count: a caption on the left
        // puts the picture at column 60 - 4 - 10 = 46.
        QTest::newRow("middle left: right") << plain << int(TColorButton::alMiddleLeft) << QRect(46, 16, 10, 8);
        QTest::newRow("middle centre: centre") << plain << int(TColorButton::alMiddleCenter) << QRect(25, 16, 10, 8);
        QTest::newRow("middle right: left") << plain << int(TColorButton::alMiddleRight) << QRect(4, 16, 10, 8);
        QTest::newRow("bottom row: top centre") << plain << int(TColorButton::alBottomLeft) << QRect(25, 4, 10, 8);
    }

    void picturePlacement() {
        QFETCH(int, style);
        QFETCH(int, alignment);
        QFETCH(QRect, where);
        TColorButton b;
        Prepare(b);
        b.resize(60, 40);
        b.SetStyle(style);
        b.SetAlignment(alignment);
        QImage pic(10, 8, QImage::Format_RGB32);
        // Pure blue does not occur in the face, its shades or the black font, so its box is
        // exactly the picture's.
        pic.fill(QColor(0, 0, 255));
        b.SetPicture(pic);
        QCOMPARE(InkBox(Render(b), qRgb(0, 0, 255)), where);
        // A null image takes the picture away again.
        b.SetPicture(QImage());
        QVERIFY(InkBox(Render(b), qRgb(0, 0, 255)).isEmpty());
    }

    void autoSize() {
        TColorButton b;
        b.SetStyle(b.Style() | TColorButton::bsAutoSize);
        Render(b);
        QCOMPARE(b.size(), QSize(75, 25)); // no picture: nothing happens
        // The pixels are left unset, because this test looks at the size alone.
        b.SetPicture(QImage(32, 32, QImage::Format_RGB32));
        Render(b);
        // The 32 pixels grow by 2 on each side. Bevel and spacing counted together would have
        // given 40.
        QCOMPARE(b.size(), QSize(36, 36));
    }

    // Mouse.

    void leftClick_data() {
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<int>("clicks");
        QTest::newRow("released inside") << true << 1;
        QTest::newRow("released outside") << false << 0;
    }

    void leftClick() {
        QFETCH(bool, releaseInside);
        QFETCH(int, clicks);
        Shown s;
        QVERIFY(s.Ready());
        TColorButton& b = *s.button;
        QList<TColorButton::TColorButtonState> statesInClick;
        // The state is recorded inside the handler, because by the time the release returns the
        // button is up again.
        connect(&b, &TColorButton::OnClick, &b, [&] { statesInClick.append(b.State()); });
        QTest::mousePress(s.Win(), Qt::LeftButton, {}, s.At(QPoint(10, 10)));
        QCOMPARE(b.State(), TColorButton::cbDown);
        // Column 80 lies outside the 75 pixel width. Qt still sends the release to the button that
        // took the press, which must come up without a click.
        QTest::mouseRelease(s.Win(), Qt::LeftButton, {}, s.At(releaseInside ? QPoint(70, 20) : QPoint(80, 10)));
        QCOMPARE(statesInClick.size(), clicks);
        if (clicks)
            QCOMPARE(statesInClick.first(), TColorButton::cbDown); // still drawn down
        QCOMPARE(b.State(), TColorButton::cbUp);
    }

    void doubleClickGivesOneClick() {
        Shown s;
        QVERIFY(s.Ready());
        QSignalSpy clicks(s.button, &TColorButton::OnClick);
        QSignalSpy doubles(s.button, &TColorButton::OnDblClick);
        QSignalSpy downs(s.button, &TColorButton::OnMouseDown);
        // Qt Test sends two presses and two releases here. The second press arrives as the double
        // click, so it raises OnMouseDown and OnDblClick but no second OnClick.
        QTest::mouseDClick(s.Win(), Qt::LeftButton, {}, s.At(QPoint(10, 10)));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(downs.size(), 2);
        QCOMPARE(s.button->State(), TColorButton::cbUp);
    }

    void otherButtonsOnlyDraw_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void otherButtonsOnlyDraw() {
        QFETCH(Qt::MouseButton, button);
        Shown s;
        QVERIFY(s.Ready());
        QSignalSpy clicks(s.button, &TColorButton::OnClick);
        QSignalSpy downs(s.button, &TColorButton::OnMouseDown);
        QSignalSpy ups(s.button, &TColorButton::OnMouseUp);
        // The coordinates and the modifier differ from one another and from the defaults, so
        // swapped or dropped arguments would show in the checks below.
        QTest::mousePress(s.Win(), button, Qt::ControlModifier, s.At(QPoint(10, 12)));
        QCOMPARE(s.button->State(), TColorButton::cbDown);
        QTest::mouseRelease(s.Win(), button, Qt::ControlModifier, s.At(QPoint(10, 12)));
        QCOMPARE(s.button->State(), TColorButton::cbUp);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(downs.size(), 1);
        QCOMPARE(ups.size(), 1);
        QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), button);
        QCOMPARE(downs.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
        // The position is relative to the button, not to the window, where the same point is 30,
        // 42.
        QCOMPARE(downs.at(0).at(2).toInt(), 10);
        QCOMPARE(downs.at(0).at(3).toInt(), 12);
    }

    void twoStateMouse_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left, inside") << Qt::LeftButton << true << 1;
        QTest::newRow("left, outside") << Qt::LeftButton << false << 0;
        // The right button flips the value as the left one does but raises no OnClick.
        QTest::newRow("right, inside") << Qt::RightButton << true << 0;
    }

    void twoStateMouse() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseInside);
        QFETCH(int, clicks);
        Shown s;
        QVERIFY(s.Ready());
        TColorButton& b = *s.button;
        b.SetStyle(b.Style() | TColorButton::bsMultiState);
        QSignalSpy spy(&b, &TColorButton::OnClick);
        // Row 40 is below the button, which is 25 pixels high.
        const QPoint release = s.At(releaseInside ? QPoint(5, 5) : QPoint(5, 40));
        // Two rounds, on and then off. The value flips at the press, and the release leaves it
        // alone, even outside the button.
        for (bool expected : {true, false}) {
            QTest::mousePress(s.Win(), button, {}, s.At(QPoint(5, 5)));
            QCOMPARE(b.Value(), expected);
            QTest::mouseRelease(s.Win(), button, {}, release);
            QCOMPARE(b.Value(), expected);
        }
        QCOMPARE(spy.size(), 2 * clicks);
    }

    void disabledRaisesNothing() {
        Shown s;
        QVERIFY(s.Ready());
        TColorButton& b = *s.button;
        // The marked G makes the letter below a match, so a refusal comes from the button being
        // disabled and not from another letter.
        b.SetCaption(QStringLiteral("&Go"));
        b.setEnabled(false);
        QSignalSpy clicks(&b, &TColorButton::OnClick);
        QSignalSpy downs(&b, &TColorButton::OnMouseDown);
        QTest::mouseClick(s.Win(), Qt::LeftButton, {}, s.At(QPoint(10, 10)));
        QTest::keyClick(&b, Qt::Key_Space);
        QTest::keyClick(&b, Qt::Key_Return);
        QVERIFY(!b.AnswerAccelerator(u'g'));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(downs.size(), 0);
        QCOMPARE(b.State(), TColorButton::cbDisabled);
    }

    // Keyboard.

    void spaceAndEnter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("drawnDownWhileHeld");
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << false;
    }

    void spaceAndEnter() {
        QFETCH(int, key);
        QFETCH(bool, drawnDownWhileHeld);
        TColorButton b;
        QList<TColorButton::TColorButtonState> statesInClick;
        connect(&b, &TColorButton::OnClick, &b, [&] { statesInClick.append(b.State()); });
        QTest::keyPress(&b, Qt::Key(key));
        // Space holds the button down until it is released, while Return and Enter do not change
        // how it looks.
        QCOMPARE(b.State(), drawnDownWhileHeld ? TColorButton::cbDown : TColorButton::cbUp);
        QVERIFY(statesInClick.isEmpty());
        QTest::keyRelease(&b, Qt::Key(key));
        // The click comes with the release and the button is already up in the handler, unlike a
        // mouse click, where the handler still sees cbDown.
        QCOMPARE(statesInClick, QList<TColorButton::TColorButtonState>{TColorButton::cbUp});
    }

    void enterOnTwoState() {
        TColorButton b;
        b.SetStyle(b.Style() | TColorButton::bsMultiState);
        QSignalSpy spy(&b, &TColorButton::OnClick);
        // Return switches a two-state button on and does not flip it: the second one leaves Value
        // true but still raises OnClick.
        QTest::keyClick(&b, Qt::Key_Return);
        QCOMPARE(b.Value(), true);
        QCOMPARE(spy.size(), 1);
        QTest::keyClick(&b, Qt::Key_Return);
        QCOMPARE(b.Value(), true);
        QCOMPARE(spy.size(), 2);
        // Space flips it.
        QTest::keyClick(&b, Qt::Key_Space);
        QCOMPARE(b.Value(), false);
        QCOMPARE(spy.size(), 3);
    }

    void heldSpaceRepeatsThePress() {
        TColorButton b;
        b.SetStyle(b.Style() | TColorButton::bsMultiState);
        QSignalSpy spy(&b, &TColorButton::OnClick);
        auto send = [&](QEvent::Type type, bool repeat) {
            // The event is built by hand to set its auto-repeat flag, which the held key depends
            // on.
            QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
            QApplication::sendEvent(&b, &e);
        };
        send(QEvent::KeyPress, false);
        QCOMPARE(b.Value(), true);
        send(QEvent::KeyRelease, true); // repeated keys may come with releases
        send(QEvent::KeyPress, true);
        // Each repeated press flips the value again, so holding the key switches it back and
        // forth.
        QCOMPARE(b.Value(), false);
        // The repeated release must not count as letting go, or a held key would raise a stream of
        // clicks.
        QCOMPARE(spy.size(), 0);
        send(QEvent::KeyRelease, false);
        // The real release raises the one click and does not change the value.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(b.Value(), false);
    }

    void keyDownHandlerCanDropTheKey() {
        TColorButton b;
        // The handler gets the key by reference. Setting it to 0 tells the button to ignore the
        // press, so it stays up.
        connect(&b, &TColorButton::OnKeyDown, &b, [](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Space)
                key = 0;
        });
        QTest::keyPress(&b, Qt::Key_Space);
        QCOMPARE(b.State(), TColorButton::cbUp);
        QTest::keyRelease(&b, Qt::Key_Space);
    }

    void takesTheFocusByTab() {
        Shown s;
        QVERIFY(s.Ready());
        auto* edit = new QLineEdit(&s.window);
        edit->move(150, 150);
        edit->show();
        edit->setFocus();
        // The tab order is set explicitly, so that one Tab from the edit leads to the button.
        QWidget::setTabOrder(edit, s.button);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(s.button->hasFocus());
        // IsFocused is the button's own record and is checked beside Qt's hasFocus, because the
        // two have to agree.
        QVERIFY(s.button->IsFocused());
    }

    void clickLeavesTheFocusWhereItIs() {
        Shown s;
        QVERIFY(s.Ready());
        auto* edit = new QLineEdit(&s.window);
        edit->move(150, 150);
        edit->show();
        edit->setFocus();
        QSignalSpy spy(s.button, &TColorButton::OnClick);
        QTest::mouseClick(s.Win(), Qt::LeftButton, {}, s.At(QPoint(10, 10)));
        QCOMPARE(spy.size(), 1);
        // Tab gives the button the focus but a click does not, so a user typing in the edit can
        // press it and go on typing.
        QVERIFY(edit->hasFocus());
        QVERIFY(!s.button->IsFocused());
    }
};

CORKWISE_TEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
