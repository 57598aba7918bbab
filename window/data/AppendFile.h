#pragma once
// Text files the user appends to the item lists. Any file may be named; only
// a regular file is read (a folder, a FIFO or a device counts as no file and
// is never opened). The file is read whole as Windows-1252 bytes, without a
// byte-order mark, and cut into lines as the list files are: CR LF, a lone CR
// and a lone LF each end a line, the first NUL byte ends the text, a last line
// without a line end counts, a final line end adds no empty line. Each line
// then has its letters a to z turned into capitals; every other character,
// accented letters included, stays as it is. Lines of any length are kept
// whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace data {

// True when the name is an existing regular file (or a link to one).
bool IsRegularFile(const QString& fileName);

// The lines of a file's bytes, a to z in capitals.
QStringList AppendedLines(const QByteArray& bytes);

// The lines of the file; "Cannot open file %s" (the name as given) when it
// cannot be opened or read, or is no regular file by the time it is opened.
QStringList ReadAppendedFile(const QString& fileName);

} // namespace data
