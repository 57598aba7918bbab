#pragma once
// Helpers for tests that draw a control into an image and look at pixels.
#include "platform/core/TColor.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

inline QRgb Rgb(TColor c) {
    return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)).rgb();
}

inline QImage Render(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A font whose line height is h pixels, drawn without smoothing, so that a
// caption of full blocks fills its text band exactly.
inline QFont FontWithLineHeight(int h) {
    for (int px = 6; px <= 60; ++px) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(px);
        f.setStyleStrategy(QFont::NoAntialias);
        if (QFontMetrics(f).height() == h)
            return f;
    }
    return QFont();
}

inline const QString Block = QString(QChar(0x2588));

// The smallest rectangle holding every pixel of colour c inside area (the
// whole image when area is empty).
inline QRect InkBox(const QImage& img, QRgb c, QRect area = {}) {
    if (area.isEmpty())
        area = img.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}
