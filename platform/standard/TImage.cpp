#include "platform/standard/TImage.h"

#include "platform/services/JpegImage.h"

#include <QFile>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetStretch(bool on) {
    if (stretch_ == on)
        return;
    stretch_ = on;
    update();
}

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::SetPictureResource(const QString& path) {
    resource_ = path;
    QImage decoded;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        decoded = platform::DecodeJpeg(file.readAll());
    SetPicture(decoded);
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture_);
    } else {
        p.drawImage(QPoint(0, 0), picture_);
    }
}
