#pragma once
// The board's own palette: the window and panels, the text fields, the
// bottom bar's shape.
#include "platform/core/TColor.h"

// The board's palette.
constexpr TColor MainColor = platform::RGB(228, 219, 137);
constexpr TColor FieldColor = platform::RGB(255, 255, 179);
constexpr TColor BottomShapeColor = platform::RGB(238, 209, 99);
