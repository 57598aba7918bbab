#pragma once
// The board's data files: nine list files, the settings file, the mark list
// and the masked password file, plus the two print files.
//
// Every file holds 8-bit characters in the Windows-1252 code page. The codec
// below gives each of the 256 byte values a character of its own, so whatever
// bytes a file holds come back unchanged when it is written again.
//
// Two ways of reading and writing:
//   list form  one entry per line, every entry written with CR LF after it;
//              on reading CR LF, a lone CR and a lone LF each end a line and
//              a NUL byte ends the text;
//   text form  the whole text byte for byte; on reading every lone CR and
//              lone LF becomes CR LF and a NUL byte ends the text.
// The password file is neither: every byte is combined with one mask byte.
//
// Reading raises "Cannot open file %s", writing "Cannot create file %s", with
// the name exactly as the caller gives it. Writing goes to a file beside the
// target that replaces it only once it is complete, so a failed or broken-off
// write leaves the previous file whole.
#include "platform/core/TextRows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileInfo>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace data {

// ---- File names, spelled as the board reads and writes them ---------------

inline constexpr QLatin1StringView ListFileNames[9] = {
    QLatin1StringView("FIRST.KLD"),   QLatin1StringView("SECOND.KLD"), QLatin1StringView("THIRD.KLD"),
    QLatin1StringView("FOURTH.KLD"),  QLatin1StringView("FIFTH.KLD"),  QLatin1StringView("SIXTH.KLD"),
    QLatin1StringView("SEVENTH.KLD"), QLatin1StringView("EIGHTH.KLD"), QLatin1StringView("NINTH.KLD"),
};
inline constexpr QLatin1StringView LogFileName("EIGHTH.KLD");        // text form
inline constexpr QLatin1StringView RecentFilesFileName("NINTH.KLD"); // list form
inline constexpr QLatin1StringView SettingsFileName("REC.CON");      // list form
inline constexpr QLatin1StringView MarkListFileName("VIPS.TXT");     // list form
inline constexpr QLatin1StringView PasswordFileName("Tenth.kld");    // masked
inline constexpr QLatin1StringView LogPrintFileName("print.txt");    // text form
inline constexpr QLatin1StringView ListPrintFileName("prnitem.txt"); // list form

// ---- Windows-1252 -----------------------------------------------------------

// Every byte becomes one character. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on.
QString DecodeCp1252(QByteArrayView bytes);
// The inverse of DecodeCp1252. A character the code page cannot hold (one
// code point, even when it takes two UTF-16 units) is written as '?'.
QByteArray EncodeCp1252(QStringView text);

// ---- List form --------------------------------------------------------------

QStringList ParseListBytes(const QByteArray& bytes);
// The same lines as rows of one array (what an item list holds).
platform::TextRows ParseListRows(const QByteArray& bytes);
QByteArray ListToBytes(const QStringList& lines);

QStringList ReadListFile(const QString& fileName);
platform::TextRows ReadListRows(const QString& fileName);
void WriteListFile(const QString& fileName, const QStringList& lines);
// The same from rows: the bytes of rows kept in the code page go out as
// they are.
QByteArray RowsToBytes(const platform::TextRows& rows);
void WriteListFile(const QString& fileName, const platform::TextRows& rows);

// ---- Text form --------------------------------------------------------------

QString ParseTextBytes(const QByteArray& bytes);
QByteArray TextToBytes(const QString& text);

QString ReadTextFile(const QString& fileName);
// The same text as the file's own bytes in the code page, up to where the
// text ends (line breaks as the file has them): what a memo takes whole.
QByteArray ReadTextFileBytes(const QString& fileName);
void WriteTextFile(const QString& fileName, const QString& text);

// ---- Password file ----------------------------------------------------------

inline constexpr unsigned char PasswordMask = (CORKWISE_PASSWORD_MASK)&0xFF;

// The unmasked contents of the password file: the password up to the first
// line break, and the line break with everything after it. The board never
// writes a tail itself; one found in the file is written back behind the
// password byte for byte.
struct PasswordFile {
    QString password;
    QString tail;
    friend bool operator==(const PasswordFile&, const PasswordFile&) = default;
};

// Every byte combined with PasswordMask (the same operation masks and unmasks).
QByteArray MaskBytes(QByteArray bytes);

PasswordFile ParsePasswordBytes(const QByteArray& maskedBytes);
QByteArray PasswordToBytes(const PasswordFile& file);

PasswordFile ReadPasswordFile(const QString& fileName);
void WritePasswordFile(const QString& fileName, const PasswordFile& file);

// ---- Whole files ------------------------------------------------------------

// The file's bytes; "Cannot open file %s" when it is missing, cannot be read
// or is not a regular file (a FIFO, device, socket or folder is never waited
// on nor read).
QByteArray ReadFileBytes(const QString& fileName);
// A file that exists and whose permissions make it read-only: one without
// the owner's write permission, whoever runs the board, or one the user may
// not write.
bool IsReadOnly(const QFileInfo& info);
// Creates or replaces the file with exactly these bytes, atomically, keeping
// the permissions of the file it replaces; "Cannot create file %s" when that
// fails, when the file is read-only or is not a regular file (the old file,
// if any, stays whole).
void WriteFileBytes(const QString& fileName, const QByteArray& bytes);

// ---- Settings file "REC.CON" ------------------------------------------------

// Line numbers of the settings file. Lines after ShowReminderLine are kept
// as they were read and written back unchanged.
enum SettingsIndex : int {
    ListTextSizeLine = 0, // integer, points
    LogTextSizeLine = 1,  // integer, points
    ReminderLine = 2,
    ListName1Line = 3, // ListName1Line + 0..4: LIST_1 to LIST_5
    FontNameLine = 8,
    ListColorLine = 9,      // colour (integer)
    ListTextColorLine = 10, // colour (integer)
    PasswordHintLine = 11,
    ShowHintLine = 12,     // "yes" or empty
    ShowReminderLine = 13, // "yes" or "MARQUEE"
    SettingsLineCount = 14,
};

inline constexpr const char* SettingsYes = "yes";
inline constexpr const char* SettingsMarquee = "MARQUEE";

// Line `index` of the settings; "List index out of bounds (%d)" when the file
// had fewer lines.
const QString& SettingsLineAt(const QStringList& keep, int index);
// Sets line `index`, first appending empty lines up to it when the file had
// fewer; setting lines 0 to 13 in turn leaves at least fourteen lines.
void SetSettingsLine(QStringList& keep, int index, const QString& value);

// Integers and colours as the settings file holds them: decimal, with a minus
// sign when negative and nothing else.
QString IntToStr(int value);
// The integer of a settings line; "'%s' is not a valid integer value" when
// it does not convert.
int SettingsInt(const QString& line);

} // namespace data
