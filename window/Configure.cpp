// The CONFIGURE page: list names onto tabs, search radios and INCLUDE boxes,
// and the text sizes of the lists and the log.
#include "window/KALDENS.h"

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
    for (TListBox* list : {Listshow, Listinclude, LB1, LB2, LB3, LB4, LB5, SCHLST}) {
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
