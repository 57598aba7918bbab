#include "platform/standard/TRadioButton.h"

#include <QKeyEvent>

TRadioButton::TRadioButton(QWidget* parent) : TCaptionedButton(RadioButtonParts, parent) {
    // Qt's own exclusivity reaches into nested containers; ours is the radio
    // buttons with the same parent only.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        for (TRadioButton* other : Siblings())
            if (other != this)
                other->QRadioButton::setChecked(false);
        emit OnClick();
    });
}

bool TRadioButton::AnswerAccelerator(QChar k) {
    if (!TakesAccelerator(k))
        return false;
    setChecked(true);
    return true;
}

QList<TRadioButton*> TRadioButton::Siblings() const {
    if (!parentWidget())
        return {const_cast<TRadioButton*>(this)};
    return parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly);
}

void TRadioButton::nextCheckState() {
    // A click turns it on; one that is on stays on.
    if (!isChecked())
        setChecked(true);
}

void TRadioButton::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QRadioButton::keyPressEvent(e); return;
    }
    // The arrows move to the next radio button of the group and turn it on.
    const QList<TRadioButton*> group = Siblings();
    const qsizetype self = group.indexOf(const_cast<TRadioButton*>(this));
    for (qsizetype n = 1; n < group.size(); ++n) {
        TRadioButton* next = group.at((self + step * n + n * group.size()) % group.size());
        if (next->isVisibleTo(window()) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->setChecked(true);
            return;
        }
    }
}
