/*
 * Builds the list files, the log, the recent files, the settings, the marks and the password file
 * in that order, each whole in memory before a single writer call. The list, log and recent-file
 * blocks start their own Sequence from constant seeds, so a change to one size leaves the contents
 * of the other files as they were. The item texts of lists and log come from item(), which moves
 * the caller's Sequence on with each draw, so the order of draws is part of the result.
 */
#include "bench/HeavyData.h"

#include "platform/core/DateFormat.h"
#include "window/data/DataFiles.h"
#include "window/data/LogLine.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTime>

#include <array>
#include <cstdint>

namespace data {

namespace {

// A small fixed generator, so the set is the same on every machine.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        // A xorshift step. The state must not be zero, since zero would stay zero for good; the
        // shifts and their order decide all the generated texts.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return std::uint32_t(state_ >> 16);
    }
    // From 0 to n - 1; n is the divisor and must be above zero.
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint64_t state_;
};

constexpr std::array<const char*, 48> kWords = {
    "PAY",     "THE",       "GAS",    "BILL",   "CALL",    "DENTIST", "BUY",   "MILK",   "KEYS",     "IN",
    "DRAWER",  "RENEW",     "CAR",    "TAX",    "BOOK",    "FLIGHT",  "TO",    "LYON",   "WATER",    "PLANTS",
    "MEETING", "AT",        "NOON",   "FIX",    "BIKE",    "TYRE",    "SEND",  "PARCEL", "PASSPORT", "SHELF",
    "GARAGE",  "INSURANCE", "DOCTOR", "FRIDAY", "MONDAY",  "RECEIPT", "BOX",   "ATTIC",  "PIN",      "CAFÉ",
    "€12.50",  "CHÂTEAU",   "RENT",   "PHONE",  "LIBRARY", "RETURN",  "MARCH", "OFFICE",
};

QString item(Sequence& seq, int number) {
    // About forty characters: words up to 34, then a running number.
    QString s;
    // The limit, 30 to 34, is drawn anew before each word: 34 characters always end the loop,
    // while 32 go on only for a limit of 33 or 34.
    while (s.size() < 30 + seq.below(5)) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        // Decoded as UTF-8 because words such as CAFÉ are not plain ASCII.
        s += QString::fromUtf8(kWords[std::size_t(seq.below(int(kWords.size())))]);
    }
    // Number 42 becomes " #000042".
    return s + QStringLiteral(" #%1").arg(number, 6, 10, QLatin1Char('0'));
}

QString in(const QString& folder, QLatin1StringView name) { return QDir(folder).filePath(name); }

platform::DateSettings englishSettings() {
    platform::DateSettings s; // English month names and "/"
    s.longTimeFormat = QStringLiteral("h:mm:ss AP");
    return s;
}

} // namespace

QString HeavyDataPassword() { return QStringLiteral("KITCHEN-DRAWER7"); }

void WriteHeavyDataSet(const QString& folder, const HeavyDataSize& size) {
    const platform::DateSettings dates = englishSettings();

    for (int list = 0; list < 7; ++list) {
        // A seed for each list, so the lists differ although their numbers all start at 0.
        Sequence seq(0x9E3779B97F4A7C15ull + std::uint64_t(list) * 7919u);
        QStringList items;
        items.reserve(size.listItems);
        for (int i = 0; i < size.listItems; ++i)
            items.append(item(seq, i));
        WriteListFile(in(folder, ListFileNames[list]), items);
    }

    {
        Sequence seq(0xC0FFEE1234ull);
        QString log;
        log.reserve(qsizetype(size.logLines) * 72);
        const QDate first(2020, 1, 1);
        for (int i = 0; i < size.logLines; ++i) {
            const QDate date = first.addDays(i / 120);
            // One line in each slot of 719 seconds, up to 599 seconds into it. Times therefore
            // rise through the day, and the last of the 120 is at most 119 * 719 + 599 = 86160
            // seconds, short of midnight at 86400.
            const QTime time = QTime(0, 0).addSecs((i % 120) * 719 + seq.below(600));
            // As AppendToLogText adds lines to a log that ends with CR LF,
            // without copying the growing text each time.
            log += LogLine(date, time, item(seq, i), dates);
            log += QStringLiteral("\r\n");
        }
        WriteTextFile(in(folder, LogFileName), log);
    }

    {
        Sequence seq(0xF11E5ull);
        QStringList entries;
        entries.reserve(size.recentFiles);
        const QDate newest(2024, 3, 7);
        // Newest first, twenty a day: 86399 seconds is 23:59:59, and the twentieth falls at 86399
        // - 19 * 4000 = 10399, or 02:53:19. As -i / 20 rounds toward zero, entries 0 to 19 share
        // the newest day and entry 20 starts the day before.
        for (int i = 0; i < size.recentFiles; ++i) {
            const QString path = QStringLiteral("/home/user/Documents/notes/batch%1/list_%2.txt")
                                     .arg(seq.below(40))
                                     .arg(size.recentFiles - i, 5, 10, QLatin1Char('0'));
            entries.append(
                RecentFileEntry(path, newest.addDays(-i / 20), QTime(0, 0).addSecs(86399 - (i % 20) * 4000), dates));
        }
        WriteListFile(in(folder, RecentFilesFileName), entries);
    }

    QStringList settings;
    SetSettingsLine(settings, ListTextSizeLine, IntToStr(22));
    SetSettingsLine(settings, LogTextSizeLine, IntToStr(22));
    SetSettingsLine(settings, ReminderLine, QStringLiteral("RENEW THE CAR INSURANCE BEFORE THE END OF MARCH"));
    // Relies on the five name lines following one another from ListName1Line.
    for (int n = 0; n < 5; ++n)
        SetSettingsLine(settings, ListName1Line + n, QStringLiteral("LIST_%1").arg(n + 1));
    SetSettingsLine(settings, FontNameLine, QStringLiteral("Georgia"));
    SetSettingsLine(settings, ListColorLine, IntToStr(-2147483643));
    SetSettingsLine(settings, ListTextColorLine, IntToStr(-2147483640));
    SetSettingsLine(settings, PasswordHintLine, QStringLiteral("FIRST CAT"));
    SetSettingsLine(settings, ShowHintLine, QString::fromLatin1(SettingsYes));
    SetSettingsLine(settings, ShowReminderLine, QString::fromLatin1(SettingsYes));
    WriteListFile(in(folder, SettingsFileName), settings);

    QStringList marks;
    for (const char* m :
         {"<DONE>", "<PAID>", "<CALLED>", "<SENT>", "<BOOKED>", "<URGENT>", "<WAITING>", "<CANCELLED>", "<TODAY>",
          "<TOMORROW>", "<NEXT WEEK>", "<ASK AGAIN>", "<ORDERED>", "<RETURNED>", "<FILED>", "<LATER>"})
        marks.append(QString::fromLatin1(m));
    WriteListFile(in(folder, MarkListFileName), marks);

    WritePasswordFile(in(folder, PasswordFileName), PasswordFile{HeavyDataPassword(), QString()});
}

} // namespace data
