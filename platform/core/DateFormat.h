#pragma once
// Dates and times as the board shows them: the short date "mmm/dd/yyyy" with
// the locale's month abbreviation and date separator, and the locale's long
// time as a desktop clock shows it (hours, minutes, seconds and the AM/PM
// marker where the locale uses one, but no time zone).
//
// The settings are taken from the locale once, when the window is created,
// and hold for the whole run.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>

namespace platform {

struct DateSettings {
    // Month abbreviations, January at index 0.
    std::array<QString, 12> shortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                               QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                               QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                               QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    QChar dateSeparator = QLatin1Char('/');
    // In QLocale's format notation (h, hh, H, HH, mm, ss, AP, 'literal').
    QString longTimeFormat = QStringLiteral("HH:mm:ss");
    QString amText = QStringLiteral("AM");
    QString pmText = QStringLiteral("PM");

    // The settings of `locale` (QLocale() is the system's unless a default
    // was set).
    static DateSettings FromLocale(const QLocale& locale = QLocale());
};

// A locale's long time format without its time zone: every "t" run is taken
// out together with the blanks (and a pair of brackets) around it; narrow
// no-break spaces become plain blanks.
QString DesktopTimeFormat(const QString& localeFormat);

// The first separator of a short date format ("M/d/yy" gives '/',
// "dd.MM.yy" gives '.'); '/' when the format has none.
QChar DateSeparatorOf(const QString& shortDateFormat);

// "mmm/dd/yyyy": the month abbreviation, two-digit day, four-digit year, each
// "/" being the date separator (en_US: 7 March 2024 gives "Mar/07/2024").
QString ShortDate(const QDate& date, const DateSettings& settings);
// The long time (en_US: 15:07:09 gives "3:07:09 PM").
QString LongTime(const QTime& time, const DateSettings& settings);

// Regular expressions (no anchors) for every text that ShortDate and LongTime
// write with these settings, whatever the date or time: they recognise a
// date or time the board wrote on this machine.
QString ShortDatePattern(const DateSettings& settings);
QString LongTimePattern(const DateSettings& settings);

// Only the letters a to z become capitals; every other character stays.
QString UpperAZ(const QString& text);

// The English day names whatever the locale, 1 = Sunday to 7 = Saturday;
// index 0 is empty.
inline constexpr std::array<const char*, 8> DayNames = {"",          "Sunday",   "Monday", "Tuesday",
                                                        "Wednesday", "Thursday", "Friday", "Saturday"};
QString DayName(const QDate& date);

// The clock in the top bar: day name, two blanks, short date, three blanks,
// long time.
QString ClockCaption(const QDateTime& now, const DateSettings& settings);

} // namespace platform
