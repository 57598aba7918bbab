#pragma once
// Starting the system's text editor on a file the board has just written
// (the print files). The editor is started and left alone: the board neither
// waits for it nor looks at whether it could be started.
//
// On Windows the editor is "c:\windows\notepad.exe" with the file name as its
// only parameter. Elsewhere the file is opened by the desktop's handler for
// its type, as a file URL of its absolute path. No shell is involved either
// way, so no character of a file or folder name can change what is started.
//
// Tests install a starter of their own that records each request.
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Starts the text editor on fileName (a name relative to the current
// directory, or a path) and returns at once.
void StartTextEditor(const QString& fileName);

// What the desktop is asked to open for fileName: a file URL of its absolute
// path, resolved against the current directory now.
QUrl TextEditorUrl(const QString& fileName);

// Replaces the start: the starter gets the file name as handed over. An
// empty starter brings back the real one.
using TextEditorStarter = std::function<void(const QString& fileName)>;
void SetTextEditorStarter(TextEditorStarter starter);

} // namespace platform
