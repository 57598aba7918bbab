/*
 * Radio button with a coloured caption that can stand to the left of its circle. OnClick is
 * emitted when the button goes on and not when it goes off, so moving the choice within a group of
 * these gives one signal. AnswerAccelerator works through the setChecked defined here, which can
 * also leave a group with no button on. Painting and hit testing share the same mirrored geometry
 * when the caption is on the left.
 */
#include "platform/TRadioButton.h"

#include "platform/SystemColors.h"

#include <QEvent>
#include <QKeySequence>
#include <QStyleOptionButton>
#include <QStylePainter>

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit OnClick();
    });
}

void TRadioButton::SetCaption(const QString& v) {
    if (v != text())
        setText(v);
    // Cleared even when the text is unchanged, since Qt derives a shortcut from an "&" in the
    // caption.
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
    if (!IsAccel(k, text()) || !isEnabled() || !isVisibleTo(window()))
        return false;
    setFocus(Qt::ShortcutFocusReason);
    // A button already on stays on, and with no toggle there is no OnClick.
    setChecked(true);
    return true;
}

// Not virtual in Qt: a call through a QAbstractButton pointer gets Qt's version, which refuses to
// switch off the checked button of an exclusive group.
void TRadioButton::setChecked(bool on) {
    if (!on && isChecked() && autoExclusive()) {
        // Qt keeps the one radio of a group on; here it may go off.
        setAutoExclusive(false);
        QRadioButton::setChecked(false);
        // Must be restored, or switching this button on later would not switch its siblings off.
        setAutoExclusive(true);
        return;
    }
    QRadioButton::setChecked(on);
}

bool TRadioButton::event(QEvent* e) {
    if (e->type() == QEvent::Polish && !shortcut().isEmpty())
        setShortcut(QKeySequence());
    return QRadioButton::event(e);
}

void TRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QColor c = ColorToRGB(fontColor_);
    opt.palette.setColor(QPalette::WindowText, c);
    opt.palette.setColor(QPalette::ButtonText, c);
    if (!leftText_) {
        p.drawControl(QStyle::CE_RadioButton, opt);
        return;
    }
    // Box on the right, caption from the left edge.
    QStyleOptionButton mirrored = opt;
    mirrored.direction = Qt::RightToLeft;
    QStyleOptionButton part = opt;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &mirrored, this);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, part);
    part = opt;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &mirrored, this);
    p.drawControl(QStyle::CE_RadioButtonLabel, part);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &mirrored, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TRadioButton::hitButton(const QPoint& pos) const {
    if (!leftText_)
        return QRadioButton::hitButton(pos);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Matches the layout paintEvent draws; with the normal direction the click area would be that
    // of a circle on the left.
    opt.direction = Qt::RightToLeft;
    return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, this).contains(pos);
}
