/*
 * Keeps the fill and frame settings and paints the whole widget from them. Every setter stores its
 * value and calls update(), so changes made in a row are joined into one later repaint. Painting
 * fills first, flat or by gradient, and lays the frame over it, so the frame hides the fill
 * beneath.
 */
#include "platform/packs/TjvShape.h"

#include "platform/services/SystemColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

TjvShape::TjvShape(QWidget* parent) : QWidget(parent) {}

void TjvShape::SetBrushColor(TColor c) {
    brushColor_ = c;
    update();
}

void TjvShape::SetGradientColor(TColor c) {
    gradientColor_ = c;
    update();
}

void TjvShape::SetGradient(bool on) {
    gradient_ = on;
    update();
}

void TjvShape::SetFillDirection(int d) {
    // A number outside the enum lands on its nearest end: 7 becomes jgdDuo, -1 becomes
    // jgdHorizontal.
    fillDirection_ = std::clamp(d, int(jgdHorizontal), int(jgdDuo));
    update();
}

void TjvShape::SetPenColor(TColor c) {
    penColor_ = c;
    update();
}

void TjvShape::SetPenWidth(int w) {
    penWidth_ = std::max(0, w);
    update();
}

void TjvShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    const QColor brush = platform::ColorToRGB(brushColor_);
    if (!gradient_) {
        p.fillRect(r, brush);
    } else {
        const QColor towards = platform::ColorToRGB(gradientColor_);
        QLinearGradient g;
        switch (fillDirection_) {
        case jgdVertical:
            g = QLinearGradient(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, brush);
            g.setColorAt(1, towards);
            break;
        case jgdDuo:
            // The gradient colour in the middle, the brush colour at both edges.
            g = QLinearGradient(r.topLeft(), r.topRight());
            g.setColorAt(0, brush);
            g.setColorAt(0.5, towards);
            g.setColorAt(1, brush);
            break;
        default:
            g = QLinearGradient(r.topLeft(), r.topRight());
            g.setColorAt(0, brush);
            g.setColorAt(1, towards);
            break;
        }
        p.fillRect(r, g);
    }
    // A wide pen is cut to just over half the shorter side, where opposite strips already meet: in
    // a 100 by 10 widget, 8 becomes min(8, 10 / 2 + 1) = 6. A width of 0 leaves the fill unframed.
    if (penWidth_ > 0) {
        // The frame lies inside the rectangle.
        const int w = std::min(penWidth_, std::min(width(), height()) / 2 + 1);
        const QColor pen = platform::ColorToRGB(penColor_);
        p.fillRect(0, 0, width(), w, pen);
        p.fillRect(0, height() - w, width(), w, pen);
        p.fillRect(0, 0, w, height(), pen);
        p.fillRect(width() - w, 0, w, height(), pen);
    }
}
