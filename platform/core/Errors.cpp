#include "platform/core/Errors.h"

namespace platform {

EPlatformError::EPlatformError(QString message)
    : message_(std::move(message)), utf8_(message_.toUtf8()) {}

void RaiseCannotOpenFile(const QString& fileName) {
    throw EPlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
}

void RaiseCannotCreateFile(const QString& fileName) {
    throw EPlatformError(QStringLiteral("Cannot create file %1").arg(fileName));
}

void RaiseNotAnInteger(const QString& text) {
    throw EPlatformError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void RaiseListIndex(int index) {
    throw EPlatformError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void RaiseCannotFocus() {
    throw EPlatformError(QStringLiteral("Cannot focus a disabled or invisible window"));
}

void RaiseNotAFloat(const QString& text) {
    throw EPlatformError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

void RaiseFloatOverflow() { throw EPlatformError(QStringLiteral("Floating point overflow")); }

QString DefaultHandlerText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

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
