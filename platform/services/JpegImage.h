#pragma once
// JPEG decoding through libjpeg, which sits in a module of its own
// (corkwise_jpeg) loaded only while a picture is decoded.
#include <QByteArray>
#include <QImage>
#include <QStringList>

namespace platform {

// Decodes a whole JPEG file held in memory. Colour pictures come back as
// QImage::Format_RGB888, grey ones as Format_Grayscale8. Anything that is not
// a complete, readable JPEG gives a null QImage: bytes that are no JPEG,
// broken markers, data that ends early or whose coded data is damaged,
// CMYK pictures, and pictures of more than MaxJpegPixels pixels. libjpeg's
// own messages are kept off the console. Without the decoder module every
// picture is one that does not decode. Safe to call from any thread.
QImage DecodeJpeg(const QByteArray& bytes);

// The folders the decoder module is looked for in, first found first: the
// program's own folder, then in the build tree the folder of the build.
QStringList JpegModuleFolders();

// DecodeJpeg with the module looked for in the given folders.
QImage DecodeJpegWith(const QByteArray& bytes, const QStringList& moduleFolders);

constexpr qint64 MaxJpegPixels = qint64(64) * 1024 * 1024;

} // namespace platform
