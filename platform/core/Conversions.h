#pragma once
// Conversions between text and numbers as the platform does them.
//
// Floating-point numbers: reading with the locale's decimal separator
// (StrToFloat) and the display form "#,##0.00" (FormatFloatGrouped2). Both
// work in long double, which on x86-64 (g++, clang) is the x87 extended
// format with a 64-bit mantissa, the platform's own. Where long double is
// narrower or wider the reading and the 18-digit decimal form take that
// precision instead (see the README).
#include <QLocale>
#include <QString>

namespace platform {

// Decimal (or $hex / 0x hex) 32-bit integer with an optional sign and leading
// blanks, as the platform's conversion reads it; raises on anything else.
int StrToInt(const QString& text);

// The separators of the user's locale, taken when asked for.
struct NumberSeparators {
    QString decimal = QStringLiteral(".");
    QString thousands = QStringLiteral(",");
    static NumberSeparators FromLocale(const QLocale& locale = QLocale());
};

// The number a text holds: optional blanks, an optional sign, digits with at
// most one decimal separator (a separator alone, or with digits on one side
// only, is a number: "." reads 0, "5." 5, ".5" 0.5), an optional exponent
// ("E" or "e", an optional sign, digits), optional blanks. Anything else, an
// empty text, and a number beyond the range of long double raise
// "'%s' is not a valid floating point value"; a number too small for it
// reads as 0.
long double StrToFloat(const QString& text, const QString& decimalSeparator);

// The display form "#,##0.00": the integer part in groups of three digits
// joined by the thousands separator, the decimal separator, two decimals and
// a minus sign for a negative value. The value is first written to 18
// significant digits; on that decimal form a 5 or more in the third decimal
// place rounds away from zero (0.625 gives "0.63", -0.625 "-0.63"). A value
// that shows as zero has no minus sign. From 10^18 up (where the 18-digit
// form has no decimals left) the general form is written instead: at most 15
// significant digits and an exponent ("1E18", "2.2E21", "-1.23456789012346E30").
// Infinities and NaN give "INF", "-INF" and "NAN".
QString FormatFloatGrouped2(long double value, const NumberSeparators& separators);

} // namespace platform
