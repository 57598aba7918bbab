#include "platform/services/Application.h"

#include "platform/core/Errors.h"
#include "platform/services/WindowMove.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>

#include <cstdio>

namespace platform {

namespace {
QString& titleRef() {
    static QString title = QStringLiteral("CORKWISE");
    return title;
}
ErrorSink& sinkRef() {
    static ErrorSink sink;
    return sink;
}
QString& folderOverrideRef() {
    static QString folder;
    return folder;
}
bool stopRequested = false;
} // namespace

void RequestStop() {
    stopRequested = true;
    // A box's own loop is ended by answering the box. QCoreApplication::quit()
    // alone would not do: before the main loop's exec() and after it has
    // returned it does nothing, so a box shown at start-up or shut-down would
    // swallow the stop.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
    QCoreApplication::quit();
}

bool StopRequested() { return stopRequested; }

void ClearStopRequest() { stopRequested = false; }

namespace {
// The X connection sends the window's pixels through its socket, not through
// shared memory. With shared memory every repaint of rows the last flush
// still shares with the server first waits for a round trip to it (and for
// the thread that reads the server's replies): the cover's marquee repaints
// such a band up to fifty times a second. Through the socket a small band
// costs one write; a repaint of the whole window about 4 ms more.
// The setting is for this program's connection only: it is taken back once
// the connection is made, so no program the board starts inherits it, and
// one the user has set is left as it is.
bool socketImagesSetHere = false;
int& WithSocketImages(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
        socketImagesSetHere = true;
    }
    return argc;
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(WithSocketImages(argc), argv) {
    if (socketImagesSetHere)
        qunsetenv("QT_XCB_NO_MITSHM");
    socketImagesSetHere = false;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: NoteMessagePos(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); break;
    default: break;
    }
    bool result = false;
    Guard([&] { result = QApplication::notify(receiver, event); });
    return result;
}

QString ApplicationTitle() { return titleRef(); }

void SetApplicationTitle(const QString& title) {
    titleRef() = title;
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(title);
}

void HandleException(const std::exception& e) {
    if (const auto* pe = dynamic_cast<const EPlatformError*>(&e))
        ShowErrorMessage(pe->Message());
    else
        ShowErrorMessage(QString::fromLocal8Bit(e.what()));
}

void ShowErrorMessage(const QString& message) {
    const QString text = DefaultHandlerText(message);
    if (sinkRef()) {
        sinkRef()(text);
        return;
    }
    if (stopRequested) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ApplicationTitle()), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void SetErrorSink(ErrorSink sink) { sinkRef() = std::move(sink); }

QString ProgramFolder() {
    QString folder = folderOverrideRef();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

void SetProgramFolderOverride(const QString& folder) { folderOverrideRef() = folder; }

} // namespace platform
