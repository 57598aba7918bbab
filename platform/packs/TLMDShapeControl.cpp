#include "platform/packs/TLMDShapeControl.h"

#include "platform/services/SystemColors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace {
// How far the shadow lies below and to the right of the shape.
int ShadowDepth(const QSize& s) { return std::clamp(std::min(s.width(), s.height()) / 20, 2, 6); }
} // namespace

TLMDShapeControl::TLMDShapeControl(QWidget* parent) : QWidget(parent) {}

void TLMDShapeControl::SetShape(int s) {
    shape_ = std::clamp(s, int(stRectangle), int(stDiamond));
    changed();
}

void TLMDShapeControl::SetBrushColor(TColor c) {
    brushColor_ = c;
    changed();
}

void TLMDShapeControl::SetBrushBackColor(TColor c) {
    brushBackColor_ = c;
    changed();
}

void TLMDShapeControl::SetGradientEllipse(bool on) {
    gradientEllipse_ = on;
    changed();
}

void TLMDShapeControl::SetGradientEndColor(TColor c) {
    gradientEndColor_ = c;
    changed();
}

void TLMDShapeControl::SetCaption(const QString& text) {
    if (text == caption_)
        return;
    caption_ = text;
    changed();
}

void TLMDShapeControl::SetFontColor(TColor c) {
    fontColor_ = c;
    changed();
}

void TLMDShapeControl::SetCaptionAngle(int degrees) {
    captionAngle_ = degrees % 360;
    changed();
}

void TLMDShapeControl::SetShadowVisible(bool on) {
    shadowVisible_ = on;
    changed();
}

void TLMDShapeControl::SetShadowColor(TColor c) {
    shadowColor_ = c;
    changed();
}

void TLMDShapeControl::changed() {
    cache_ = QPixmap();
    update();
}

void TLMDShapeControl::resizeEvent(QResizeEvent*) { cache_ = QPixmap(); }

void TLMDShapeControl::changeEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange: changed(); break;
    default: break;
    }
    QWidget::changeEvent(e);
}

void TLMDShapeControl::render() {
    const qreal dpr = devicePixelRatioF();
    cache_ = QPixmap(size() * dpr);
    cache_.setDevicePixelRatio(dpr);
    cache_.fill(Qt::transparent);
    if (width() <= 0 || height() <= 0)
        return;

    QPainter p(&cache_);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF body = rect();
    const int depth = shadowVisible_ ? ShadowDepth(size()) : 0;
    body.adjust(0, 0, -depth, -depth);

    auto outline = [&](const QRectF& r) {
        QPainterPath path;
        if (shape_ == stDiamond) {
            const QPointF c = r.center();
            path.moveTo(c.x(), r.top());
            path.lineTo(r.right(), c.y());
            path.lineTo(c.x(), r.bottom());
            path.lineTo(r.left(), c.y());
            path.closeSubpath();
        } else {
            path.addRect(r);
        }
        return path;
    };

    const QPainterPath shape = outline(body);
    if (depth > 0)
        p.fillPath(outline(body.translated(depth, depth)), platform::ColorToRGB(shadowColor_));

    if (gradientEllipse_) {
        // The back colour where the ellipse does not reach, the brush colour
        // in the middle turning into the end colour at the ellipse's rim.
        p.fillPath(shape, platform::ColorToRGB(brushBackColor_));
        QRadialGradient g(QPointF(0, 0), 1.0);
        g.setColorAt(0, platform::ColorToRGB(brushColor_));
        g.setColorAt(1, platform::ColorToRGB(gradientEndColor_));
        QBrush brush(g);
        QTransform t;
        t.translate(body.center().x(), body.center().y());
        t.scale(body.width() / 2, body.height() / 2);
        brush.setTransform(t);
        QPainterPath ellipse;
        ellipse.addEllipse(body);
        p.fillPath(ellipse.intersected(shape), brush);
    } else {
        p.fillPath(shape, platform::ColorToRGB(brushColor_));
    }

    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(platform::ColorToRGB(fontColor_));
        p.translate(body.center());
        p.rotate(-captionAngle_);
        const int span = 2 * (width() + height());
        p.drawText(QRect(-span / 2, -span / 2, span, span), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void TLMDShapeControl::paintEvent(QPaintEvent*) {
    if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size())
        render();
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}
