#pragma once
// Bevel painting shared by the platform's panel, the framed panel and the
// colour button.
#include "platform/core/TColor.h"

#include <QRect>

class QPainter;

namespace platform {

// Shades of a colour: each of red, green and blue 64 lower (at least 0) or
// 64 higher (at most 255). A system colour is resolved first; the result is
// a plain RGB colour.
TColor DarkerColor(TColor c);
TColor LighterColor(TColor c);

// Draws n nested one-pixel rings from the edge of r inwards and shrinks r by
// n on every side. In each ring the left column and the top row are in top,
// except the left column's bottom pixel and the top row's right pixel; the
// right column and the bottom row are in bottom. n of 0 or less draws
// nothing and leaves r alone. r is an ordinary QRect (x, y, width, height).
void DrawBevelFrame(QPainter& p, QRect& r, TColor top, TColor bottom, int n);

// Fills r (left and top included, right and bottom excluded) with c.
void FillRect(QPainter& p, const QRect& r, TColor c);

} // namespace platform
