#pragma once
// Conversions between text and numbers as the platform does them.
#include <QString>

namespace platform {

// Decimal (or $hex / 0x hex) 32-bit integer with an optional sign and leading
// blanks, as the platform's conversion reads it; raises on anything else.
int StrToInt(const QString& text);

} // namespace platform
