// CORKWISE: a one-window notice board.
#include "platform/Application.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Without a display Qt would abort with a long message; say it plainly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("CORKWISE needs a graphical desktop, and no display was found.\n", stderr);
        return 1;
    }
    platform::TApplication app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("CORKWISE"));
    return 0;
}
