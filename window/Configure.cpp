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
#include "window/Wiring.h"

#include "platform/TColorDialog.h"

using namespace wiring;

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

void SetFontName(QWidget* w, const QString& name) {
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
}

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

} // namespace

void TMWform::wireConfigure() {
    On(this, FIXER, &TColorButton::OnClick, &TMWform::FIXERClick);
    On(this, SPINE, &TSpinEdit::OnChange, &TMWform::SPINEChange);
    On(this, SPINE1, &TSpinEdit::OnChange, &TMWform::SPINE1Change);
    On(this, fcom, &TLMDFontComboBox::OnChange, &TMWform::fcomChange);
    On(this, FONTCOL, &TRadioButton::OnClick, &TMWform::FONTCOLClick);
    On(this, BKCOL, &TRadioButton::OnClick, &TMWform::BKCOLClick);
    On(this, BOLDER, &TColorButton::OnClick, &TMWform::BOLDERClick);
    On(this, LISTFILES, &TListBox::OnMouseMove, &TMWform::LISTFILESMouseMove);
}

void TMWform::FIXERClick(QObject*) {
    PlayCamera();
    TEdit* const names[] = {EP1, EP2, EP3, EP4, EP5};
    TRadioButton* const radios[] = {search1, search2, search3, search4, search5};
    TCheckBox* const boxes[] = {List1check, List2check, List3check, List4check, List5check};
    for (int n = 0; n < 5; ++n) {
        Pager->SetTabCaption(2 + n, names[n]->Text());
        radios[n]->SetCaption(names[n]->Text());
        boxes[n]->SetCaption(names[n]->Text());
    }
}

void TMWform::SPINEChange(QObject*) {
    for (TListBox* list : {Listshow, Listinclude, LB1, LB2, LB3, LB4, LB5, SCHLST})
        SetPointSize(list, SPINE->Value());
}

void TMWform::SPINE1Change(QObject*) { SetPointSize(MEMOLOG, SPINE1->Value()); }

void TMWform::fcomChange(QObject*) {
    SetFontName(Listshow, fcom->SelectedFontName());
    Label6->SetCaption(Listshow->font().family());
    for (QWidget* w : std::initializer_list<QWidget*>{Listshow, Listinclude, LB1, LB2, LB3, LB4, LB5, SCHLST,
                                                       MEMOLOG, LISTFILES})
        SetFontName(w, Label6->Caption());
    FNOM->SetCaption(Listshow->font().family().toUpper());
}

// The colour dialog for the nine lists' text or back colour. A cancel
// changes nothing and leaves the clicked radio on (so clicking it again does
// nothing); a chosen colour turns DUMMY on, which turns both radios off.
void TMWform::pickListColor(void (TListBox::*setColor)(TColor)) {
    if (!COLZ->Execute())
        return;
    for (TListBox* list : {Listshow, Listinclude, LB1, LB2, LB3, LB4, LB5, SCHLST, LISTFILES})
        (list->*setColor)(COLZ->Color());
    DUMMY->setChecked(true);
}

void TMWform::FONTCOLClick(QObject*) { pickListColor(&TListBox::SetFontColor); }

void TMWform::BKCOLClick(QObject*) { pickListColor(&TListBox::SetColor); }

void TMWform::BOLDERClick(QObject*) {
    SetStyleBold(Listshow, StyleEmpty(Listshow->font()));
    const bool bold = Listshow->font().bold();
    for (QWidget* w : std::initializer_list<QWidget*>{LISTFILES, Listinclude, LB1, LB2, LB3, LB4, LB5, SCHLST,
                                                       editmemo, MEMOLOG})
        SetStyleBold(w, bold);
}

void TMWform::LISTFILESMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { DUMMY->setChecked(true); }
