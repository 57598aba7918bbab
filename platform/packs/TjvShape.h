#pragma once
// The gradient banner behind the top bar's controls: a rectangle filled with
// the brush colour, or with a gradient from the brush colour to the gradient
// colour, framed by the pen.
#include "platform/core/TColor.h"

#include <QWidget>

class TjvShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BrushColor READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(int GradientColor READ GradientColor WRITE SetGradientColor)
    Q_PROPERTY(bool Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(int FillDirection READ FillDirection WRITE SetFillDirection)
    Q_PROPERTY(int PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)

public:
    // Gradient directions: left to right, top to bottom, and "duo": the
    // gradient colour in the middle, the brush colour at both side edges.
    enum { jgdHorizontal = 0, jgdVertical = 1, jgdDuo = 2 };

    explicit TjvShape(QWidget* parent = nullptr);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c);
    TColor GradientColor() const { return gradientColor_; }
    void SetGradientColor(TColor c);
    bool Gradient() const { return gradient_; }
    void SetGradient(bool on);
    int FillDirection() const { return fillDirection_; }
    void SetFillDirection(int d);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor c);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor brushColor_ = platform::clWhite;
    TColor gradientColor_ = platform::clWhite;
    bool gradient_ = false;
    int fillDirection_ = jgdHorizontal;
    TColor penColor_ = platform::clBlack;
    int penWidth_ = 1;
};
