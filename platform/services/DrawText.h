#pragma once
// Text drawing with the format flags the own controls use: alignment inside a
// rectangle, line breaks, word wrapping, tab expansion and the "&" marking
// of the accelerator letter. Rectangles are given as left, top, right,
// bottom with right and bottom exclusive (see TextRect below).
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 1;
constexpr unsigned DT_RIGHT = 2;
constexpr unsigned DT_VCENTER = 4;
constexpr unsigned DT_WORDBREAK = 16;
constexpr unsigned DT_SINGLELINE = 32;
constexpr unsigned DT_EXPANDTABS = 64;
constexpr unsigned DT_CALCRECT = 1024;
constexpr unsigned DT_NOPREFIX = 2048;

// A rectangle in left/top/right/bottom form, right and bottom exclusive.
// Empty and inverted rectangles are allowed (the text is then clipped away).
struct TextRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Draws text into r with the painter's font and pen colour; everything
// outside r is clipped. Returns the height of the text (the number of lines
// times the font's line height). With DT_CALCRECT nothing is drawn: r.Bottom
// becomes r.Top plus the height and r.Right r.Left plus the widest line.
// Without DT_SINGLELINE a line break ("\r\n", "\r" or "\n") starts a new line;
// with DT_WORDBREAK lines are also broken between words to fit the width; a
// word wider than the width stays whole on a line of its own, clipped.
// DT_VCENTER centres a single line (DT_SINGLELINE) vertically and is
// ignored otherwise. Without DT_NOPREFIX "&" is not drawn and marks the
// character after it, "&&" draws one "&"; the last marked character (the one
// that is the accelerator) is underlined.
int DrawText(QPainter& p, const QString& text, TextRect& r, unsigned format);

// The text as drawn without DT_NOPREFIX, and the position in it of the
// underlined character (-1 for none).
QString StripPrefixes(const QString& text, int* underlined = nullptr);

} // namespace platform
