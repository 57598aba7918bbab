#include "window/data/DataFiles.h"

#include "platform/core/CodePage.h"
#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

using platform::CodePageHighChars;

constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = b >= 0x80 && b < 0xA0 ? CodePageHighChars[std::size_t(b - 0x80)] : char16_t(b);
    return t;
}
constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// The byte of a character outside 0..0x7F and 0xA0..0xFF, or '?' when the
// code page has none.
char encodeHigh(char32_t c) {
    const int byte = platform::CodePageByte(c);
    return byte < 0 ? '?' : char(byte);
}

void decodeInto(QChar* out, const char* in, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        out[i] = QChar(kDecode[uchar(in[i])]);
}

QString decodeRange(const char* in, qsizetype n) {
    QString s(n, Qt::Uninitialized);
    decodeInto(s.data(), in, n);
    return s;
}

// Encodes `text` at `o`, which has room for text.size() bytes; returns the
// end of what was written.
char* encodeInto(char* o, QStringView text) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *o++ = char(c);
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            ++p; // one character beyond the code page: one '?'
            *o++ = '?';
        } else {
            *o++ = encodeHigh(c);
        }
    }
    return o;
}

// The length of the text before its first NUL byte.
qsizetype textLength(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes.size() : nul;
}

} // namespace

// ---- Windows-1252 -----------------------------------------------------------

QString DecodeCp1252(QByteArrayView bytes) { return decodeRange(bytes.data(), bytes.size()); }

QByteArray EncodeCp1252(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(encodeInto(out.data(), text) - out.data());
    return out;
}

// ---- List form --------------------------------------------------------------

namespace {
// Hands every line of the list form to `line`, decoded, in file order.
template <class Sink>
void SplitListBytes(const QByteArray& bytes, Sink&& line) {
    const char* const d = bytes.constData();
    const qsizetype end = textLength(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const char c = d[i];
        if (c != CR && c != LF)
            continue;
        line(decodeRange(d + start, i - start));
        if (c == CR && i + 1 < end && d[i + 1] == LF)
            ++i;
        start = i + 1;
    }
    if (start < end)
        line(decodeRange(d + start, end - start));
}
} // namespace

QStringList ParseListBytes(const QByteArray& bytes) {
    QStringList lines;
    SplitListBytes(bytes, [&](QString&& s) { lines.append(std::move(s)); });
    return lines;
}

platform::TextRows ParseListRows(const QByteArray& bytes) {
    // One line at a time: no string of the file outlives its own line.
    platform::TextRows rows;
    SplitListBytes(bytes, [&](const QString& s) { rows.append(s); });
    return rows;
}

QByteArray ListToBytes(const QStringList& lines) {
    qsizetype room = 0;
    for (const QString& line : lines)
        room += line.size() + 2;
    QByteArray out(room, Qt::Uninitialized);
    char* o = out.data();
    for (const QString& line : lines) {
        o = encodeInto(o, line);
        *o++ = CR;
        *o++ = LF;
    }
    out.truncate(o - out.data());
    return out;
}

QStringList ReadListFile(const QString& fileName) { return ParseListBytes(ReadFileBytes(fileName)); }

platform::TextRows ReadListRows(const QString& fileName) { return ParseListRows(ReadFileBytes(fileName)); }

void WriteListFile(const QString& fileName, const QStringList& lines) { WriteFileBytes(fileName, ListToBytes(lines)); }

QByteArray RowsToBytes(const platform::TextRows& rows) {
    qsizetype room = 0;
    for (int i = 0; i < rows.size(); ++i)
        room += (rows.Narrow() ? rows.bytes(i).size() : rows.chars(i).size()) + 2;
    QByteArray out(room, Qt::Uninitialized);
    char* o = out.data();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.Narrow()) {
            const QByteArrayView b = rows.bytes(i);
            o = std::copy(b.begin(), b.end(), o);
        } else {
            o = encodeInto(o, rows.chars(i));
        }
        *o++ = CR;
        *o++ = LF;
    }
    out.truncate(o - out.data());
    return out;
}

void WriteListFile(const QString& fileName, const platform::TextRows& rows) {
    WriteFileBytes(fileName, RowsToBytes(rows));
}

// ---- Text form --------------------------------------------------------------

QString ParseTextBytes(const QByteArray& bytes) {
    const char* const d = bytes.constData();
    const qsizetype end = textLength(bytes);
    qsizetype size = end;
    for (qsizetype i = 0; i < end; ++i) {
        if (d[i] == CR && i + 1 < end && d[i + 1] == LF)
            ++i;
        else if (d[i] == CR || d[i] == LF)
            ++size; // a lone line end grows into two characters
    }
    QString text(size, Qt::Uninitialized);
    QChar* o = text.data();
    for (qsizetype i = 0; i < end; ++i) {
        const char c = d[i];
        if (c == CR || c == LF) {
            *o++ = QLatin1Char(CR);
            *o++ = QLatin1Char(LF);
            if (c == CR && i + 1 < end && d[i + 1] == LF)
                ++i;
        } else {
            *o++ = QChar(kDecode[uchar(c)]);
        }
    }
    return text;
}

QByteArray TextToBytes(const QString& text) { return EncodeCp1252(text); }

QString ReadTextFile(const QString& fileName) { return ParseTextBytes(ReadFileBytes(fileName)); }

QByteArray ReadTextFileBytes(const QString& fileName) {
    QByteArray bytes = ReadFileBytes(fileName);
    bytes.truncate(textLength(bytes));
    return bytes;
}

void WriteTextFile(const QString& fileName, const QString& text) { WriteFileBytes(fileName, TextToBytes(text)); }

// ---- Password file ----------------------------------------------------------

QByteArray MaskBytes(QByteArray bytes) {
    char* p = bytes.data();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        p[i] = char(uchar(p[i]) ^ PasswordMask);
    return bytes;
}

PasswordFile ParsePasswordBytes(const QByteArray& maskedBytes) {
    // Unmask the raw bytes first: a masked byte may well be CR, LF or NUL,
    // so the file must not be cut into lines or stopped at a NUL as it is.
    const QString clear = DecodeCp1252(MaskBytes(maskedBytes));
    qsizetype brk = 0;
    while (brk < clear.size() && clear[brk] != QLatin1Char(CR) && clear[brk] != QLatin1Char(LF))
        ++brk;
    return PasswordFile{clear.left(brk), clear.mid(brk)};
}

QByteArray PasswordToBytes(const PasswordFile& file) {
    return MaskBytes(EncodeCp1252(file.password) + EncodeCp1252(file.tail));
}

PasswordFile ReadPasswordFile(const QString& fileName) { return ParsePasswordBytes(ReadFileBytes(fileName)); }

void WritePasswordFile(const QString& fileName, const PasswordFile& file) {
    WriteFileBytes(fileName, PasswordToBytes(file));
}

// ---- Whole files ------------------------------------------------------------

QByteArray ReadFileBytes(const QString& fileName) {
    // Opened without waiting (a FIFO would block until a writer came), then
    // taken only when it is a regular file: a FIFO, a device, a socket or a
    // folder in a data file's place is a file that cannot be read.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        platform::RaiseCannotOpenFile(fileName);
    struct stat st = {};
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
}

bool IsReadOnly(const QFileInfo& info) {
    // The owner's write permission is the file's read-only mark, for every
    // user: root, who may write anything, still leaves such a file alone.
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
    // A read-only file is not replaced, even where the folder would allow it,
    // and nothing but a regular file (or a new one) is ever replaced.
    const QFileInfo info(fileName);
    if (info.exists() && (!info.isFile() || IsReadOnly(info)))
        platform::RaiseCannotCreateFile(fileName);
    // Unbuffered, and flushed before the commit: QSaveFile's commit does not
    // notice a failure of the final flush (a full disk, a size limit) and
    // would put the cut-off file in place of the old one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        platform::RaiseCannotCreateFile(fileName);
    // QSaveFile gives the new file the permissions of the one it replaces;
    // it also keeps the owner, which only root can change: a file of the
    // user's that root rewrites stays the user's.
    // For any other user the call fails and the file is simply the user's.
    if (info.exists() && (info.ownerId() != ::geteuid() || info.groupId() != ::getegid()))
        static_cast<void>(::fchown(file.handle(), info.ownerId(), info.groupId()));
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting(); // the partial file beside is removed, the old one stays
        platform::RaiseCannotCreateFile(fileName);
    }
}

// ---- Settings file ----------------------------------------------------------

const QString& SettingsLineAt(const QStringList& keep, int index) {
    if (index < 0 || index >= keep.size())
        platform::RaiseListIndex(index);
    return keep[index];
}

void SetSettingsLine(QStringList& keep, int index, const QString& value) {
    if (index < 0)
        platform::RaiseListIndex(index);
    while (keep.size() <= index)
        keep.append(QString());
    keep[index] = value;
}

QString IntToStr(int value) { return QString::number(value); }

int SettingsInt(const QString& line) { return platform::StrToInt(line); }

} // namespace data
