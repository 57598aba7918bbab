/*
 * Follows the Caps Lock state by watching key events through an event filter on the application.
 * The filter updates two flags, from which CapsLockOn answers without asking the system.
 */
#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace platform {

namespace {
constexpr quint32 X11LockMask = 0x2;

class KeyboardTracker : public QObject {
public:
    bool toggled = false;
    bool held = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* e = static_cast<QKeyEvent*>(event);
            // A key event is seen once per widget it travels through; only
            // the first delivery (to the focus widget) counts.
            if (e != last_) {
                last_ = e;
                observe(e);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void observe(QKeyEvent* e) {
        const bool press = e->type() == QEvent::KeyPress;
        if (e->key() == Qt::Key_CapsLock) {
            // Auto-repeat is left out so that holding the key flips the state once.
            if (press && !e->isAutoRepeat())
                toggled = !toggled;
            held = press;
            return;
        }
        // Under X11 every other key event carries the real lock bit, which corrects a state
        // changed while another program had the keyboard.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            toggled = (e->nativeModifiers() & X11LockMask) != 0;
    }
    const QKeyEvent* last_ = nullptr;
};

KeyboardTracker*& trackerRef() {
    static KeyboardTracker* tracker = nullptr;
    return tracker;
}
} // namespace

// Needs an existing application object, which then owns the tracker; a second call does nothing.
void InstallKeyboardTracker() {
    if (trackerRef() || !QCoreApplication::instance())
        return;
    trackerRef() = new KeyboardTracker;
    trackerRef()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(trackerRef());
}

// False before the tracker is installed and while the Caps Lock key is still held down.
bool CapsLockOn() {
    const KeyboardTracker* t = trackerRef();
    return t && t->toggled && !t->held;
}

} // namespace platform
