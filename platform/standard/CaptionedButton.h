#pragma once
// Painting shared by the check box and the radio button: the caption in the
// control's font colour, and optionally the box on the right with the
// caption from the left edge.
#include "platform/core/TColor.h"

#include <QStyle>
#include <QStyleOptionButton>

class QAbstractButton;

struct CaptionedButtonParts {
    QStyle::ControlElement whole;
    QStyle::ControlElement label;
    QStyle::PrimitiveElement indicator;
    QStyle::SubElement indicatorRect;
    QStyle::SubElement contentsRect;
    QStyle::SubElement focusRect;
};

inline constexpr CaptionedButtonParts CheckBoxParts = {
    QStyle::CE_CheckBox, QStyle::CE_CheckBoxLabel, QStyle::PE_IndicatorCheckBox,
    QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxFocusRect};
inline constexpr CaptionedButtonParts RadioButtonParts = {
    QStyle::CE_RadioButton, QStyle::CE_RadioButtonLabel, QStyle::PE_IndicatorRadioButton,
    QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonFocusRect};

void PaintCaptionedButton(QAbstractButton* button, QStyleOptionButton opt, TColor fontColor, bool leftText,
                          const CaptionedButtonParts& parts);
