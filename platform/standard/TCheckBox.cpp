/*
 * Sends clicks, changes by code and the accelerator through the toggled signal, which alone raises
 * OnClick.
 */
#include "platform/standard/TCheckBox.h"

TCheckBox::TCheckBox(QWidget* parent) : TCaptionedButton(CheckBoxParts, parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool) { emit OnClick(); });
}

bool TCheckBox::AnswerAccelerator(QChar k) {
    if (!TakesAccelerator(k))
        return false;
    setChecked(!isChecked());
    return true;
}
