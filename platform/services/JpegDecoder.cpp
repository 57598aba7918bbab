// The JPEG decoder module: libjpeg and the code that calls it, loaded only
// while a picture is decoded (JpegImage.cpp).
#include "platform/services/JpegImage.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace platform {

namespace {

// libjpeg ends the program on a fatal error unless told otherwise; this
// error manager jumps back to the decoder instead, and records warnings
// that mean the picture lost data.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool damaged;
};

extern "C" void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level >= 0)
        return; // trace messages
    switch (err->pub.msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION: err->damaged = true; break;
    default: break; // harmless (extra bytes before a marker, unknown JFIF revision...)
    }
    err->pub.num_warnings++;
}

extern "C" void OnJpegOutput(j_common_ptr) {}

// Everything between setjmp and a possible longjmp lives outside this
// function's frame (in *cinfo, *err, *out), so nothing is left in an
// indeterminate state and no destructor is skipped by the jump.
bool Decode(jpeg_decompress_struct* cinfo, ErrorManager* err, const QByteArray* bytes, QImage* out) {
    if (setjmp(err->jump))
        return false;

    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(bytes->constData()),
                 static_cast<unsigned long>(bytes->size()));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK)
        return false;

    QImage::Format format;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo->out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        break;
    case JCS_CMYK:
    case JCS_YCCK: return false;
    default:
        cinfo->out_color_space = JCS_RGB;
        format = QImage::Format_RGB888;
        break;
    }
    if (cinfo->image_width == 0 || cinfo->image_height == 0 ||
        qint64(cinfo->image_width) * qint64(cinfo->image_height) > MaxJpegPixels)
        return false;

    jpeg_start_decompress(cinfo);
    *out = QImage(int(cinfo->output_width), int(cinfo->output_height), format);
    if (out->isNull() || cinfo->output_components != (format == QImage::Format_RGB888 ? 3 : 1))
        return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = out->scanLine(int(cinfo->output_scanline));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            return false;
        if (err->damaged)
            return false; // no point decoding the rest
    }
    jpeg_finish_decompress(cinfo);
    return !err->damaged;
}

QImage DecodeWithLibjpeg(const QByteArray& bytes) {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.emit_message = OnJpegMessage;
    err.pub.output_message = OnJpegOutput;
    err.damaged = false;

    QImage image;
    if (bytes.isEmpty())
        return image;
    const bool ok = Decode(&cinfo, &err, &bytes, &image);
    jpeg_destroy_decompress(&cinfo); // safe also when creation failed
    return ok ? image : QImage();
}

} // namespace

} // namespace platform

// The module's one entry point: decodes *bytes into *out (a null QImage
// where they do not decode). The picture's pixels belong to Qt, so they
// outlive the module.
extern "C" Q_DECL_EXPORT void corkwise_jpeg_decode(const QByteArray* bytes, QImage* out) {
    *out = platform::DecodeWithLibjpeg(*bytes);
}
