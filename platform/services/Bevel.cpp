/*
 * Derives lighter and darker shades and paints filled areas and bevel rings with them or any other
 * colours. Each colour is resolved through ColorToRGB just before use, so callers may pass system
 * colours.
 */
#include "platform/services/Bevel.h"

#include "platform/services/SystemColors.h"

#include <QPainter>

#include <algorithm>

namespace platform {

TColor DarkerColor(TColor c) {
    // Each channel stops at 0 on its own: 200, 40, 128 becomes 136, 0, 64.
    const QColor q = ColorToRGB(c);
    return RGB(std::max(q.red() - 64, 0), std::max(q.green() - 64, 0), std::max(q.blue() - 64, 0));
}

TColor LighterColor(TColor c) {
    const QColor q = ColorToRGB(c);
    return RGB(std::min(q.red() + 64, 255), std::min(q.green() + 64, 255), std::min(q.blue() + 64, 255));
}

void FillRect(QPainter& p, const QRect& r, TColor c) {
    if (r.width() > 0 && r.height() > 0)
        p.fillRect(r, ColorToRGB(c));
}

void DrawBevelFrame(QPainter& p, QRect& r, TColor top, TColor bottom, int n) {
    if (n <= 0)
        return;
    const QColor topColor = ColorToRGB(top);
    const QColor bottomColor = ColorToRGB(bottom);
    // Exclusive right and bottom, as the rings are described.
    int left = r.x(), t = r.y(), right = r.x() + r.width(), b = r.y() + r.height();
    // For a 10 by 6 rectangle at 0, 0 and n of 2, r ends at 2, 2 with size 6 by 2. When n is too
    // large the tests stop the drawing but the edges keep moving, so r can end with a negative
    // size, which FillRect ignores.
    for (int i = 0; i < n; ++i) {
        // Top row without its right pixel, left column without its bottom pixel.
        if (right - 1 > left && b > t) {
            p.fillRect(QRect(left, t, right - 1 - left, 1), topColor);
        }
        if (b - 1 > t && right > left) {
            p.fillRect(QRect(left, t, 1, b - 1 - t), topColor);
        }
        // Right column and bottom row in full.
        if (right > left && b > t) {
            p.fillRect(QRect(right - 1, t, 1, b - t), bottomColor);
            p.fillRect(QRect(left, b - 1, right - left, 1), bottomColor);
        }
        ++left;
        ++t;
        --right;
        --b;
    }
    r = QRect(left, t, right - left, b - t);
}

} // namespace platform
