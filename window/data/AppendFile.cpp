#include "window/data/AppendFile.h"

#include "platform/core/DateFormat.h"
#include "platform/core/Errors.h"
#include "window/data/DataFiles.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace data {

namespace {

// The bytes of a regular file. The type is checked again on the open file:
// should the name have become a FIFO since it was looked at, the open does
// not wait for a writer (O_NONBLOCK) and nothing is read from it.
QByteArray readRegularFileBytes(const QString& fileName) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        platform::RaiseCannotOpenFile(fileName);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        platform::RaiseCannotOpenFile(fileName);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        platform::RaiseCannotOpenFile(fileName);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        platform::RaiseCannotOpenFile(fileName);
    return bytes;
#else
    if (!IsRegularFile(fileName))
        platform::RaiseCannotOpenFile(fileName);
    return ReadFileBytes(fileName);
#endif
}

} // namespace

bool IsRegularFile(const QString& fileName) {
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    return info.exists() && info.isFile();
}

QStringList AppendedLines(const QByteArray& bytes) {
    QStringList lines = ParseListBytes(bytes);
    for (QString& line : lines)
        line = platform::UpperAZ(line);
    return lines;
}

QStringList ReadAppendedFile(const QString& fileName) { return AppendedLines(readRegularFileBytes(fileName)); }

} // namespace data
