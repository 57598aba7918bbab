#include "platform/standard/TSpinEdit.h"

#include "platform/services/SystemColors.h"

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
    connect(this, &QSpinBox::valueChanged, this, [this] { emit OnChange(); });
}

void TSpinEdit::SetColor(TColor c) {
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Base, platform::ColorToRGB(c));
    setPalette(p);
}
