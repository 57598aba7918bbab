/*
 * Sounds the system beep, or calls the installed observer in its place; an empty observer counts
 * as none.
 */
#include "platform/services/Beep.h"

#include <QApplication>

namespace platform {

namespace {
BeepObserver& observerRef() {
    static BeepObserver observer;
    return observer;
}
} // namespace

void SetBeepObserver(BeepObserver observer) { observerRef() = std::move(observer); }

void MessageBeep() {
    if (const BeepObserver& observer = observerRef()) {
        observer();
        return;
    }
    QApplication::beep();
}

} // namespace platform
