// The LOG page's tool panel moveme: dragged by its border, LineSelect, and
// the log's search (letter case significant, forward from the selection, no
// wrapping around). Print is in Printing.cpp.
#include "window/KALDENS.h"

#include "platform/dialogs/TFindDialog.h"
#include "platform/services/Beep.h"
#include "platform/services/Focus.h"
#include "platform/services/WindowMove.h"
#include "window/Wiring.h"

using wiring::On;

void TMWform::movemeMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    // Always moveme, whichever panel was pressed: from the SEARCH/EDIT page
    // it lies on a hidden page and stays where it is.
    platform::ReleaseCapture();
    platform::MoveByCaption(moveme);
}

void TMWform::SelectCaretLine(TMemo* memo) {
    const int line = memo->LineFromOffset(memo->SelStart());
    const int start = memo->LineStart(line);
    // The line ends where the next one's line break begins; the last line
    // ends with the text.
    const int next = memo->LineStart(line + 1);
    const int end = next >= 0 ? next - 2 : memo->GetTextLen();
    memo->SetSelStart(start);
    memo->SetSelLength(end - start);
}

void TMWform::lineselClick(QObject*) {
    PlayConfirmation();
    SelectCaretLine(MEMOLOG);
}

void TMWform::searchmemClick(QObject*) {
    PlayConfirmation();
    FindDialog1->Execute();
}

void TMWform::FindDialog1Find(QObject*) {
    const QString needle = FindDialog1->FindText();
    const int from = MEMOLOG->SelStart() + MEMOLOG->SelLength();
    const int at = MEMOLOG->Find(needle, from);
    if (at >= 0) {
        MEMOLOG->SetSelStart(at);
        MEMOLOG->SetSelLength(int(needle.size()));
    } else {
        platform::MessageBeep(); // the default sound
    }
    // The dialog stays open across page changes: the log may be out of
    // sight, and then it keeps its selection without the focus.
    platform::FocusIfPossible(MEMOLOG);
}

void TMWform::wireLogTools() {
    On(this, moveme, &TNewPanel::OnMouseDown, &TMWform::movemeMouseDown);
    On(this, NewPanel8, &TNewPanel::OnMouseDown, &TMWform::movemeMouseDown);
    On(this, linesel, &TColorButton::OnClick, &TMWform::lineselClick);
    On(this, searchmem, &TColorButton::OnClick, &TMWform::searchmemClick);
    On(this, FindDialog1, &TFindDialog::OnFind, &TMWform::FindDialog1Find);
    On(this, PRINTMEM, &TColorButton::OnClick, &TMWform::PRINTMEMClick);
}
