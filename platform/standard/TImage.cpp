#include "platform/standard/TImage.h"

#include "platform/services/JpegImage.h"

#include <QFile>
#include <QPainter>

#include <cmath>
#include <system_error>

namespace {

QImage DecodeResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return platform::DecodeJpeg(file.readAll());
}

void DrawStretched(QPainter& p, const QRect& to, const QImage& picture) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(to, picture);
}

// The copy scaled once gives the very pixels a stretched paint gives where
// the painter is only moved by whole pixels (on the screen, in a grab).
bool OnWholePixels(const QPainter& p) {
    const QTransform to = p.deviceTransform();
    return to.type() <= QTransform::TxTranslate && to.dx() == std::floor(to.dx()) && to.dy() == std::floor(to.dy());
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

// A decode still running is waited for (its thread has the resource's name
// by value, nothing of the control itself).
TImage::~TImage() = default;

void TImage::SetStretch(bool on) {
    if (stretch_ == on)
        return;
    stretch_ = on;
    update();
}

const QImage& TImage::Picture() const {
    if (decoding_.valid()) {
        picture_ = decoding_.get();
    } else if (letGo_) {
        picture_ = DecodeResource(resource_);
        letGo_ = false;
    }
    return picture_;
}

void TImage::SetPicture(const QImage& picture) {
    decoding_ = {}; // a decode under way is finished and dropped
    picture_ = picture;
    stretched_ = QImage();
    letGo_ = mayLetGo_ = false;
    update();
}

void TImage::SetPictureResource(const QString& path) {
    resource_ = path;
    SetPicture(QImage());
    if (path.isEmpty())
        return;
    try {
        decoding_ = std::async(std::launch::async, DecodeResource, path);
    } catch (const std::system_error&) {
        decoding_ = std::async(std::launch::deferred, DecodeResource, path); // no thread to be had
    }
    mayLetGo_ = true;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (stretch_ && stretched_.size() == size() && OnWholePixels(p)) {
        p.drawImage(QPoint(0, 0), stretched_);
        return;
    }
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    if (!stretch_) {
        p.drawImage(QPoint(0, 0), picture);
    } else if (picture.hasAlphaChannel() || !OnWholePixels(p)) {
        DrawStretched(p, rect(), picture); // scaled for this paint alone
    } else {
        QImage scaled(size(), QImage::Format_RGB32);
        {
            QPainter scale(&scaled);
            DrawStretched(scale, scaled.rect(), picture);
        }
        // Kept at three bytes a pixel: the very pixels, a quarter less to
        // keep (a paint copies them out again pixel by pixel).
        stretched_ = scaled.convertToFormat(QImage::Format_RGB888);
        if (mayLetGo_) {
            // Only once: a control resized again keeps its picture.
            picture_ = QImage();
            letGo_ = true;
            mayLetGo_ = false;
        }
        p.drawImage(QPoint(0, 0), stretched_);
    }
}
