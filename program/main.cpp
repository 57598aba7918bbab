// CORKWISE: a one-window notice board.
#include "platform/Application.h"
#include "platform/Startup.h"
#include "window/KALDENS.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Without a display Qt would abort with a long message; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("CORKWISE needs a graphical desktop, and no display was found.\n", stderr);
        return 1;
    }
    // The form is laid out in pixels at 96 dots per inch.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");

    platform::TApplication app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("CORKWISE"));
    platform::InitializeBoardApplication();

    TMWform window;
    window.show();
    const int rc = app.exec();
    window.Destroy();
    return rc;
}
