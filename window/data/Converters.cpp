#include "window/data/Converters.h"

#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"

#include <cmath>

namespace data {

namespace {

long double Compute(Conversion conversion, long double x) {
    switch (conversion) {
    case Conversion::KilosToPounds: return x * 2.205L;
    case Conversion::PoundsToKilos: return x * 0.4536L;
    case Conversion::CMsToInches: return x * 0.3937L;
    case Conversion::InchesToCMs: return x * 2.54L;
    case Conversion::MetersToFeet: return x * 3.281L;
    case Conversion::FeetToMeters: return x * 0.3048L;
    case Conversion::FahrenToCgrade: return (x - 32.0L) * 5.0L / 9.0L;
    case Conversion::CgradeToFahren: return x * 9.0L / 5.0L + 32.0L;
    case Conversion::GramsToOunces: return x / 28.35L;
    case Conversion::OuncesToGrams: return x * 28.35L;
    case Conversion::LitresToGallons: return x * 0.22L;
    case Conversion::GallonsToLitres: return x * 4.546L;
    case Conversion::SqFtToSqMetres: return x * 0.09290304L;
    case Conversion::SqMetresToSqFt: return x * 10.76391041671L;
    }
    return 0;
}

// True when r, rounded to the nearest double, is finite: below
// 2^1024 - 2^970, the midpoint between the largest double and 2^1024
// (which rounds up, to even). Where long double is a double the test is
// its finiteness alone.
bool FitsDouble(long double r) {
    if (!std::isfinite(r))
        return false;
    static const long double limit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    return std::fabs(r) < limit;
}

} // namespace

double Convert(Conversion conversion, long double x) {
    const long double r = Compute(conversion, x);
    if (!FitsDouble(r))
        platform::RaiseFloatOverflow();
    return static_cast<double>(r);
}

double ConvertText(Conversion conversion, const QString& text, const QString& decimalSeparator) {
    return Convert(conversion, platform::StrToFloat(text, decimalSeparator));
}

} // namespace data
