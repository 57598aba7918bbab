#include "platform/services/JpegImage.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <mutex>

namespace platform {

namespace {

// The program's folder, read without QCoreApplication: the decode runs on
// a worker thread, and the application's cached path is not thread-safe.
QString ProgramFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

QStringList JpegModuleFolders() {
    QStringList folders{ProgramFolder()};
#ifdef CORKWISE_JPEG_MODULE_DIR
    folders << QStringLiteral(CORKWISE_JPEG_MODULE_DIR); // the build tree, for tests and benchmarks
#endif
    return folders;
}

// libjpeg is needed once a run (for the cover picture), so it lives in a
// module that is loaded for the decode and unloaded after it, and leaves the
// process's memory with it. Decodes take turns: QLibrary's count of loads
// is not safe against one thread unloading while another loads (the second
// could call into a module already unmapped), and a run decodes one picture.
QImage DecodeJpegWith(const QByteArray& bytes, const QStringList& moduleFolders) {
    if (bytes.isEmpty())
        return QImage();
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> turn(oneAtATime);
    for (const QString& folder : moduleFolders) {
        if (folder.isEmpty())
            continue;
        QLibrary module(QDir(folder).filePath(QStringLiteral("corkwise_jpeg")));
        if (!module.load())
            continue;
        using Entry = void (*)(const QByteArray*, QImage*);
        QImage image;
        const auto entry = reinterpret_cast<Entry>(module.resolve("corkwise_jpeg_decode"));
        if (entry)
            entry(&bytes, &image);
        module.unload();
        if (entry)
            return image;
    }
    return QImage(); // no decoder: as a picture that does not decode
}

QImage DecodeJpeg(const QByteArray& bytes) { return DecodeJpegWith(bytes, JpegModuleFolders()); }

} // namespace platform
