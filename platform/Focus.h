#pragma once
// Giving the keyboard focus. A control can take the focus only while it and
// every parent up to its window are shown and enabled.
#include <QWidget>

namespace platform {

inline bool CanFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Gives w the focus where it can take it; elsewhere nothing happens.
inline void FocusIfPossible(QWidget* w) {
    if (CanFocus(w))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
