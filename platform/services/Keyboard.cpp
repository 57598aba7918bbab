#include "platform/services/Keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#define CORKWISE_ASK_X_SERVER 1
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace platform {

namespace {

// The Lock modifier of the X protocol's modifier state.
constexpr quint32 X11LockMask = 0x2;

bool KeyEventsCarryLock() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A key event passes the application's filter once for every object it
// visits (the window, the focus widget, each parent it is passed on to), so
// every update here gives the same result however often it is repeated.
class KeyboardTracker : public QObject {
public:
    bool toggled = false;
    bool held = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: observe(static_cast<const QKeyEvent*>(event)); break;
        case QEvent::ApplicationStateChange:
        case QEvent::ApplicationDeactivate:
            // A key released while another program has the keyboard sends
            // this program no release.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                held = false;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void observe(const QKeyEvent* e) {
        const bool x11 = KeyEventsCarryLock();
        if (e->key() == Qt::Key_CapsLock) {
            if (e->type() == QEvent::KeyPress) {
                // The press flips the lock; repeats of a held key flip nothing.
                if (!held) {
                    // An X11 event carries the state from just before it.
                    toggled = x11 ? (e->nativeModifiers() & X11LockMask) == 0 : !toggled;
                    held = true;
                }
            } else if (!e->isAutoRepeat()) {
                held = false;
            }
            return;
        }
        if (x11)
            toggled = (e->nativeModifiers() & X11LockMask) != 0;
    }
};

KeyboardTracker*& trackerRef() {
    static KeyboardTracker* tracker = nullptr;
    return tracker;
}

#ifdef CORKWISE_ASK_X_SERVER
// The two calls of the X protocol library that ask for the pointer's and the
// keyboard's modifier state. The library is loaded already by Qt's X11
// platform plugin; the program does not link against it.
struct PointerQuery {
    using Query = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    using Reply = xcb_query_pointer_reply_t* (*)(xcb_connection_t*, xcb_query_pointer_cookie_t, xcb_generic_error_t**);
    Query query = nullptr;
    Reply reply = nullptr;

    PointerQuery() {
        if (void* lib = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            query = reinterpret_cast<Query>(::dlsym(lib, "xcb_query_pointer"));
            reply = reinterpret_cast<Reply>(::dlsym(lib, "xcb_query_pointer_reply"));
        }
    }
};
#endif

// The lock as the X server has it now: 1 on, 0 off, -1 when it cannot be
// asked (another platform, no window yet, no answer).
int ServerLockState() {
#ifdef CORKWISE_ASK_X_SERVER
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return -1;
    static const PointerQuery calls;
    if (!calls.query || !calls.reply)
        return -1;
    xcb_window_t window = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->handle()) {
            window = xcb_window_t(w->winId());
            break;
        }
    }
    if (!window)
        return -1;
    xcb_generic_error_t* error = nullptr;
    xcb_query_pointer_reply_t* reply = calls.reply(connection, calls.query(connection, window), &error);
    std::free(error);
    if (!reply)
        return -1;
    const bool on = (reply->mask & XCB_MOD_MASK_LOCK) != 0;
    std::free(reply);
    return on ? 1 : 0;
#else
    return -1;
#endif
}

} // namespace

void InstallKeyboardTracker() {
    if (trackerRef() || !QCoreApplication::instance())
        return;
    trackerRef() = new KeyboardTracker;
    trackerRef()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(trackerRef());
}

bool CapsLockOn() {
    KeyboardTracker* t = trackerRef();
    if (t && t->held)
        return false;
    const int server = ServerLockState();
    if (server >= 0) {
        if (t)
            t->toggled = server == 1;
        return server == 1;
    }
    return t && t->toggled;
}

int VirtualKey(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // same codes: capital ASCII
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted digits arrive as their own Qt keys; the key underneath is the digit.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    // Punctuation keys of the US layout.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

} // namespace platform
