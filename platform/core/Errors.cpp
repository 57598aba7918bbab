/*
 * Each Raise function formats its message and throws it as an EPlatformError; DefaultHandlerText
 * finishes a message for display.
 */
#include "platform/core/Errors.h"

namespace platform {

// utf8_ is built from message_, since the parameter has been moved from by then; this relies on
// message_ being declared first.
EPlatformError::EPlatformError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

void RaiseCannotOpenFile(const QString& fileName) {
    throw EPlatformError(QStringLiteral("Cannot open file %1").arg(fileName));
}

void RaiseCannotCreateFile(const QString& fileName) {
    throw EPlatformError(QStringLiteral("Cannot create file %1").arg(fileName));
}

void RaiseNotAnInteger(const QString& text) {
    throw EPlatformError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

void RaiseListIndex(int index) { throw EPlatformError(QStringLiteral("List index out of bounds (%1)").arg(index)); }

void RaiseCannotFocus() { throw EPlatformError(QStringLiteral("Cannot focus a disabled or invisible window")); }

void RaiseNotAFloat(const QString& text) {
    throw EPlatformError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

void RaiseFloatOverflow() { throw EPlatformError(QStringLiteral("Floating point overflow")); }

QString DefaultHandlerText(const QString& message) {
    // "List index out of bounds (5)" gets no stop, as ")" sorts before "."; an empty message has
    // no back() to read.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace platform
