#include "platform/packs/TLMDShapeControl.h"

#include "platform/services/SystemColors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <sys/mman.h>

namespace {
// How far the shadow lies below and to the right of the shape.
int ShadowDepth(const QSize& s) { return std::clamp(std::min(s.width(), s.height()) / 20, 2, 6); }

// Sine and cosine of 0 to 359 degrees, as QTransform::rotate takes them from
// the maths library: its factor from degrees to radians, and the compiler's
// correctly rounded values, except at 297 and 351 degrees, where the
// library's sine is one bit off and is written out (tst_packcontrols checks
// every angle against rotate itself).
struct Turns {
    std::array<double, 360> sine{}, cosine{};
};
constexpr Turns TurnTable = [] {
    constexpr double radiansPerDegree = 0.017453292519943295769;
    Turns t;
    for (int d = 0; d < 360; ++d) {
        t.sine[std::size_t(d)] = __builtin_sin(d * radiansPerDegree);
        t.cosine[std::size_t(d)] = __builtin_cos(d * radiansPerDegree);
    }
    t.sine[297] = -0x1.c83201d3d2c6ep-1;
    t.sine[351] = -0x1.4060b67a8537ep-3;
    return t;
}();

// A picture on an anonymous mapping of its own, so that letting it go gives
// its pages back at once instead of leaving them in the middle of the heap.
QImage MappedPicture(const QSize& size) {
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes == 0)
        return QImage(size, format);
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        return QImage(size, format);
    struct Mapping {
        void* at;
        std::size_t bytes;
    };
    auto* mapping = new Mapping{at, bytes};
    return QImage(
        static_cast<uchar*>(at), size.width(), size.height(), bytesPerLine, format,
        [](void* info) {
            auto* m = static_cast<Mapping*>(info);
            munmap(m->at, m->bytes);
            delete m;
        },
        mapping);
}
} // namespace

QTransform TLMDShapeControl::CaptionTurn(int degrees) {
    // rotate(a) with a = -degrees: no turn at all for 0, exact values for
    // the quarter turns it singles out (-180 is not one of them), the sine
    // odd, the cosine even.
    const int a = -(degrees % 360);
    if (a == 0)
        return QTransform();
    double sine = 0, cosine = 0;
    if (a == 90 || a == -270) {
        sine = 1;
    } else if (a == 270 || a == -90) {
        sine = -1;
    } else if (a == 180) {
        cosine = -1;
    } else {
        const std::size_t d = std::size_t(std::abs(a));
        sine = a < 0 ? -TurnTable.sine[d] : TurnTable.sine[d];
        cosine = TurnTable.cosine[d];
    }
    return QTransform(cosine, sine, -sine, cosine, 0, 0);
}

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
    picture_ = QImage();
    update();
}

void TLMDShapeControl::resizeEvent(QResizeEvent*) { picture_ = QImage(); }

void TLMDShapeControl::SetMoving(bool on) {
    moving_ = on;
    if (!on)
        picture_ = QImage();
}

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
    picture_ = MappedPicture(size() * dpr);
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::transparent);
    if (width() <= 0 || height() <= 0)
        return;

    QPainter p(&picture_);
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
        p.setWorldTransform(CaptionTurn(captionAngle_), true);
        const int span = 2 * (width() + height());
        p.drawText(QRect(-span / 2, -span / 2, span, span), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void TLMDShapeControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != size())
        render();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture_);
    if (!moving_)
        picture_ = QImage();
}
