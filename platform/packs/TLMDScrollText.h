#pragma once
// The marquee: shows its lines one at a time, each travelling across the
// control in Steps steps of Interval ms. In the direction top to bottom a
// line enters at the top edge and leaves at the bottom edge; with
// LoopReverse it then travels back up before the next line follows.
//
// The timer runs only while Scrolling is on and the control is shown.
#include "platform/core/TColor.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TLMDScrollText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int Steps READ Steps WRITE SetSteps)
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(int Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(bool LoopReverse READ LoopReverse WRITE SetLoopReverse)
    Q_PROPERTY(bool Scrolling READ Scrolling WRITE SetScrolling)

public:
    enum { sdTopToBottom = 0, sdBottomToTop = 1, sdLeftToRight = 2, sdRightToLeft = 3 };

    explicit TLMDScrollText(QWidget* parent = nullptr);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& lines);
    // Line(i) of a line that does not exist is empty; SetLine beyond the
    // last line adds empty lines up to it.
    QString Line(int index) const;
    void SetLine(int index, const QString& text);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    int Steps() const { return steps_; }
    void SetSteps(int steps);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);
    int Direction() const { return direction_; }
    void SetDirection(int d);
    bool LoopReverse() const { return loopReverse_; }
    void SetLoopReverse(bool on);
    bool Scrolling() const { return scrolling_; }
    void SetScrolling(bool on);

    // The step of the line on its way: 0 (just outside the entry edge) to
    // Steps (just outside the far edge).
    int Position() const { return position_; }
    // The index of the line being shown.
    int CurrentLine() const { return line_; }
    // Whether the line is on its way back (LoopReverse).
    bool Returning() const { return returning_; }
    // One step of the animation, as the timer makes it.
    void Step();
    // Whether the timer is running.
    bool Ticking() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void updateTimer();
    QRect TextArea() const;               // inside the bevel
    QRect TextBox() const;                // where the line being shown stands now
    QRect InkBox(const QRect& box) const; // what its glyphs cover there
    int TextFlags() const;

    QStringList lines_;
    TColor color_ = platform::clBtnFace;
    TColor fontColor_ = platform::clBlack;
    int steps_ = 70;
    int direction_ = sdTopToBottom;
    bool loopReverse_ = true;
    bool scrolling_ = false;
    int position_ = 0;
    int line_ = 0;
    bool returning_ = false;
    bool shown_ = false;
    QRect shownInk_; // what the last paint drew the line's glyphs on
    struct Ink {
        QString text;
        QFont font;
        QSize size;
        QRect box; // of the glyphs in a box of that size at 0,0
        QColor back, pen;
        QPixmap picture; // the glyphs' box, drawn on the background
    };
    mutable Ink ink_;
    QTimer timer_;
};
