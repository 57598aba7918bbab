// The CONFIGURE page: list names onto tabs, search radios and INCLUDE boxes,
// and the text sizes of the lists and the log.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include <vector>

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
    std::vector<TListBox*> lists;
    for (const ItemList& l : lists_)
        lists.push_back(l.list);
    lists.push_back(SCHLST);
    for (TListBox* list : lists) {
        QFont f = list->font();
        f.setPointSize(SPINE->Value());
        list->setFont(f);
    }
}

void TMWform::SPINE1Change(QObject*) {
    QFont f = MEMOLOG->font();
    f.setPointSize(SPINE1->Value());
    MEMOLOG->setFont(f);
}

void TMWform::wireConfigure() {
    using namespace wiring;
    On(this, FIXER, &TColorButton::OnClick, &TMWform::FIXERClick);
    On(this, SPINE, &TSpinEdit::OnChange, &TMWform::SPINEChange);
    On(this, SPINE1, &TSpinEdit::OnChange, &TMWform::SPINE1Change);
}
