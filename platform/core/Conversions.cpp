#include "platform/core/Conversions.h"

#include "platform/core/Errors.h"

namespace platform {

int StrToInt(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        RaiseNotAnInteger(text);
    qint64 value = 0;
    for (; i < n; ++i) {
        const int d = text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0'
                      : base == 16 && text[i].toLower() >= QLatin1Char('a') &&
                              text[i].toLower() <= QLatin1Char('f')
                          ? text[i].toLower().unicode() - 'a' + 10
                          : -1;
        if (d < 0)
            RaiseNotAnInteger(text);
        value = value * base + d;
        // Hex literals may name the full unsigned range (colours such as $80000005).
        if (value > (base == 16 ? qint64(0xFFFFFFFF) : qint64(0x80000000)))
            RaiseNotAnInteger(text);
    }
    if (base == 16)
        value = qint32(quint32(value));
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        RaiseNotAnInteger(text);
    return int(value);
}

} // namespace platform
