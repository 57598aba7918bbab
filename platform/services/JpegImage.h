#pragma once
// JPEG decoding through libjpeg.
#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a whole JPEG file held in memory. Colour pictures come back as
// QImage::Format_RGB888, grey ones as Format_Grayscale8. Anything that is not
// a complete, readable JPEG gives a null QImage: bytes that are no JPEG,
// broken markers, data that ends early or whose coded data is damaged,
// CMYK pictures, and pictures of more than MaxJpegPixels pixels. libjpeg's
// own messages are kept off the console.
QImage DecodeJpeg(const QByteArray& bytes);

constexpr qint64 MaxJpegPixels = qint64(64) * 1024 * 1024;

} // namespace platform
