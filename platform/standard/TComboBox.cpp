#include "platform/standard/TComboBox.h"

#include "platform/core/CodePage.h"
#include "platform/services/SystemColors.h"
#include "platform/standard/TCustomEdit.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QValidator>
#include <QWheelEvent>

#include <limits>

namespace {
// Holds whatever enters the field (typed, pasted, dropped, set by code) to
// the code page of the files.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = platform::FitCodePage(input);
        return Acceptable;
    }
};
} // namespace

// The field comes with the editable state, after construction: it gets the
// code page's rule, and no length limit, before any text enters it.
void TComboBox::guardField() {
    QLineEdit* field = lineEdit();
    if (!field || field->validator())
        return;
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setValidator(new CodePageValidator(field));
}

void TComboBox::showEvent(QShowEvent* e) {
    guardField();
    QComboBox::showEvent(e);
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // The order of a sorted item list: the user's locale when the control
    // is made, letter case ignored.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!noPick_)
            emit OnClick();
    });
    applyColors();
}

void TComboBox::setEditable(bool on) {
    if (!on || isEditable()) {
        QComboBox::setEditable(on);
        return;
    }
    const QFont own = font(); // resolves only what it set itself, if anything
    const bool sized = testAttribute(Qt::WA_Resized);
    setFont(QApplication::font());
    QComboBox::setEditable(true);
    auto* field = new TCustomEdit;
    field->setPalette(palette());
    setLineEdit(field);
    setFont(own); // a hidden field lays it out when it is first needed
    if (!sized)
        adjustSize(); // as Qt sizes a drop-down that was given no size
}

void TComboBox::SetColor(TColor c) {
    color_ = c;
    applyColors();
}

void TComboBox::SetFontColor(TColor c) {
    fontColor_ = c;
    applyColors();
}

void TComboBox::applyColors() {
    QPalette p = palette();
    const QColor back = platform::ColorToRGB(color_);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Text, platform::ColorToRGB(fontColor_));
    p.setColor(QPalette::ButtonText, platform::ColorToRGB(fontColor_));
    setPalette(p);
    if (lineEdit())
        lineEdit()->setPalette(p);
}

void TComboBox::SetSorted(bool on) {
    if (on == sorted_)
        return;
    sorted_ = on;
    if (on) {
        const QString text = Text();
        SetItems(Items());
        SetText(text);
    }
}

QString TComboBox::Text() const { return isEditable() ? lineEdit()->text() : currentText(); }

void TComboBox::SetText(const QString& text) {
    guardField();
    if (isEditable()) {
        if (lineEdit()->text() != text)
            lineEdit()->setText(text);
    } else {
        setCurrentIndex(findText(text, Qt::MatchExactly));
    }
}

QStringList TComboBox::Items() const {
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& given) {
    QStringList items = given;
    for (QString& item : items)
        item = platform::FitCodePage(item);
    const QString text = Text();
    clear();
    if (sorted_) {
        QStringList sortedItems = items;
        std::stable_sort(sortedItems.begin(), sortedItems.end(),
                         [this](const QString& a, const QString& b) { return collator_.compare(a, b) < 0; });
        addItems(sortedItems);
    } else {
        addItems(items);
    }
    SetText(text);
}

int TComboBox::sortedPlace(const QString& text) const {
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (collator_.compare(itemText(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TComboBox::AddItem(const QString& given) {
    const QString text = platform::FitCodePage(given);
    const QString shown = Text();
    const int at = sorted_ ? sortedPlace(text) : count();
    insertItem(at, text);
    SetText(shown);
    return at;
}

void TComboBox::DeleteItem(int index) {
    if (index < 0 || index >= count())
        return;
    const QString shown = Text();
    removeItem(index);
    SetText(shown);
}

// Qt calls it "activated" when the wheel turns the entry; that is no pick
// here.
void TComboBox::wheelEvent(QWheelEvent* e) {
    const QScopedValueRollback quiet(noPick_, true);
    QComboBox::wheelEvent(e);
}

// Qt ends an edit (Return or Enter, the field losing the focus) by making
// an entry equal to the text, letter case ignored, the current one, writing
// that entry into the field and calling it "activated". Here that is no
// pick, and the field keeps the text as it was typed.
template <class F>
void TComboBox::endEdit(F&& edit) {
    const QScopedValueRollback quiet(noPick_, true);
    const QString typed = Text();
    edit();
    if (isEditable())
        SetText(typed);
}

void TComboBox::focusOutEvent(QFocusEvent* e) {
    endEdit([&] { QComboBox::focusOutEvent(e); });
}

// The field is the drop-down's focus proxy: typed keys reach the drop-down,
// which hands them on to the field.
void TComboBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        endEdit([&] { QComboBox::keyPressEvent(e); });
        return;
    }
    const QString typed = e->text();
    if (isEditable() && typed.size() == 1 && typed[0].isPrint()) {
        QChar ch = typed[0];
        emit OnKeyPress(ch);
        if (ch.isNull()) {
            e->accept(); // the filter dropped it
            return;
        }
        ch = platform::FitCodePage(ch);
        if (ch != typed[0]) {
            QKeyEvent changed(e->type(), e->key(), e->modifiers(), QString(ch), e->isAutoRepeat());
            QComboBox::keyPressEvent(&changed);
            e->setAccepted(changed.isAccepted());
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}
