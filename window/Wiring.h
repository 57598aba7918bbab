#pragma once
// Connecting a control's event to the handler it runs. Each area of the
// window wires its own controls in a function of its own (wireNavigation in
// Navigation.cpp and so on) with these. The constructor runs the wiring
// functions for the controls of the frame, BuildPages runs them again for
// the controls of the pages: each call connects only the controls
// TMWform::WiringReaches. Every handler is entered through platform::Guard,
// so an error ends the handler and the board goes on; a handler of an event
// that comes before the pages are built builds them first, as it may reach
// them.
#include "window/KALDENS.h"

#include "platform/services/Application.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace wiring {

// Connects a control's event to a handler that takes the control as Sender
// followed by the event's own arguments. An event that hands the handler a
// reference to fill in (a key to clear, a drop to accept) is connected
// directly, so that the control reads the answer as soon as the signal
// returns.
template <class Control, class SignalOwner, class... SignalArgs, class Method>
void On(TMWform* form, Control* control, void (SignalOwner::*signal)(SignalArgs...), Method method) {
    constexpr bool answers = (std::is_lvalue_reference_v<SignalArgs> || ...);
    if (!form->WiringReaches(control))
        return;
    QObject::connect(
        control, signal, form,
        [form, control, method](SignalArgs... args) {
            platform::Guard([&] {
                form->BuildPages();
                std::invoke(method, form, control, args...);
            });
        },
        answers ? Qt::DirectConnection : Qt::AutoConnection);
}

// The timers' handlers reach only the frame: a tick before the pages are
// built leaves them unbuilt.
inline void OnTimer(TMWform* form, QTimer* timer, void (TMWform::*method)(QObject*)) {
    if (!form->WiringReaches(timer))
        return;
    QObject::connect(timer, &QTimer::timeout, form,
                     [form, timer, method] { platform::Guard([&] { (form->*method)(timer); }); });
}

template <class Method>
void OnMenu(TMWform* form, QMenu* menu, const char* entry, Method method) {
    if (!form->WiringReaches(menu))
        return;
    QAction* action = menu->findChild<QAction*>(QLatin1String(entry));
    Q_ASSERT(action);
    On(form, action, &QAction::triggered, [method](TMWform* f, QObject* sender, bool) { (f->*method)(sender); });
}

} // namespace wiring
