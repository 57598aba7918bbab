// The CONFIGURE page: list names onto tabs, search radios and INCLUDE boxes,
// the text sizes of the lists and the log, the font, the text and back
// colours of the lists, bold on or off.
//
// What each setting reaches:
//   list text size   the seven item lists and SCHLST
//   log text size    MEMOLOG
//   list names       tab, search radio and INCLUDE box of each list (by OK)
//   font             the seven item lists, SCHLST, MEMOLOG, LISTFILES
//   colours          the seven item lists, SCHLST, LISTFILES
//   bold             the seven item lists, SCHLST, LISTFILES, editmemo, MEMOLOG
// The settings file keeps all but bold (written at destruction, Lifecycle.cpp).
#include "window/KALDENS.h"

#include "platform/services/Fonts.h"

#include "platform/dialogs/TColorDialog.h"
#include "window/Wiring.h"

#include <initializer_list>
#include <vector>

namespace {

// The field may hold any size while it is typed (0, 5000); what the font
// engine draws, and draws at a bearable speed on a long list, lies between
// 1 and 200 points.
constexpr int SmallestDrawnSize = 1;
constexpr int LargestDrawnSize = 200;

void SetPointSize(QWidget* w, int points) {
    QFont f = w->font();
    f.setPointSize(qBound(SmallestDrawnSize, points, LargestDrawnSize));
    w->setFont(f);
}

void SetFontName(QWidget* w, const QString& name) { w->setFont(platform::WithChosenFamily(w->font(), name)); }

// The style set: bold alone, or empty (no bold, italic, underline, strike-out).
void SetStyleBold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    w->setFont(f);
}

bool StyleEmpty(const QFont& f) { return !f.bold() && !f.italic() && !f.underline() && !f.strikeOut(); }

// The seven item lists in page order, then `more`.
template <class Control>
std::vector<Control*> ItemListsAnd(const TMWform::ItemListTable& lists, std::initializer_list<Control*> more) {
    std::vector<Control*> controls;
    for (const TMWform::ItemList& l : lists)
        controls.push_back(l.list);
    controls.insert(controls.end(), more);
    return controls;
}

} // namespace

void TMWform::FIXERClick(QObject*) {
    PlayCamera();
    for (const ItemList& l : lists_) {
        if (!l.nameEdit)
            continue;
        Pager->SetTabCaption(l.page, l.nameEdit->Text());
        l.searchRadio->SetCaption(l.nameEdit->Text());
        l.targetBox->SetCaption(l.nameEdit->Text());
    }
}

void TMWform::SPINEChange(QObject*) {
    for (QWidget* list : ItemListsAnd<QWidget>(lists_, {SCHLST}))
        SetPointSize(list, SPINE->Value());
}

void TMWform::SPINE1Change(QObject*) { SetPointSize(MEMOLOG, SPINE1->Value()); }

void TMWform::fcomChange(QObject*) {
    SetFontName(Listshow, fcom->SelectedFontName());
    Label6->SetCaption(Listshow->font().family());
    for (QWidget* w : ItemListsAnd<QWidget>(lists_, {SCHLST, MEMOLOG, LISTFILES}))
        SetFontName(w, Label6->Caption());
    FNOM->SetCaption(Listshow->font().family().toUpper());
}

// The colour dialog for the nine lists' text or back colour. A cancel
// changes nothing and leaves the clicked radio on (so clicking it again does
// nothing); a chosen colour turns DUMMY on, which turns both radios off.
void TMWform::pickListColor(void (TListBox::*setColor)(TColor)) {
    if (!COLZ->Execute())
        return;
    for (TListBox* list : ItemListsAnd<TListBox>(lists_, {SCHLST, LISTFILES}))
        (list->*setColor)(COLZ->Color());
    DUMMY->setChecked(true);
}

void TMWform::FONTCOLClick(QObject*) { pickListColor(&TListBox::SetFontColor); }

void TMWform::BKCOLClick(QObject*) { pickListColor(&TListBox::SetColor); }

void TMWform::BOLDERClick(QObject*) {
    SetStyleBold(Listshow, StyleEmpty(Listshow->font()));
    const bool bold = Listshow->font().bold();
    SetStyleBold(LISTFILES, bold);
    for (QWidget* w : ItemListsAnd<QWidget>(lists_, {SCHLST, editmemo, MEMOLOG}))
        if (w != Listshow)
            SetStyleBold(w, bold);
}

void TMWform::LISTFILESMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { DUMMY->setChecked(true); }

void TMWform::wireConfigure() {
    using namespace wiring;
    On(this, FIXER, &TColorButton::OnClick, &TMWform::FIXERClick);
    On(this, SPINE, &TSpinEdit::OnChange, &TMWform::SPINEChange);
    On(this, SPINE1, &TSpinEdit::OnChange, &TMWform::SPINE1Change);
    On(this, fcom, &TLMDFontComboBox::OnChange, &TMWform::fcomChange);
    On(this, FONTCOL, &TRadioButton::OnClick, &TMWform::FONTCOLClick);
    On(this, BKCOL, &TRadioButton::OnClick, &TMWform::BKCOLClick);
    On(this, BOLDER, &TColorButton::OnClick, &TMWform::BOLDERClick);
    On(this, LISTFILES, &TListBox::OnMouseMove, &TMWform::LISTFILESMouseMove);
}
