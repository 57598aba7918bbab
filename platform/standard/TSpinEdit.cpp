#include "platform/standard/TSpinEdit.h"

#include "platform/services/Beep.h"
#include "platform/services/SystemColors.h"
#include "platform/standard/TCustomEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

namespace {

// The integer a text holds: an optional sign and at least one digit, within
// the 32-bit range; nothing else (no blanks, no separators).
std::optional<int> IntegerOf(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        return std::nullopt;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (text[i].unicode() - '0');
        if (v > qint64(INT32_MAX) + 1)
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > INT32_MAX || v < INT32_MIN)
        return std::nullopt;
    return int(v);
}

} // namespace

// Made without its parent first, and its field replaced by one that lays a
// font set while hidden out when it is first needed: the base's own field
// lays its text out at once, in the font the spin edit has as it is made.
TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(nullptr) {
    setLineEdit(new TCustomEdit(this));
    lineEdit()->setObjectName(QStringLiteral("qt_spinbox_lineedit"));
    if (parent)
        setParent(parent);
    // The text is the field's state: the base's own reading of it (which
    // would rewrite the text) is kept out.
    disconnect(lineEdit(), &QLineEdit::textChanged, this, nullptr);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit OnChange(); });
    setAccelerated(false);
    SetColor(color_);
}

int TSpinEdit::clamp(qint64 v) const { return int(std::clamp<qint64>(v, min_, std::max(min_, max_))); }

int TSpinEdit::Value() const { return IntegerOf(Text()).value_or(min_); }

void TSpinEdit::SetValue(int v) { SetText(QString::number(clamp(v))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& t) {
    if (t != lineEdit()->text())
        lineEdit()->setText(t);
}

void TSpinEdit::SetColor(TColor c) {
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Base, platform::ColorToRGB(c));
    setPalette(p);
}

void TSpinEdit::stepBy(int steps) { SetValue(clamp(qint64(Value()) + steps)); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    // A step from a value outside the bounds lands on the nearer bound, so
    // both buttons always act.
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void TSpinEdit::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up: stepBy(1); return;
    case Qt::Key_Down: stepBy(-1); return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return; // a one-line field: nothing to page
    case Qt::Key_Return:
    case Qt::Key_Enter: platform::MessageBeep(); return;
    default: break;
    }
    // With Ctrl held a key types a control character (copy, paste, undo),
    // whatever text the event carries.
    const QString typed = e->text();
    if (typed.size() == 1 && !(e->modifiers() & Qt::ControlModifier)) {
        const QChar c = typed[0];
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                             c == QLatin1Char('-') || QLocale().decimalPoint() == typed || c.unicode() < 32 ||
                             c.unicode() == 127;
        if (!allowed) {
            platform::MessageBeep();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(e);
}

void TSpinEdit::wheelEvent(QWheelEvent* e) { e->ignore(); }

void TSpinEdit::focusOutEvent(QFocusEvent* e) {
    QAbstractSpinBox::focusOutEvent(e);
    // Only leaving for another control counts, not a menu or another window
    // taking the focus for a while.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (const std::optional<int> v = IntegerOf(Text()); v && clamp(*v) != *v)
        SetValue(*v);
}
