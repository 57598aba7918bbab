/*
 * Routes key presses to the widgets of registered windows. One event filter on the application
 * turns a key press into a character and decides by modifiers and focus whether it is an
 * accelerator. If so, a depth-first search asks each widget that implements IAcceleratorTarget
 * until one answers. Shutting a subtree is a dynamic property on its top widget, which the search
 * tests before going in.
 */
#include "platform/services/Accelerators.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace platform {

// For "&Save && E&xit" the result is x: the S is replaced later, and the pair is skipped as a
// whole. A closing "&" has no character after it and is ignored.
QChar HotKey(const QString& caption) {
    QChar hot;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) != u'&')
                hot = caption.at(i);
        }
    }
    return hot;
}

namespace {

// Folds only a to z, so accented and other letters must match exactly.
QChar FoldAZ(QChar c) {
    if (c >= u'a' && c <= u'z')
        return QChar(c.unicode() - u'a' + u'A');
    return c;
}

const char* const ShutProperty = "AcceleratorsShut";

} // namespace

bool IsAccel(QChar k, const QString& caption) {
    const QChar hot = HotKey(caption);
    return !hot.isNull() && !k.isNull() && FoldAZ(hot) == FoldAZ(k);
}

void SetAcceleratorsShut(QWidget* subtree, bool shut) {
    if (subtree)
        subtree->setProperty(ShutProperty, shut);
}

bool AcceleratorsShut(const QWidget* widget) {
    // The walk ends at the widget's own window, so a shut parent window does not shut a dialog
    // that belongs to it.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(ShutProperty).toBool())
            return true;
    return false;
}

namespace {

// A widget is asked before its descendants, so a container can take a character ahead of what it
// holds.
bool OfferTo(QWidget* w, QChar k) {
    if (w->property(ShutProperty).toBool())
        return false;
    if (auto* target = dynamic_cast<IAcceleratorTarget*>(w))
        if (target->AnswerAccelerator(k))
            return true;
    return OfferAccelerator(w, k);
}

} // namespace

// The root itself is never asked, only what lies below it; a null or shut root gives false.
bool OfferAccelerator(QWidget* root, QChar k) {
    if (!root || root->property(ShutProperty).toBool())
        return false;
    // A copy: an answer may create or delete widgets.
    const QObjectList children = root->children();
    for (QObject* o : children) {
        QPointer<QWidget> w = qobject_cast<QWidget*>(o);
        // A child that is a window of its own, such as a dialog, is not part of this window's
        // search.
        if (!w || w->isWindow())
            continue;
        if (OfferTo(w, k))
            return true;
    }
    return false;
}

bool TakesCharacters(const QWidget* w) {
    if (!w)
        return false;
    // The property is invalid until somebody sets it. Once set it decides both ways: false makes
    // even a line edit give up plain characters.
    const QVariant own = w->property("TakesCharacters");
    if (own.isValid())
        return own.toBool();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

namespace {

class AcceleratorFilter : public QObject {
public:
    explicit AcceleratorFilter(QObject* parent) : QObject(parent) {}

    void Add(QWidget* window) {
        for (const auto& w : windows_)
            if (w == window)
                return;
        windows_.append(window);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obj);
        // Only the first delivery, not the copies passed on to the parents.
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget the key goes to the window itself, so that delivery is the one to
        // handle.
        if (focus ? w != focus : !w->isWindow())
            return false;
        QWidget* window = w->window();
        bool ours = false;
        for (const auto& candidate : windows_)
            if (candidate == window)
                ours = true;
        if (!ours)
            return false;

        const auto* ke = static_cast<QKeyEvent*>(e);
        const QChar k = Character(ke);
        if (k.isNull())
            return false;
        // Keypad and group switch flags say nothing about intent here; dropping them lets a keypad
        // digit count as plain. Shift is ignored by both tests below.
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        // Control together with Alt is how AltGr arrives on some layouts, where it types a
        // character, so that pair is no accelerator.
        const bool alt =
            mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::MetaModifier);
        const bool plain = !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
        if (alt) {
            // Alt with Space is passed on, as window systems commonly use it for the window menu.
            if (k == u' ')
                return false;
            // Alt with a character is never typed into a field, whether a
            // control answers it or not.
            OfferAccelerator(window, k);
            return true;
        }
        // An unanswered plain character returns false below and so still reaches the focused
        // widget.
        if (!plain || TakesCharacters(w))
            return false;
        return OfferAccelerator(window, k);
    }

private:
    // Returns a null character for keys that name none. Enter or Ctrl+S may carry a control code
    // as text; as the text is then not empty, the key code is not consulted either.
    static QChar Character(const QKeyEvent* ke) {
        const QString text = ke->text();
        if (text.size() == 1 && text.at(0) >= u' ' && text.at(0) != QChar(0x7F))
            return text.at(0);
        // With Alt held some platforms give no text; the key names the character.
        const int key = ke->key();
        if (text.isEmpty() && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
            // Key codes name letters in upper case, so Key_S becomes s unless Shift is held.
            QChar c(key);
            if (!(ke->modifiers() & Qt::ShiftModifier))
                c = c.toLower();
            return c;
        }
        return QChar();
    }

    // An entry turns null when its window is destroyed, so it can no longer match a live one.
    QList<QPointer<QWidget>> windows_;
};

AcceleratorFilter* TheFilter() {
    static QPointer<AcceleratorFilter> filter;
    // The application owns the filter. When it is destroyed the pointer turns null, and the next
    // call installs a new filter on the current application.
    if (!filter) {
        filter = new AcceleratorFilter(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}

} // namespace

// A widget inside a window registers that whole window.
void InstallAccelerators(QWidget* window) {
    if (window)
        TheFilter()->Add(window->window());
}

} // namespace platform
