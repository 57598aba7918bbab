#pragma once
// The modeless find dialog: a search text, Find Next and Cancel, and the
// usual match-case, whole-word and direction choices, each of which the
// options can hide or disable. The dialog stays open until the user closes
// it; every Find Next stores the text typed and raises OnFind. The window
// never waits for it: Execute returns at once.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Option flags of TFindDialog (a bit set).
inline constexpr int frDown = 0x0001;     // the Down choice is on (Up when clear)
inline constexpr int frFindNext = 0x0002; // kept for the caller; set at every Find Next
inline constexpr int frHideMatchCase = 0x0004;
inline constexpr int frHideWholeWord = 0x0008;
inline constexpr int frHideUpDown = 0x0010;
inline constexpr int frMatchCase = 0x0020; // the match-case box is ticked
inline constexpr int frWholeWord = 0x0040; // the whole-word box is ticked
inline constexpr int frDisableMatchCase = 0x0080;
inline constexpr int frDisableUpDown = 0x0100;
inline constexpr int frDisableWholeWord = 0x0200;

class TFindDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FindText READ FindText WRITE SetFindText)
    Q_PROPERTY(int Options READ Options WRITE SetOptions)

public:
    // window: the window the dialog belongs to and stays above.
    explicit TFindDialog(QWidget* window = nullptr);
    ~TFindDialog() override;

    // The stored search text: what the last Find Next took from the field,
    // or what was last set. Setting it while the dialog is open also puts it
    // into the field.
    QString FindText() const { return findText_; }
    void SetFindText(const QString& text);

    // The choices the user makes in the dialog (frDown, frMatchCase,
    // frWholeWord) are written back here.
    int Options() const { return options_; }
    void SetOptions(int options);

    // Shows the dialog and returns at once. A dialog that is open already is
    // brought to the front with the text its field holds; otherwise the
    // field shows the stored search text.
    void Execute();
    void CloseDialog();
    bool IsOpen() const;

    // The dialog itself once Execute has made it (nullptr before), with its
    // controls named findText, findNext, cancel, matchCase, wholeWord,
    // direction, up and down.
    QDialog* Dialog() const { return dialog_; }

signals:
    // At every Find Next, after the field's text became the stored text.
    void OnFind();

private:
    void build();
    void applyOptions();
    void findNext();
    void setFlag(int flag, bool on);

    QWidget* window_;
    QPointer<QDialog> dialog_;
    QLineEdit* edit_ = nullptr;
    QPushButton* findNext_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QGroupBox* direction_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QString findText_;
    int options_ = frDown;
};
