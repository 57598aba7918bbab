/*
 * Passes each beep to the observer if one is set, otherwise to QApplication::beep; both functions
 * share one function-local static observer.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace platform {

namespace {
BeepObserver& observerRef() {
    static BeepObserver observer;
    return observer;
}
} // namespace

void MessageBeep(unsigned type) {
    if (observerRef()) {
        observerRef()(type);
        return;
    }
    QApplication::beep();
}

void SetBeepObserver(BeepObserver observer) { observerRef() = std::move(observer); }

} // namespace platform
