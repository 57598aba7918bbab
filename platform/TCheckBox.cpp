/*
 * Check box with a coloured caption that can stand to the left of its box. A change of state,
 * whether it comes from a click, from AnswerAccelerator or from code, reaches OnClick through Qt's
 * toggled signal, so setting the state it already has stays silent. Qt's own shortcut is kept
 * empty, which leaves accelerator keys to AnswerAccelerator alone.
 */
#include "platform/TCheckBox.h"

#include "platform/SystemColors.h"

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
    // setText turns an "&x" in the caption into an Alt+X shortcut; left in place, it would answer
    // the key besides AnswerAccelerator.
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
    // isVisibleTo(window()) is false when the box or a parent below the window is hidden, as on a
    // page not shown.
    if (!IsAccel(k, text()) || !isEnabled() || !isVisibleTo(window()))
        return false;
    setFocus(Qt::ShortcutFocusReason);
    setChecked(!isChecked());
    return true;
}

bool TCheckBox::event(QEvent* e) {
    // Catches a shortcut that came with a direct setText call, which bypasses SetCaption.
    if (e->type() == QEvent::Polish && !shortcut().isEmpty())
        setShortcut(QKeySequence());
    return QCheckBox::event(e);
}

void TCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption in the font colour; a disabled one keeps the grey of the palette.
    const QColor c = ColorToRGB(fontColor_);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        opt.palette.setColor(group, QPalette::WindowText, c);
        opt.palette.setColor(group, QPalette::ButtonText, c);
    }
    if (!leftText_) {
        p.drawControl(QStyle::CE_CheckBox, opt);
        return;
    }
    // Box on the right, caption from the left edge.
    QStyleOptionButton mirrored = opt;
    // The reversed direction serves only to ask the style for rectangles; the parts are drawn with
    // the direction of opt.
    mirrored.direction = Qt::RightToLeft;
    QStyleOptionButton part = opt;
    part.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &mirrored, this);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, part);
    part = opt;
    part.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &mirrored, this);
    p.drawControl(QStyle::CE_CheckBoxLabel, part);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &mirrored, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TCheckBox::hitButton(const QPoint& pos) const {
    // The whole control answers a click, not only the box and the caption.
    return rect().contains(pos);
}
