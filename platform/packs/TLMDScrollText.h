#pragma once
// The marquee: shows its lines one at a time, each travelling across the
// control in Steps steps of Interval ms. In the direction top to bottom a
// line enters at the top edge and leaves at the bottom edge; with
// LoopReverse it then travels back up before the next line follows.
//
// The timer runs only while Scrolling is on and the control is shown. It
// wakes only for the steps that change what the control shows: the steps in
// between (a move of less than a pixel, a line outside the control, an empty
// line) are made all at once with the next one that shows, on the time of
// each step, so the line is where it would be had every step woken it.
#include "platform/core/TColor.h"

#include <QColor>
#include <QElapsedTimer>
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
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    int Direction() const { return direction_; }
    void SetDirection(int d);
    bool LoopReverse() const { return loopReverse_; }
    void SetLoopReverse(bool on);
    bool Scrolling() const { return scrolling_; }
    void SetScrolling(bool on);

    // The step of the line on its way: 0 (just outside the entry edge) to
    // Steps (just outside the far edge).
    int Position() const { return place_.position; }
    // The index of the line being shown.
    int CurrentLine() const { return place_.line; }
    // Whether the line is on its way back (LoopReverse).
    bool Returning() const { return place_.returning; }
    // One step of the animation.
    void Step();
    // Whether the timer is running.
    bool Ticking() const { return timer_.isActive(); }
    // How many steps from here the timer makes at its next wake: up to the
    // first that changes what the control shows, or where the next line
    // enters.
    int StepsToNextChange() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    struct Place {
        int position = 0;
        int line = 0;
        bool returning = false;
    };
    // The place one step on; newLine tells whether the next line entered.
    Place After(Place p, bool& newLine) const;
    void Advance(int steps); // makes the steps and repaints what they changed

    void updateTimer();
    void Tick();
    void Plan();
    void CatchUp(); // makes the steps due by now
    void Replan();

    struct Ink;
    const Ink& InkFor(const QString& text) const;
    QRect TextArea() const;                 // inside the bevel
    QRect TextBox(const Place& p) const;    // where the line stands at p
    QRect InkBox(const Place& p) const;     // what its glyphs cover there
    QRect VisibleInk(const Place& p) const; // the same, or nothing where none of it shows
    int TextFlags() const;

    QStringList lines_;
    TColor color_ = platform::clBtnFace;
    TColor fontColor_ = platform::clBlack;
    int steps_ = 70;
    int interval_ = 20;
    int direction_ = sdTopToBottom;
    bool loopReverse_ = true;
    bool scrolling_ = false;
    Place place_;
    bool shown_ = false;
    QRect shownInk_; // what the last paint drew the line's glyphs on
    struct Ink {
        QString text;
        QFont font;
        QSize area;
        int direction = -1;
        QSize size; // of the box the line stands in
        QRect box;  // of its glyphs in that box at 0,0, with a margin
        QColor back, pen;
        QPixmap picture; // the glyphs' box, drawn on the background
    };
    mutable Ink ink_;
    // The timer's schedule: the place stands where it is at atMs_ on clock_,
    // and the timer wakes pending_ steps later.
    QTimer timer_{this};
    QElapsedTimer clock_;
    qint64 atMs_ = 0;
    int pending_ = 1;
};
