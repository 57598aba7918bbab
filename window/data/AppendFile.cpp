#include "window/data/AppendFile.h"

#include "platform/core/DateFormat.h"
#include "window/data/DataFiles.h"

#include <QFileInfo>

namespace data {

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

// ReadFileBytes checks the type again on the open file, which it opens
// without waiting: should the name have become a FIFO since it was looked
// at, nothing waits for a writer.
QStringList ReadAppendedFile(const QString& fileName) { return AppendedLines(ReadFileBytes(fileName)); }

} // namespace data
