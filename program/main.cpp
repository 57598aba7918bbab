// CORKWISE: a one-window notice board.
#include "platform/services/Application.h"
#include "platform/services/Startup.h"
#include "window/Start.h"

#include <QFileInfo>
#include <cstdio>

namespace {
// True when there is no display to draw on: none named, or a local X display
// whose socket does not exist. Checked before Qt would abort without one.
bool NoDisplay() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return true;
    if (display.startsWith(QLatin1Char(':'))) {
        const QString number = display.mid(1).section(QLatin1Char('.'), 0, 0);
        return !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    // Without a display Qt would abort with a long message; say it plainly.
    if (NoDisplay()) {
        std::fputs("CORKWISE needs a graphical desktop, and no display was found.\n", stderr);
        return 1;
    }
    // The form is laid out in pixels at 96 dots per inch.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");

    platform::TApplication app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("CORKWISE"));
    platform::InitializeBoardApplication();

    return RunBoard();
}
