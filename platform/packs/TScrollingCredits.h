#pragma once
// Scrolling credits: lines of text drawn centred one under the other, each
// in its own font as its format codes set it (platform/core/CreditsCodes.h),
// moving up one pixel every Interval ms. The text enters at the bottom edge
// and starts again from the bottom once its last line has left the top.
//
// Every line starts from the control's font and FontColor. A size code sets
// the line's point size; a line with no visible text is an empty line as
// high as its font. Color is the background; BorderVisible adds a one-pixel
// black frame. The timer runs only while Animate is on and the control is
// visible.
#include "platform/core/TColor.h"

#include <QFont>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

class TScrollingCredits : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool Animate READ Animate WRITE SetAnimate)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool BorderVisible READ BorderVisible WRITE SetBorderVisible)

public:
    explicit TScrollingCredits(QWidget* parent = nullptr);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& lines);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool Animate() const { return animate_; }
    void SetAnimate(bool on);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms); // at least 1
    bool BorderVisible() const { return border_; }
    void SetBorderVisible(bool on);

    // How far the text has moved up from its entry: its first line's top is
    // at height() - ScrollOffset(). 0 at the start of every round.
    int ScrollOffset() const { return offset_; }
    // One step of the animation, as the timer makes it: up one pixel, or
    // back to the start once the last line has left the top.
    void Step();
    // The height of all lines together, in pixels.
    int TextHeight() const;
    // Whether the timer is running.
    bool Ticking() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    struct Line {
        QString text;
        QFont font;
        TColor color;
        int height;
    };
    void updateTimer();
    const QVector<Line>& layout() const;

    QStringList lines_;
    TColor color_ = platform::clWhite;
    TColor fontColor_ = platform::clBlack;
    bool animate_ = true;
    bool border_ = false;
    int offset_ = 0;
    QTimer timer_;
    mutable QVector<Line> layout_;
    mutable bool layoutValid_ = false;
};
