/*
 * Paints a button with its caption in a chosen colour and its box on either side. The usual layout
 * is left to the style as one control; with leftText the box, caption and focus frame are drawn
 * separately, in places the style works out for a right-to-left layout.
 */
#include "platform/standard/CaptionedButton.h"

#include "platform/services/SystemColors.h"

#include <QAbstractButton>
#include <QStylePainter>

void PaintCaptionedButton(QAbstractButton* button, QStyleOptionButton opt, TColor fontColor, bool leftText,
                          const CaptionedButtonParts& parts) {
    QStylePainter p(button);
    // The caption in the font colour; a disabled one keeps the grey of the palette.
    const QColor c = platform::ColorToRGB(fontColor);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        opt.palette.setColor(group, QPalette::WindowText, c);
        opt.palette.setColor(group, QPalette::ButtonText, c);
    }
    if (!leftText) {
        p.drawControl(parts.whole, opt);
        return;
    }
    // Box on the right, caption from the left edge.
    const QStyle* style = button->style();
    QStyleOptionButton mirrored = opt;
    // Only the rectangles come from the mirrored option; drawing uses opt, so the caption keeps
    // its own text direction.
    mirrored.direction = Qt::RightToLeft;
    QStyleOptionButton part = opt;
    part.rect = style->subElementRect(parts.indicatorRect, &mirrored, button);
    p.drawPrimitive(parts.indicator, part);
    part = opt;
    part.rect = style->subElementRect(parts.contentsRect, &mirrored, button);
    p.drawControl(parts.label, part);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(parts.focusRect, &mirrored, button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
