// The target boxes of the INCLUDE page. Every change of a target box enables
// Append File; UNCHECK ALL unticks them all and disables it.
#include "window/KALDENS.h"

#include <vector>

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
    for (const ItemList& l : lists_)
        if (l.targetBox)
            boxes.push_back(l.targetBox);
    boxes.insert(boxes.end(), {inccheck, inclog});
    for (TCheckBox* box : boxes)
        box->setChecked(false);
    FOPEN->setEnabled(false);
}
