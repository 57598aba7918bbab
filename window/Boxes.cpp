// The target boxes of the INCLUDE page. Every change of a target box enables
// Append File; UNCHECK ALL unticks them all and disables it.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include <vector>

// The sender's tick state is not looked at, so unticking the last target leaves Append File
// enabled too; an append with nothing ticked then adds no lines but still records the file name.
void TMWform::ShowcheckClick(QObject*) {
    FOPEN->setEnabled(true);
    UNCHECK->setChecked(false);
}
void TMWform::List1checkClick(QObject* Sender) { ShowcheckClick(Sender); }
void TMWform::List2checkClick(QObject* Sender) { ShowcheckClick(Sender); }
void TMWform::List3checkClick(QObject* Sender) { ShowcheckClick(Sender); }
void TMWform::List4checkClick(QObject* Sender) { ShowcheckClick(Sender); }
void TMWform::List5checkClick(QObject* Sender) { ShowcheckClick(Sender); }

void TMWform::inccheckClick(QObject*) { FOPEN->setEnabled(true); }

void TMWform::UNCHECKClick(QObject*) {
    std::vector<TCheckBox*> boxes;
    // A list without a targetBox is passed over; appendBox falls back to inccheck for it, which is
    // why inccheck is added by name below.
    for (const ItemList& l : lists_)
        if (l.targetBox)
            boxes.push_back(l.targetBox);
    boxes.insert(boxes.end(), {inccheck, inclog});
    for (TCheckBox* box : boxes)
        box->setChecked(false);
    // Has to follow the loop: a box that changes runs its handler, and the handlers of the target
    // boxes enable FOPEN again.
    FOPEN->setEnabled(false);
}

void TMWform::wireBoxes() {
    using namespace wiring;
    On(this, Showcheck, &TCheckBox::OnClick, &TMWform::ShowcheckClick);
    On(this, List1check, &TCheckBox::OnClick, &TMWform::List1checkClick);
    On(this, List2check, &TCheckBox::OnClick, &TMWform::List2checkClick);
    On(this, List3check, &TCheckBox::OnClick, &TMWform::List3checkClick);
    On(this, List4check, &TCheckBox::OnClick, &TMWform::List4checkClick);
    On(this, List5check, &TCheckBox::OnClick, &TMWform::List5checkClick);
    On(this, inccheck, &TCheckBox::OnClick, &TMWform::inccheckClick);
    On(this, UNCHECK, &TCheckBox::OnClick, &TMWform::UNCHECKClick);
}
