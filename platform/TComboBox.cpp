/*
 * Combo box that can keep its entries in collator order, lets OnKeyPress handlers change typed
 * characters, and tells a pick from the list from Enter in the field. Changing the entries can
 * move Qt's current index, so SetItems, AddItem and DeleteItem note the shown text first and
 * restore it through SetText. The flag returnInField_ links eventFilter to the activated handler,
 * which emits OnClick only while it is down.
 */
#include "platform/TComboBox.h"

#include "platform/SystemColors.h"

#include <QCollator>
#include <QDebug>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
// Sorting and sortedPlace must compare by this same collator, or the binary search would run on a
// list in another order.
const QCollator& collator() {
    static const QCollator c = [] {
        QCollator x;
        x.setCaseSensitivity(Qt::CaseInsensitive);
        return x;
    }();
    return c;
}
} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    // Without this, Enter in an editable box would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!returnInField_)
            emit OnClick(); qDebug() << "activated" << returnInField_;
    });
    applyColors();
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
    const QColor back = ColorToRGB(color_);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Text, ColorToRGB(fontColor_));
    p.setColor(QPalette::ButtonText, ColorToRGB(fontColor_));
    setPalette(p);
    if (lineEdit())
        lineEdit()->setPalette(p);
}

void TComboBox::SetSorted(bool on) {
    if (on == sorted_)
        return;
    sorted_ = on;
    // Switching on re-sorts the entries present; switching off leaves them where they stand.
    if (on) {
        const QString text = Text();
        SetItems(Items());
        SetText(text);
    }
}

QString TComboBox::Text() const { return isEditable() ? lineEdit()->text() : currentText(); }

void TComboBox::SetText(const QString& text) {
    if (isEditable()) {
        if (lineEdit()->text() != text)
            lineEdit()->setText(text);
    } else {
        // Text that no entry has gives -1, which leaves nothing selected; among equal entries the
        // first is taken.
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

void TComboBox::SetItems(const QStringList& items) {
    const QString text = Text();
    clear();
    if (sorted_) {
        QStringList sortedItems = items;
        // Stable, so entries that differ only in case keep the order they were given in.
        std::stable_sort(sortedItems.begin(), sortedItems.end(),
                         [](const QString& a, const QString& b) { return collator().compare(a, b) < 0; });
        addItems(sortedItems);
    } else {
        addItems(items);
    }
    SetText(text);
}

// Needs a list already in collator order and returns the place after any equal entries. Adding
// "BEE" to Ant, bee, Bee, cat: mid 2 is equal, so lo becomes 3; mid 3 is greater, so hi becomes 3;
// the answer is 3.
int TComboBox::sortedPlace(const QString& text) const {
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (collator().compare(itemText(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TComboBox::AddItem(const QString& text) {
    const QString shown = Text();
    const int at = sorted_ ? sortedPlace(text) : count();
    insertItem(at, text);
    // Qt selects the first entry put into an empty list; restoring the old text undoes that.
    SetText(shown);
    return at;
}

void TComboBox::DeleteItem(int index) {
    if (index < 0 || index >= count())
        return;
    const QString shown = Text();
    removeItem(index);
    // If the shown entry was the one removed, an editable box keeps its text, while a plain one
    // ends with no selection unless another entry has the same text.
    SetText(shown);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) qDebug() << "filter" << watched << static_cast<QKeyEvent*>(event)->key() << returnInField_;
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !returnInField_) {
            // Enter in the field makes the drop-down choose the entry whose
            // text was typed; that is no pick from the list, so no OnClick.
            // The key goes its whole way again with the flag up.
            const QScopedValueRollback<bool> inField(returnInField_, true);
            // sendEvent runs at once and enters this filter again; with the flag up the test above
            // fails and the key goes on to the field. Any activated signal therefore arrives
            // before the flag drops.
            QCoreApplication::sendEvent(watched, event);
            return true;
        }
        const QString typed = e->text();
        // Lets Backspace, arrows and control characters pass without OnKeyPress.
        if (typed.size() == 1 && typed[0].isPrint()) {
            QChar ch = typed[0];
            emit OnKeyPress(ch);
            if (ch.isNull())
                return true;
            // insert replaces the selection, as the typed key would have; the original key is then
            // consumed so that only the new character appears.
            if (ch != typed[0]) {
                lineEdit()->insert(QString(ch));
                return true;
            }
        }
    }
    return QComboBox::eventFilter(watched, event);
}
