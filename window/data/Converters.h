#pragma once
// The fourteen conversions of the seven unit converters, in the order of
// their kept values. Arithmetic is done in long double (the x87 extended
// format with its 64-bit mantissa on x86-64), each factor being the long
// double nearest to the decimal written, the operations in the order written;
// the result is stored as a double.
#include <QString>

namespace data {

enum class Conversion {
    KilosToPounds,   // x * 2.205
    PoundsToKilos,   // x * 0.4536
    CMsToInches,     // x * 0.3937
    InchesToCMs,     // x * 2.54
    MetersToFeet,    // x * 3.281
    FeetToMeters,    // x * 0.3048
    FahrenToCgrade,  // (x - 32) * 5 / 9
    CgradeToFahren,  // x * 9 / 5 + 32
    GramsToOunces,   // x / 28.35
    OuncesToGrams,   // x * 28.35
    LitresToGallons, // x * 0.22
    GallonsToLitres, // x * 4.546
    SqFtToSqMetres,  // x * 0.09290304
    SqMetresToSqFt,  // x * 10.76391041671
};

// The conversion of x, as a double. A result beyond the range of a double
// raises "Floating point overflow".
double Convert(Conversion conversion, long double x);

// The converter's input text read with the locale's decimal separator and
// converted: raises "'%s' is not a valid floating point value" for a text
// that is no number, "Floating point overflow" for a result too large.
double ConvertText(Conversion conversion, const QString& text, const QString& decimalSeparator);

} // namespace data
