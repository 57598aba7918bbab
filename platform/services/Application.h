#pragma once
// The application object and the default error handler.
//
// Every event handler of the window is entered through Guard(): an
// EPlatformError (or any other exception) raised inside ends that handler and
// is shown by the default handler; nothing crosses Qt's event loop.
// TApplication::notify is the last net for code that Guard does not cover.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application title: caption of every message box ("CORKWISE").
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The default handler: an error box captioned with the title, showing the
// message plus a full stop where its last character sorts after ".".
void HandleException(const std::exception& e);
void ShowErrorMessage(const QString& message);

// Tests replace the box with a sink that records each message shown.
using ErrorSink = std::function<void(const QString& shownText)>;
void SetErrorSink(ErrorSink sink);

// A stop asked of the program (SIGTERM, SIGINT, SIGHUP, the session's end):
// every box that is up closes as if answered (a question with its safe
// answer, Cancel), the message loop ends, and from then on no box is shown
// (messages go to the standard error output), so the window is destroyed and
// its files are written whatever was up when the stop came.
void RequestStop();
bool StopRequested();
void ClearStopRequest(); // for tests, which go on after a stop

// The folder of the program file, ending in the path separator. Tests point
// it at a folder of their own.
QString ProgramFolder();
void SetProgramFolderOverride(const QString& folder);

template <class F>
void Guard(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        HandleException(e);
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unknown error"));
    }
}

// Wraps a handler method so that it is entered through Guard:
//   connect(button, &TColorButton::OnClick, Handler(this, &TMWform::permitClick));
template <class Obj, class... Args>
auto Handler(Obj* obj, void (Obj::*method)(Args...)) {
    return [obj, method](auto&&... args) { Guard([&] { (obj->*method)(std::forward<decltype(args)>(args)...); }); };
}

} // namespace platform
