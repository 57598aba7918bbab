/*
 * Paints a face colour with nested one-pixel rings on top. The setters store a value, limited to
 * its range where it has one, and request a repaint; painting then works inwards from the edge on
 * one shrinking rectangle.
 */
#include "platform/packs/TktMultiBevel.h"

#include "platform/services/SystemColors.h"

#include <QPainter>
#include <algorithm>

TktMultiBevel::TktMultiBevel(QWidget* parent) : QWidget(parent) {}

void TktMultiBevel::SetColor(TColor c) {
    color_ = c;
    update();
}

void TktMultiBevel::SetHighlightColor(TColor c) {
    highlightColor_ = c;
    update();
}

void TktMultiBevel::SetShadowColor(TColor c) {
    shadowColor_ = c;
    update();
}

void TktMultiBevel::SetBevelInner(int b) {
    bevelInner_ = std::clamp(b, int(bvNone), int(bvRaised));
    update();
}

void TktMultiBevel::SetBevelWidth(int w) {
    bevelWidth_ = std::max(0, w);
    update();
}

void TktMultiBevel::SetBorderWidth(int w) {
    borderWidth_ = std::max(0, w);
    update();
}

void TktMultiBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::ColorToRGB(color_));
    // Without a bevel the outer ring is left out too, so only the plain face remains.
    if (bevelInner_ == bvNone)
        return;
    const QColor light = platform::ColorToRGB(highlightColor_);
    const QColor dark = platform::ColorToRGB(shadowColor_);
    const QColor top = bevelInner_ == bvRaised ? light : dark;
    const QColor bottom = bevelInner_ == bvRaised ? dark : light;
    // A one-pixel raised ring at the edge, then the border in the face colour,
    // then the bevel proper.
    QRect r = rect();
    // Draws on the shared r and then shrinks it, so each call continues where the last one ended.
    // The top right and bottom left corners belong to br.
    auto ring = [&](const QColor& tl, const QColor& br) {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, tl);
        p.fillRect(r.left(), r.top(), 1, r.height() - 1, tl);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, br);
        p.fillRect(r.right(), r.top(), 1, r.height(), br);
        r.adjust(1, 1, -1, -1);
    };
    ring(light, dark);
    // With a border of 4 and a bevel of 2, the outer ring takes pixel 0, the face shows at 1 to 4
    // and the bevel takes 5 and 6. A border too large for the widget empties r, and ring then
    // draws nothing.
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    for (int i = 0; i < bevelWidth_; ++i)
        ring(top, bottom);
}
