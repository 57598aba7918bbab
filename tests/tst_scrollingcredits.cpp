#include "TestMain.h"
#include "platform/packs/TScrollingCredits.h"
#include "platform/services/SystemColors.h"
#include "window/BoardColors.h"

#include <QFontMetrics>

namespace {

const QRgb kBackground = qRgb(255, 255, 255);

// The smallest rectangle holding every pixel that differs from the
// background; empty when there is none.
QRect InkBox(const QImage& image, QRgb background = kBackground, int fromRow = 0, int toRow = -1) {
    if (toRow < 0)
        toRow = image.height() - 1;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = qMax(0, fromRow); y <= qMin(toRow, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A still credits control of a known size and font on white, without frame.
struct Credits {
    TScrollingCredits widget;
    explicit Credits(const QStringList& lines, QSize size = QSize(240, 160)) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(16);
        widget.setFont(f);
        widget.SetAnimate(false);
        widget.SetColor(platform::clWhite);
        widget.SetFontColor(platform::clBlack);
        widget.SetBorderVisible(false);
        widget.resize(size);
        widget.SetLines(lines);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            widget.Step();
    }
    QImage image() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

class TestScrollingCredits : public QObject {
    Q_OBJECT
private slots:
    // The text enters at the bottom edge and moves up one pixel per step.
    void entersAtTheBottomAndMovesUp() {
        Credits c({QStringLiteral("XXXX"), QStringLiteral("YYYY")});
        const int h = c.widget.height();
        QCOMPARE(c.widget.ScrollOffset(), 0);
        QVERIFY(InkBox(c.image()).isNull());

        c.steps(h / 2);
        QCOMPARE(c.widget.ScrollOffset(), h / 2);
        const QRect first = InkBox(c.image());
        QVERIFY(!first.isNull());
        QVERIFY2(first.top() >= h - h / 2, "nothing above the text's entry point");

        c.steps(10);
        const QRect later = InkBox(c.image());
        QCOMPARE(later.top(), first.top() - 10);
        QCOMPARE(later.left(), first.left());
    }

    // Every line is centred on its own, whatever its width, font and size.
    void linesAreCentred_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("narrow") << "X";
        QTest::newRow("wide") << "WWWWWWWWWW";
        QTest::newRow("size code") << "&s24;Big";
        QTest::newRow("bold italic") << "&b&iHope it works";
        QTest::newRow("literal ampersand") << "H && H";
    }
    void linesAreCentred() {
        QFETCH(QString, line);
        Credits c({line});
        c.steps(c.widget.height() / 2 + c.widget.TextHeight() / 2);
        const QImage img = c.image();
        const QRect ink = InkBox(img);
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.top() > 0 && ink.bottom() < img.height() - 1, "line fully in view");
        const int leftMargin = ink.left();
        const int rightMargin = img.width() - 1 - ink.right();
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 2,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
    }

    // Once the last line has left the top the text starts again at the
    // bottom edge, for text shorter and taller than the control.
    void wrapsAroundAfterTheLastLine_data() {
        QTest::addColumn<int>("lineCount");
        QTest::newRow("shorter than the control") << 3;
        QTest::newRow("taller than the control") << 30;
    }
    void wrapsAroundAfterTheLastLine() {
        QFETCH(int, lineCount);
        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines << QStringLiteral("Line %1 gjpqy").arg(i);
        Credits c(lines);
        const int round = c.widget.height() + c.widget.TextHeight();

        c.steps(round - 1);
        QCOMPARE(c.widget.ScrollOffset(), round - 1);
        // Only the last line's bottom row can still be in view.
        const QRect ink = InkBox(c.image());
        QVERIFY(ink.isNull() || ink.bottom() == 0);

        c.steps(1);
        QCOMPARE(c.widget.ScrollOffset(), 0);
        QVERIFY(InkBox(c.image()).isNull());

        // The second round looks like the first.
        Credits fresh(lines);
        fresh.steps(40);
        c.steps(40);
        QCOMPARE(c.image(), fresh.image());
    }

    // A line holding only a size code is an empty line as high as that
    // size's font; a plain empty line is as high as the base font.
    void sizeCodeOnlyLineKeepsItsHeight() {
        Credits plain({QStringLiteral("A"), QString(), QStringLiteral("B")});
        Credits sized({QStringLiteral("A"), QStringLiteral("&s40;"), QStringLiteral("B")});
        QFont big = sized.widget.font();
        big.setPointSize(40);
        const int extra = QFontMetrics(big).height() - QFontMetrics(sized.widget.font()).height();
        QVERIFY(extra > 0);
        QCOMPARE(sized.widget.TextHeight() - plain.widget.TextHeight(), extra);

        // On screen, B sits lower under A by the same amount.
        auto gapAB = [](Credits& c) {
            c.steps(c.widget.height() / 2 + c.widget.TextHeight() / 2);
            const QImage img = c.image();
            const QRect all = InkBox(img);
            const int lineH = QFontMetrics(c.widget.font()).height();
            const QRect a = InkBox(img, kBackground, all.top(), all.top() + lineH / 2);
            const QRect b = InkBox(img, kBackground, all.bottom() - lineH / 2, all.bottom());
            return b.top() - a.top();
        };
        QCOMPARE(gapAB(sized) - gapAB(plain), extra);
    }

    // Colour codes, the background colour and the frame reach the screen.
    void coloursAndBorder() {
        Credits c({QStringLiteral("&c255,0,0;RED"), QStringLiteral("BLACK")});
        c.widget.SetColor(FieldColor);
        c.steps(c.widget.height() / 2 + c.widget.TextHeight() / 2);
        const QRgb field = platform::ColorToRGB(FieldColor).rgb();
        QImage img = c.image();
        QCOMPARE(img.pixel(0, 0), field);

        const int lineH = c.widget.TextHeight() / 2;
        const int top = c.widget.height() - c.widget.ScrollOffset();
        bool redFirst = false, blackFirst = false, redSecond = false, blackSecond = false;
        for (int y = top; y < top + 2 * lineH; ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                const bool first = y < top + lineH;
                if (p == qRgb(255, 0, 0))
                    (first ? redFirst : redSecond) = true;
                if (p == qRgb(0, 0, 0))
                    (first ? blackFirst : blackSecond) = true;
            }
        QVERIFY(redFirst && !blackFirst);
        QVERIFY(blackSecond && !redSecond);

        c.widget.SetBorderVisible(true);
        img = c.image();
        QCOMPARE(img.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(img.width() - 1, img.height() - 1), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(1, 1), field);
    }

    // New lines start a new round from the bottom; a font change reaches
    // the layout.
    void newLinesAndFontRestartLayout() {
        Credits c({QStringLiteral("one")});
        c.steps(30);
        c.widget.SetLines({QStringLiteral("two"), QStringLiteral("three")});
        QCOMPARE(c.widget.ScrollOffset(), 0);
        const int before = c.widget.TextHeight();
        QFont f = c.widget.font();
        f.setPixelSize(32);
        c.widget.setFont(f);
        QVERIFY(c.widget.TextHeight() > before);
    }

    // The animation runs only while it is on and the control is shown.
    void timerFollowsAnimateAndVisibility() {
        Credits c({QStringLiteral("x")});
        QCOMPARE(c.widget.Interval(), 50);
        c.widget.show();
        QVERIFY(!c.widget.Ticking());
        c.widget.SetAnimate(true);
        QVERIFY(c.widget.Ticking());
        c.widget.hide();
        QVERIFY(!c.widget.Ticking());
        c.widget.show();
        QVERIFY(c.widget.Ticking());
        c.widget.SetAnimate(false);
        QVERIFY(!c.widget.Ticking());
    }
};

CORKWISE_TEST_MAIN(TestScrollingCredits)
#include "tst_scrollingcredits.moc"
