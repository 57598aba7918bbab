/*
 * Turns mouse events into a hover colour and a click. Entering and leaving set a flag that
 * applyColors reads together with the stored colours, so the palette is worked out in one place. A
 * left press followed by a release inside the label calls Open, which hands the address to a
 * replaceable opener.
 */
#include "platform/packs/TPJHotLabel.h"

#include "platform/services/Application.h"
#include "platform/services/SystemColors.h"

#include <QDesktopServices>
#include <QMouseEvent>

TPJHotLabel::TPJHotLabel(QWidget* parent)
    : QLabel(parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    applyColors();
}

void TPJHotLabel::SetCaption(const QString& caption) {
    if (caption != text())
        setText(caption);
}

void TPJHotLabel::SetURL(const QString& url) { url_ = url; }

void TPJHotLabel::SetFontColor(TColor c) {
    fontColor_ = c;
    applyColors();
}

void TPJHotLabel::SetHighlightColor(TColor c) {
    highlightColor_ = c;
    applyColors();
}

void TPJHotLabel::SetTransparent(bool on) {
    transparent_ = on;
    applyColors();
}

void TPJHotLabel::SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

void TPJHotLabel::Open() {
    // Without an address of its own the label opens its caption.
    const QString address = (url_.isEmpty() ? text() : url_).trimmed();
    const QUrl url = QUrl::fromUserInput(address);
    // The checks run left to right, so an empty or invalid address, or an empty opener, leads to
    // the error message without a call; calling an empty std::function would throw.
    const bool opened = url.isValid() && !address.isEmpty() && opener_ && opener_(url);
    if (!opened)
        platform::ShowErrorMessage(QStringLiteral("The address \"%1\" could not be opened.").arg(address));
}

void TPJHotLabel::applyColors() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, platform::ColorToRGB(hot_ ? highlightColor_ : fontColor_));
    setPalette(p);
    setAutoFillBackground(!transparent_);
}

void TPJHotLabel::enterEvent(QEnterEvent* e) {
    hot_ = true;
    applyColors();
    QLabel::enterEvent(e);
}

void TPJHotLabel::leaveEvent(QEvent* e) {
    hot_ = false;
    applyColors();
    QLabel::leaveEvent(e);
}

void TPJHotLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void TPJHotLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        e->accept();
        // A release off the label still ends the press but opens nothing.
        if (rect().contains(e->position().toPoint()))
            Open();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}
