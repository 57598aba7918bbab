#include "platform/standard/TRadioButton.h"

#include "platform/standard/CaptionedButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleOptionButton>
#include <QStylePainter>

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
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

void TRadioButton::SetCaption(const QString& v) {
    if (v != text())
        setText(v);
    setShortcut(QKeySequence());
}

void TRadioButton::SetFontColor(TColor v) {
    if (v == fontColor_)
        return;
    fontColor_ = v;
    update();
}

void TRadioButton::SetLeftText(bool v) {
    if (v == leftText_)
        return;
    leftText_ = v;
    update();
}

bool TRadioButton::AnswerAccelerator(QChar k) {
    if (!platform::IsAccel(k, text()) || !isEnabled() || !isVisibleTo(window()))
        return false;
    setFocus(Qt::ShortcutFocusReason);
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

bool TRadioButton::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !shortcut().isEmpty())
        setShortcut(QKeySequence());
    return QRadioButton::event(e);
}

void TRadioButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    PaintCaptionedButton(this, opt, fontColor_, leftText_, RadioButtonParts);
}

bool TRadioButton::hitButton(const QPoint& pos) const {
    // The whole control answers a click, not only the box and the caption.
    return rect().contains(pos);
}
