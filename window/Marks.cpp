// The mark list at the foot of the INCLUDE page and the Mark button of the
// top bar. An entry beginning with "<" is a mark, which Mark appends to the
// selected items; any other entry is a phrase, which picking puts into the
// item editor.
#include "window/KALDENS.h"

#include "platform/services/Hints.h"
#include "window/Wiring.h"
#include "window/data/ItemText.h"

namespace {
bool IsListPage(int page) { return page >= 0 && page <= 6; }
bool IsMark(const QString& entry) { return entry.startsWith(QLatin1Char('<')); }
} // namespace

void TMWform::VIPERKeyPress(QObject*, QChar& Key) {
    // Typed letters a to z only; pasted text enters as it is.
    if (Key >= QLatin1Char('a') && Key <= QLatin1Char('z'))
        Key = QChar(Key.unicode() - 'a' + 'A');
}

void TMWform::addbuttClick(QObject*) {
    PlayConfirmation();
    const QString text = VIPER->Text();
    // An entry equal to the text to the last character (letter case and
    // blanks counting) keeps it out.
    if (!data::IsAboveBlank(text) || VIPER->Items().contains(text))
        return;
    VIPER->AddItem(text);
}

void TMWform::delbuttClick(QObject*) {
    PlayConfirmation();
    // The chosen entry is the one last picked; the text the field shows
    // since then does not change it.
    if (viperChosen_.isValid())
        VIPER->DeleteItem(viperChosen_.row());
    viperChosen_ = QPersistentModelIndex();
}

void TMWform::VIPERClick(QObject*) {
    const int picked = VIPER->currentIndex();
    if (picked < 0)
        return;
    const QString entry = VIPER->itemText(picked);
    viperChosen_ = QPersistentModelIndex(VIPER->model()->index(picked, VIPER->modelColumn()));
    VIPER->SetText(entry);

    PlayConfirmation();
    STAT->SetCaption(entry);
    OpenEditor();
    if (IsMark(entry))
        return; // the editor keeps its text, the focus stays on the drop-down
    fix->SetText(entry);
    fix->setFocus();
    fix->setCursorPosition(0);
    fix->deselect();
}

void TMWform::marcClick(QObject*) {
    if (Covered() || !IsListPage(PageIndex()))
        return;
    TListBox* list = ListForPage(PageIndex());
    const QString suffix = QLatin1Char(' ') + VIPER->Text();
    // Each selected item in place: it keeps its index (also in a sorted
    // list) and ends unselected, so a second click right away marks nothing.
    for (int i = 0, n = list->Count(); i < n; ++i)
        if (list->Selected(i))
            list->SetItem(i, list->Item(i) + suffix);
    PlayConfirmation();
}

void TMWform::marcMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    platform::SetHint(
        marc, Covered() || !IsListPage(PageIndex()) ? QString() : QStringLiteral("Click to Mark\r\nSelected Item(s) "));
}

void TMWform::wireMarks() {
    using namespace wiring;
    On(this, VIPER, &TComboBox::OnKeyPress, &TMWform::VIPERKeyPress);
    On(this, VIPER, &TComboBox::OnClick, &TMWform::VIPERClick);
    On(this, addbutt, &TColorButton::OnClick, &TMWform::addbuttClick);
    On(this, delbutt, &TColorButton::OnClick, &TMWform::delbuttClick);
    On(this, marc, &TColorButton::OnClick, &TMWform::marcClick);
    On(this, marc, &TColorButton::OnMouseMove, &TMWform::marcMouseMove);
}
