#pragma once
// The modal open-file dialog. The user confirms a name (with ofFileMustExist
// clear, any name, also one that names no file); FileName then holds its
// full path and keeps it for the next use, so the dialog offers it again.
//
// Order of events on a confirmation: FileName is set, OnCanClose runs (a
// handler that clears the flag keeps the dialog open), the dialog closes,
// the current directory moves to the file's folder (unless ofNoChangeDir),
// OnClose runs, Execute returns true. On a cancel only OnClose runs and
// Execute returns false; FileName is as before.
//
// Qt's own (non-native) file dialog is used on every platform. It has no
// read-only box, so ofHideReadOnly always holds; it can always be resized,
// and ofEnableSizing adds the size grip.
//
// The dialog opens in the folder of FileName when that folder exists,
// otherwise in InitialDir, otherwise in the current directory; a relative
// name is taken in that folder.
#include <QObject>
#include <QString>
#include <functional>

// Option flags of TOpenDialog (a bit set).
inline constexpr int ofHideReadOnly = 0x0001;
inline constexpr int ofEnableSizing = 0x0002;
inline constexpr int ofFileMustExist = 0x0004;
inline constexpr int ofNoChangeDir = 0x0008;

class TOpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE SetInitialDir)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(int Options READ Options WRITE SetOptions)

public:
    // parent: the window the dialog is shown over (the active window when
    // it is no widget).
    explicit TOpenDialog(QObject* parent = nullptr);

    QString Title() const { return title_; }
    void SetTitle(const QString& v) { title_ = v; }
    QString InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& v) { initialDir_ = v; }
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& v) { fileName_ = v; }
    int Options() const { return options_; }
    void SetOptions(int v) { options_ = v; }

    // Modal; true when the user confirmed a name.
    bool Execute();

    // Stands in for the person in tests: called where the dialog would
    // wait for the user, it may set FileName and returns true to confirm or
    // false to cancel. When OnCanClose refuses, it is asked again, as the
    // person would be. Everything else runs as with the real dialog. An
    // empty function brings the real dialog back.
    using Answerer = std::function<bool(TOpenDialog&)>;
    static void SetAnswerer(Answerer answerer);

signals:
    // The user confirmed FileName; the flag comes in true.
    void OnCanClose(bool& canClose);
    // The dialog has closed, after a confirmation or a cancel.
    void OnClose();

private:
    friend class OpenFileDialogWidget;
    QString startFolder() const;
    bool confirm(const QString& name, const QString& folder);

    QString title_;
    QString initialDir_;
    QString fileName_;
    int options_ = ofHideReadOnly | ofEnableSizing;
};
