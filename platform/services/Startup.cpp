/*
 * Prepares the application object and turns stop signals into an orderly end of the event loop.
 * The signal handler only sends a byte through a socket pair; a notifier on the other end then
 * calls RequestStop() from the event loop, where ordinary code may run. The application object
 * must exist first, since the notifier and connections hang on qApp.
 */
#include "platform/services/Startup.h"

#include "platform/services/Application.h"
#include "platform/services/Fonts.h"
#include "platform/services/Hints.h"
#include "platform/services/Keyboard.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QStyleFactory>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] ssize_t n = ::write(signalPipe[0], &byte, 1);
}

void QuitOnSignals() {
    // A descriptor already in place makes a repeated call do nothing; if the pair cannot be made,
    // the signals keep their earlier action.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[1], &byte, 1);
        RequestStop();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}
} // namespace

void InitializeBoardApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    InstallHintPause(10);
    InstallKeyboardTracker();
    QuitOnSignals();
    // Ending the desktop session quits the loop like closing the window.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [] { RequestStop(); });
}

} // namespace platform
