// Printing through the text editor: the search list or the log is written to
// its print file in the current directory (which may be the folder of the
// last appended file), and the text editor is started on it. A print file
// that cannot be written ends the handler with "Cannot create file %s", and
// no editor starts.
#include "window/KALDENS.h"

#include "platform/services/TextEditor.h"
#include "window/data/DataFiles.h"

void TMWform::itemprintClick(QObject*) {
    PlayCamera();
    const QString name(data::ListPrintFileName);
    data::WriteListFile(name, SCHLST->Items()); // in the order shown
    platform::StartTextEditor(name);
}

void TMWform::PRINTMEMClick(QObject*) {
    PlayConfirmation();
    const QString name(data::LogPrintFileName);
    data::WriteFileBytes(name, MEMOLOG->TextBytes());
    platform::StartTextEditor(name);
}
