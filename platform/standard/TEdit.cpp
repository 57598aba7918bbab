#include "platform/standard/TEdit.h"

#include "platform/core/CodePage.h"
#include "platform/services/SystemColors.h"

#include <QKeyEvent>
#include <QValidator>

#include <limits>

namespace {
// Holds whatever enters the field to the code page of the files, and in
// upper-case mode turns it into capitals; typed, pasted and dropped text pass
// through validate(), and so does text set by code.
class EntryValidator : public QValidator {
public:
    using QValidator::QValidator;
    bool upperCase = false;
    State validate(QString& input, int&) const override {
        input = platform::FitCodePage(input);
        if (upperCase)
            input = TEdit::ToUpperKeepLength(input);
        return Acceptable;
    }
};
} // namespace

TEdit::TEdit(QWidget* parent) : TCustomEdit(parent) {
    setMouseTracking(true);
    // Text from code is taken whole: the field's own limit (32,767) would
    // cut a long name, hint or password silently.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    setValidator(new EntryValidator(this));
    applyColors();
    connect(this, &QLineEdit::textEdited, this, &TEdit::limitTyping);
}

// What the user adds beyond the limit is dropped at the caret; a longer text
// that came from code stays, it only cannot grow by typing.
void TEdit::limitTyping(const QString& edited) {
    const int allowed = std::max<int>(maxLength_, before_.size());
    const int excess = int(edited.size()) - allowed;
    if (maxLength_ <= 0 || excess <= 0)
        return;
    const int caret = cursorPosition();
    QString kept = edited;
    const int from = std::max(0, caret - excess);
    kept.remove(from, caret - from);
    setText(kept);
    setCursorPosition(from);
}

QString TEdit::ToUpperKeepLength(const QString& s) { return platform::UpperCodePage(s); }

void TEdit::SetText(const QString& t) {
    const QString fitted = platform::FitCodePage(t);
    const QString value = upperCase_ ? ToUpperKeepLength(fitted) : fitted;
    if (value != text())
        setText(value);
}

void TEdit::SetColor(TColor c) {
    color_ = c;
    applyColors();
}

void TEdit::SetFontColor(TColor c) {
    fontColor_ = c;
    applyColors();
}

void TEdit::SetUpperCase(bool on) {
    upperCase_ = on;
    static_cast<EntryValidator*>(const_cast<QValidator*>(validator()))->upperCase = on;
    if (on)
        SetText(text());
}

void TEdit::applyColors() {
    QPalette p = palette();
    p.setColor(QPalette::Base, platform::ColorToRGB(color_));
    p.setColor(QPalette::Text, platform::ColorToRGB(fontColor_));
    setPalette(p);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    emit OnDblClick();
}

void TEdit::mouseMoveEvent(QMouseEvent* e) {
    QLineEdit::mouseMoveEvent(e);
    emit OnMouseMove(e->modifiers(), int(e->position().x()), int(e->position().y()));
}

void TEdit::inputMethodEvent(QInputMethodEvent* e) {
    before_ = text();
    QLineEdit::inputMethodEvent(e);
}

void TEdit::dropEvent(QDropEvent* e) {
    before_ = text();
    QLineEdit::dropEvent(e);
}

void TEdit::contextMenuEvent(QContextMenuEvent* e) {
    before_ = text(); // a paste from the menu happens inside
    QLineEdit::contextMenuEvent(e);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    before_ = text();
    // Enter types a carriage return, which the key filter sees like any
    // other typed character.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\r") : e->text();
    if (typed.size() == 1 && (typed[0].isPrint() || typed[0] == QChar(8) || enter)) {
        QChar ch = typed[0];
        emit OnKeyPress(ch);
        if (ch.isNull())
            return; // the filter dropped it
        // A typed character enters as the files will hold it, and a letter as
        // its capital, at once: left to the validator it would be put in by
        // resetting the text, which empties the undo history.
        ch = platform::FitCodePage(ch);
        if (upperCase_)
            ch = platform::UpperCodePage(ch);
        if (ch != typed[0]) {
            QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(ch), e->isAutoRepeat());
            QLineEdit::keyPressEvent(&changed);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (e->isAutoRepeat())
        return; // a held key is released once, when it comes up
    int key = e->key();
    emit OnKeyUp(key, e->modifiers());
}
