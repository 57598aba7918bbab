/*
 * Passes a file name to the installed starter if there is one, otherwise to the system, deciding
 * afresh at each call.
 */
#include "platform/services/TextEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {
// The local static is built on first use, so it exists however early a starter is installed.
TextEditorStarter& starterRef() {
    static TextEditorStarter starter;
    return starter;
}
} // namespace

QUrl TextEditorUrl(const QString& fileName) { return QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()); }

void StartTextEditor(const QString& fileName) {
    if (starterRef()) {
        starterRef()(fileName);
        return;
    }
#ifdef Q_OS_WIN
    // The program itself, started directly with the one argument.
    QProcess::startDetached(QStringLiteral("c:\\windows\\notepad.exe"), {fileName});
#else
    QDesktopServices::openUrl(TextEditorUrl(fileName));
#endif
}

void SetTextEditorStarter(TextEditorStarter starter) { starterRef() = std::move(starter); }

} // namespace platform
