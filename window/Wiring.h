#pragma once
// How a control event is connected to a handler of the window. Every
// handler is entered through platform::Guard, so an error ends the handler
// and the board goes on. Used by Wiring.cpp and by the area files that wire
// their own controls.
#include "window/KALDENS.h"

#include "platform/Application.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <functional>

namespace wiring {

// Connects a control's event to a handler that takes the control as Sender
// followed by the event's own arguments.
template <class Control, class SignalOwner, class... SignalArgs, class Method>
void On(TMWform* form, Control* control, void (SignalOwner::*signal)(SignalArgs...), Method method) {
    QObject::connect(control, signal, form, [form, control, method](SignalArgs... args) {
        platform::Guard([&] { std::invoke(method, form, control, args...); });
    });
}

inline void OnTimer(TMWform* form, QTimer* timer, void (TMWform::*method)(QObject*)) {
    QObject::connect(timer, &QTimer::timeout, form,
                     [form, timer, method] { platform::Guard([&] { (form->*method)(timer); }); });
}

template <class Method>
void OnMenu(TMWform* form, QMenu* menu, const char* entry, Method method) {
    QAction* action = menu->findChild<QAction*>(QLatin1String(entry));
    Q_ASSERT(action);
    On(form, action, &QAction::triggered, [method](TMWform* f, QObject* sender, bool) { (f->*method)(sender); });
}

} // namespace wiring
