/*
 * Keeps the caption as it was given, shows a copy with its line ends unified, and passes both
 * colours on through the palette.
 */
#include "platform/standard/TLabel.h"

#include "platform/services/SystemColors.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyColors();
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    QString shown = caption;
    // Pairs go first, or each would break the line twice: "a\r\nb\rc" shows as the three lines a,
    // b and c.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void TLabel::SetFontColor(TColor c) {
    fontColor_ = c;
    applyColors();
}

void TLabel::SetColor(TColor c) {
    color_ = c;
    applyColors();
}

void TLabel::SetTransparent(bool on) {
    transparent_ = on;
    applyColors();
}

void TLabel::applyColors() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, platform::ColorToRGB(fontColor_));
    p.setColor(QPalette::Window, platform::ColorToRGB(color_));
    setPalette(p);
    // The background colour set above shows only while the label is not transparent.
    setAutoFillBackground(!transparent_);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    emit OnDblClick();
}
