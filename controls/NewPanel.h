#pragma once
// The framed panel of the window: the platform's panel with bevel colours
// of its own.
#include "platform/standard/TPanel.h"

class TNewPanel : public TPanel {
    Q_OBJECT
    Q_PROPERTY(int BevelShadowColor READ BevelShadowColor WRITE SetBevelShadowColor)
    Q_PROPERTY(int BevelHighlightColor READ BevelHighlightColor WRITE SetBevelHighlightColor)

public:
    using TPanel::TPanel;

    TColor BevelShadowColor() const { return bevelShadowColor_; }
    void SetBevelShadowColor(TColor v);
    TColor BevelHighlightColor() const { return bevelHighlightColor_; }
    void SetBevelHighlightColor(TColor v);
};
