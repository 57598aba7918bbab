#include "window/data/LogLine.h"

#include <QRegularExpression>

namespace data {

using platform::LongTime;
using platform::ShortDate;

QString LogLine(const QDate& date, const QTime& time, const QString& item, const platform::DateSettings& settings) {
    return platform::UpperAZ(ShortDate(date, settings)) + QStringLiteral("  ") + LongTime(time, settings) +
           QStringLiteral("  ") + item;
}

QString LogAddition(const QString& line, bool atLineStart) {
    const QString crlf = QStringLiteral("\r\n");
    return atLineStart ? line + crlf : crlf + line;
}

QString AppendToLogText(const QString& text, const QString& line) {
    return text + LogAddition(line, text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
}

QString RecentFileEntry(const QString& path, const QDate& date, const QTime& time,
                        const platform::DateSettings& settings) {
    return path + QLatin1Char(' ') + ShortDate(date, settings) + QLatin1Char(' ') + LongTime(time, settings);
}

QString RecentFilePath(const QString& entry, const platform::DateSettings& settings) {
    const QRegularExpression suffix(
        QStringLiteral(" %1 %2$").arg(platform::ShortDatePattern(settings), platform::LongTimePattern(settings)));
    const QRegularExpressionMatch m = suffix.match(entry);
    if (m.hasMatch())
        return entry.left(m.capturedStart());
    constexpr int FixedSuffix = 21;
    return entry.size() <= FixedSuffix ? QString() : entry.left(entry.size() - FixedSuffix);
}

} // namespace data
