/*
 * Asks for a file name, through Qt's dialog or the shared answerer, and sends both ways through
 * confirm, which stores the full path and lets OnCanClose refuse it. Execute then settles the
 * outcome: it moves the current directory or restores the old name, and raises OnClose last.
 */
#include "platform/dialogs/TOpenDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace {
TOpenDialog::Answerer& answererRef() {
    static TOpenDialog::Answerer answerer;
    return answerer;
}
} // namespace

// Qt's file dialog with the confirmation routed through OnCanClose: its own
// checks (a folder typed opens that folder, a missing file refused while it
// must exist) run first, then the owner decides whether it may close.
class OpenFileDialogWidget : public QFileDialog {
public:
    OpenFileDialogWidget(TOpenDialog* owner, QWidget* parent, const QString& folder)
        : QFileDialog(parent), owner_(owner), folder_(folder) {}

    // Returning without the base call keeps the dialog open after a refusal. A cancel skips the
    // question and closes at once.
    void done(int result) override {
        if (result == QDialog::Accepted) {
            const QStringList files = selectedFiles();
            if (files.isEmpty() || !owner_->confirm(files.first(), folder_))
                return;
        }
        QFileDialog::done(result);
    }

private:
    TOpenDialog* owner_;
    QString folder_;
};

TOpenDialog::TOpenDialog(QObject* parent) : QObject(parent) {}

void TOpenDialog::SetAnswerer(Answerer answerer) { answererRef() = std::move(answerer); }

QString TOpenDialog::startFolder() const {
    if (!fileName_.isEmpty()) {
        const QFileInfo named(fileName_);
        // A relative FileName says nothing about the folder and falls through to InitialDir. With
        // "/data/a.txt" the result is "/data", provided that folder exists; the file itself need
        // not.
        if (named.isAbsolute() && named.absoluteDir().exists())
            return named.absolutePath();
    }
    if (!initialDir_.isEmpty() && QDir(initialDir_).exists())
        return QDir(initialDir_).absolutePath();
    return QDir::currentPath();
}

bool TOpenDialog::confirm(const QString& name, const QString& folder) {
    // An absolute name ignores the folder. A relative one is joined to it and tidied: "../a.txt"
    // in "/data/x" becomes "/data/a.txt".
    fileName_ = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    bool canClose = true;
    emit OnCanClose(canClose);
    return canClose;
}

bool TOpenDialog::Execute() {
    const QString before = fileName_;
    // Worked out once, before confirm changes fileName_, so that every retry resolves relative
    // names against the same folder.
    const QString folder = startFolder();
    bool confirmed = false;

    if (const Answerer& answer = answererRef()) {
        // After a refusal fileName_ holds the refused full path when the answerer is asked again;
        // the loop ends on an accepted name or on false.
        while (answer(*this)) {
            if (confirm(fileName_, folder)) {
                confirmed = true;
                break;
            }
        }
    } else {
        QWidget* owner = qobject_cast<QWidget*>(parent());
        if (!owner)
            owner = QApplication::activeWindow();
        OpenFileDialogWidget dialog(this, owner, folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(options_ & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!title_.isEmpty())
            dialog.setWindowTitle(title_);
        dialog.setSizeGripEnabled(options_ & ofEnableSizing);
        dialog.setDirectory(folder);
        // The folder is already set, so only the last part of the path is preselected.
        if (!fileName_.isEmpty())
            dialog.selectFile(QFileInfo(fileName_).fileName());
        confirmed = dialog.exec() == QDialog::Accepted;
    }

    if (confirmed) {
        if (!(options_ & ofNoChangeDir))
            QDir::setCurrent(QFileInfo(fileName_).absolutePath());
    } else {
        fileName_ = before; // a cancel changes nothing, also after a refused name
    }
    // Raised once FileName and the current directory are final, so a handler sees the same state
    // as the caller of Execute.
    emit OnClose();
    return confirmed;
}
