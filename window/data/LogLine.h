#pragma once
// Lines the board builds from the date and time: the log line and the entry
// of the recently appended files.
#include "platform/core/DateFormat.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace data {

// The short date with its letters a to z in capitals, two blanks, the long
// time, two blanks, the item unchanged
// (en_US: "JAN/05/2024  3:07:09 PM  PAY THE GAS BILL").
QString LogLine(const QDate& date, const QTime& time, const QString& item, const platform::DateSettings& settings);

// What the log's text gets at its end for `line` as its new last line: a
// text that is empty or ends with CR LF (atLineStart) gets the line and CR
// LF; any other text gets CR LF and the line, so that it again ends without
// a line break. The log grows at its end only, it is never rebuilt.
QString LogAddition(const QString& line, bool atLineStart);

// The log's text with `line` added as its new last line, as above.
QString AppendToLogText(const QString& text, const QString& line);

// An entry of the recently appended files: the path, a blank, the short date
// (as it is, not in capitals), a blank, the long time.
QString RecentFileEntry(const QString& path, const QDate& date, const QTime& time,
                        const platform::DateSettings& settings);

// The path of an entry of the recently appended files: the entry without the
// blank, short date, blank and long time that RecentFileEntry put behind it,
// recognised by these settings' date and time forms. An entry that does not
// end in them (written under other settings, or by hand) loses its last 21
// characters, the length of a three-letter month and an eight-character time;
// one of 21 characters or fewer gives the empty text.
QString RecentFilePath(const QString& entry, const platform::DateSettings& settings);

} // namespace data
