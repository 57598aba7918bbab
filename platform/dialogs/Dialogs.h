#pragma once
// Message dialogs captioned with the application title. Tests answer them
// through SetMessageDlgAnswerer instead of a person clicking.
#include <QString>
#include <functional>

namespace platform {

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A question without icon, buttons Yes (the default) and Cancel; Escape and
// the close box answer Cancel.
ModalResult AskYesCancel(const QString& text);

// A plain message with one OK button.
void ShowMessage(const QString& text);

// Replaces the dialogs: the answerer gets the text and returns the button.
using MessageDlgAnswerer = std::function<ModalResult(const QString& text)>;
void SetMessageDlgAnswerer(MessageDlgAnswerer answerer);

} // namespace platform
