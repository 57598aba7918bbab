#pragma once
// The platform's errors. A failing platform operation raises EPlatformError;
// the handler it ends in never catches it: the one wrapper every handler is
// entered through (platform/Application.h) hands it to the default handler.
#include <QString>
#include <exception>

namespace platform {

class EPlatformError : public std::exception {
public:
    explicit EPlatformError(QString message);
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

[[noreturn]] void RaiseCannotOpenFile(const QString& fileName);   // "Cannot open file %s"
[[noreturn]] void RaiseCannotCreateFile(const QString& fileName); // "Cannot create file %s"
[[noreturn]] void RaiseNotAnInteger(const QString& text);         // "'%s' is not a valid integer value"
[[noreturn]] void RaiseListIndex(int index);                      // "List index out of bounds (%d)"
[[noreturn]] void RaiseCannotFocus();                             // "Cannot focus a disabled or invisible window"
[[noreturn]] void RaiseNotAFloat(const QString& text);            // "'%s' is not a valid floating point value"
[[noreturn]] void RaiseFloatOverflow();                           // "Floating point overflow"

// The text the default handler shows for a message: the message, plus a full
// stop when its last character sorts after ".".
QString DefaultHandlerText(const QString& message);

} // namespace platform
