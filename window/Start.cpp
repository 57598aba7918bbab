#include "window/Start.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/services/Application.h"
#include "platform/services/FolderLock.h"
#include "window/KALDENS.h"

#include <QApplication>

int RunBoard() {
    const QString folder = platform::ProgramFolder();
    // A second board in the same folder would overwrite the first one's
    // files at its end, or have its own overwritten: it says so and ends
    // before any file is read or written.
    platform::FolderLock lock(folder);
    if (!lock.TryLock()) {
        platform::ShowMessage(platform::AlreadyOpenMessage(folder));
        return 1;
    }
    TMWform window;
    // A stop that came while a start-up box was up ends the run at once.
    int rc = 0;
    if (!platform::StopRequested()) {
        window.show();
        rc = QApplication::exec();
    }
    window.Destroy();
    return rc;
}
