#pragma once
// What the check box and the radio button share: the caption with its
// accelerator, the font colour, the box on either side, and a click that
// counts anywhere on the control.
#include "platform/core/TColor.h"
#include "platform/services/Accelerators.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionButton>

struct CaptionedButtonParts {
    QStyle::ControlElement whole;
    QStyle::ControlElement label;
    QStyle::PrimitiveElement indicator;
    QStyle::SubElement indicatorRect;
    QStyle::SubElement contentsRect;
    QStyle::SubElement focusRect;
};

inline constexpr CaptionedButtonParts CheckBoxParts = {QStyle::CE_CheckBox,          QStyle::CE_CheckBoxLabel,
                                                       QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator,
                                                       QStyle::SE_CheckBoxContents,  QStyle::SE_CheckBoxFocusRect};
inline constexpr CaptionedButtonParts RadioButtonParts = {
    QStyle::CE_RadioButton,          QStyle::CE_RadioButtonLabel,    QStyle::PE_IndicatorRadioButton,
    QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonFocusRect};

void PaintCaptionedButton(QAbstractButton* button, QStyleOptionButton opt, TColor fontColor, bool leftText,
                          const CaptionedButtonParts& parts);

// The shared part of TCheckBox and TRadioButton over their Qt button
// (QCheckBox or QRadioButton). Each declares the properties Caption,
// FontColor and LeftText itself.
template <class QtButton>
class TCaptionedButton : public QtButton, public platform::IAcceleratorTarget {
public:
    TCaptionedButton(const CaptionedButtonParts& parts, QWidget* parent) : QtButton(parent), parts_(parts) {}

    // The caption; "&" marks the accelerator letter. Set it through Caption
    // (not setText), which keeps Qt's own mnemonic shortcut off.
    QString Caption() const { return this->text(); }
    void SetCaption(const QString& v) {
        if (v != this->text())
            this->setText(v);
        this->setShortcut(QKeySequence());
    }
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor v) {
        if (v == fontColor_)
            return;
        fontColor_ = v;
        this->update();
    }
    // The box on the right, the caption from the left edge.
    bool LeftText() const { return leftText_; }
    void SetLeftText(bool v) {
        if (v == leftText_)
            return;
        leftText_ = v;
        this->update();
    }

protected:
    // Whether k is the caption's accelerator and the button can take it;
    // if so, the button takes the focus.
    bool TakesAccelerator(QChar k) {
        if (!platform::IsAccel(k, this->text()) || !this->isEnabled() || !this->isVisibleTo(this->window()))
            return false;
        this->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::Polish && !this->shortcut().isEmpty())
            this->setShortcut(QKeySequence());
        return QtButton::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        PaintCaptionedButton(this, opt, fontColor_, leftText_, parts_);
    }
    // The whole control answers a click, not only the box and the caption.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    const CaptionedButtonParts& parts_;
    TColor fontColor_ = platform::clWindowText;
    bool leftText_ = false;
};
