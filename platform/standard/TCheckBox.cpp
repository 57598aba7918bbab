#include "platform/standard/TCheckBox.h"

#include "platform/standard/CaptionedButton.h"

#include <QEvent>
#include <QKeySequence>
#include <QStyleOptionButton>
#include <QStylePainter>

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool) { emit OnClick(); });
}

void TCheckBox::SetCaption(const QString& v) {
    if (v != text())
        setText(v);
    setShortcut(QKeySequence());
}

void TCheckBox::SetFontColor(TColor v) {
    if (v == fontColor_)
        return;
    fontColor_ = v;
    update();
}

void TCheckBox::SetLeftText(bool v) {
    if (v == leftText_)
        return;
    leftText_ = v;
    update();
}

bool TCheckBox::AnswerAccelerator(QChar k) {
    if (!platform::IsAccel(k, text()) || !isEnabled() || !isVisibleTo(window()))
        return false;
    setFocus(Qt::ShortcutFocusReason);
    setChecked(!isChecked());
    return true;
}

bool TCheckBox::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !shortcut().isEmpty())
        setShortcut(QKeySequence());
    return QCheckBox::event(e);
}

void TCheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    PaintCaptionedButton(this, opt, fontColor_, leftText_, CheckBoxParts);
}

bool TCheckBox::hitButton(const QPoint& pos) const {
    // The whole control answers a click, not only the box and the caption.
    return rect().contains(pos);
}
