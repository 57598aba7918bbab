#pragma once
// A coloured frame with a bevel: the area is filled with the colour, and
// inside a margin of BorderWidth pixels BevelWidth rings are drawn, raised
// (highlight top and left, shadow bottom and right) or lowered (reversed).
#include "platform/core/TColor.h"

#include <QWidget>

class TktMultiBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int HighlightColor READ HighlightColor WRITE SetHighlightColor)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)

public:
    enum { bvNone = 0, bvLowered = 1, bvRaised = 2 };

    explicit TktMultiBevel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor c);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor c);
    int BevelInner() const { return bevelInner_; }
    void SetBevelInner(int b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor color_ = platform::clBtnFace;
    TColor highlightColor_ = platform::clBtnHighlight;
    TColor shadowColor_ = platform::clBtnShadow;
    int bevelInner_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};
