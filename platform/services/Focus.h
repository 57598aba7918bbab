#pragma once
// Giving the keyboard focus. A control can take the focus only while it and
// every parent up to its window are shown and enabled.
#include <QWidget>

namespace platform {

inline bool CanFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Gives w the focus where it can take it, and with it makes its window the
// active one (a modeless dialog that was active stays open behind it);
// elsewhere nothing happens.
inline void FocusIfPossible(QWidget* w) {
    if (!CanFocus(w))
        return;
    w->setFocus(Qt::OtherFocusReason);
    if (!w->window()->isActiveWindow())
        w->window()->activateWindow();
}

} // namespace platform
