// Which control event runs which handler. Every handler is entered through
// platform::Guard, so an error ends the handler and the board goes on.
#include "window/KALDENS.h"

#include "platform/services/Application.h"

#include <QAction>
#include <functional>
#include <QMenu>
#include <QTimer>

namespace {

// Connects a control's event to a handler that takes the control as Sender
// followed by the event's own arguments.
template <class Control, class SignalOwner, class... SignalArgs, class Method>
void On(TMWform* form, Control* control, void (SignalOwner::*signal)(SignalArgs...), Method method) {
    QObject::connect(control, signal, form, [form, control, method](SignalArgs... args) {
        platform::Guard([&] { std::invoke(method, form, control, args...); });
    });
}

void OnTimer(TMWform* form, QTimer* timer, void (TMWform::*method)(QObject*)) {
    QObject::connect(timer, &QTimer::timeout, form,
                     [form, timer, method] { platform::Guard([&] { (form->*method)(timer); }); });
}

template <class Method>
void OnMenu(TMWform* form, QMenu* menu, const char* entry, Method method) {
    QAction* action = menu->findChild<QAction*>(QLatin1String(entry));
    Q_ASSERT(action);
    On(form, action, &QAction::triggered, [method](TMWform* f, QObject* sender, bool) { (f->*method)(sender); });
}

} // namespace

void TMWform::wireHandlers() {
    // Timers
    OnTimer(this, Timer1, &TMWform::Timer1Timer);
    OnTimer(this, Timer2, &TMWform::Timer2Timer);
    OnTimer(this, rtimer, &TMWform::rtimerTimer);

    // Pages and top bar
    On(this, Pager, &TPageControl::OnChange, &TMWform::PagerChange);
    connect(Pager, &TPageControl::OnDrawTab, this,
            [this](QPainter& canvas, int index, const QRect& rect, bool active) {
                platform::Guard([&] { PagerDrawTab(canvas, index, rect, active); });
            });
    On(this, BAK, &TColorButton::OnClick, &TMWform::BAKClick);
    On(this, SOUND, &TCheckBox::OnClick, &TMWform::SOUNDClick);
    On(this, bottshape, &TShape::OnMouseUp,
       [](TMWform* f, QObject* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { f->bottshapeMouseUp(s); });

    // The seven item lists. A click reaches its handler only while the list
    // is armed (routing disarms it, a page change by tab arms it again).
    for (const ItemList& l : lists_) {
        const auto click = l.click;
        const int page = l.page;
        On(this, l.list, &TListBox::OnClick, [click, page](TMWform* f, QObject* s) {
            if (f->ClickArmed(page))
                (f->*click)(s);
        });
        On(this, l.list, &TListBox::OnKeyDown, l.keyDown);
        On(this, l.list, &TListBox::OnDragOver, l.dragOver);
        On(this, l.list, &TListBox::OnDragDrop, l.dragDrop);
    }
    On(this, Listshow, &TListBox::OnDblClick, &TMWform::ListshowDblClick);

    // Pop-up menus of the item lists
    for (const ItemList& l : lists_)
        for (const MenuEntry& e : {l.deleteSelection, l.deleteAll, l.sort})
            if (e.name)
                OnMenu(this, this->*l.menu, e.name, e.handler);

    // Item editor
    On(this, STAT, &TLabel::OnDblClick, &TMWform::STATDblClick);
    On(this, TSHOW, &TComboBox::OnClick, &TMWform::TSHOWClick);
    On(this, tolvy, &TMonthCalendar::OnDblClick, &TMWform::tolvyDblClick);
    On(this, newans, &TNewPanel::OnDblClick, &TMWform::newansDblClick);
    On(this, fixbutt, &TColorButton::OnClick, &TMWform::fixbuttClick);
    On(this, addto, &TColorButton::OnClick, &TMWform::addtoClick);
    On(this, fix, &TEdit::OnDblClick, &TMWform::fixDblClick);
    On(this, utu, &TColorButton::OnClick, &TMWform::utuClick);
    On(this, MWpanel, &TNewPanel::OnMouseMove, &TMWform::MWpanelMouseMove);
    On(this, fix, &TEdit::OnMouseMove, &TMWform::fixMouseMove);

    // INCLUDE page boxes
    On(this, Showcheck, &TCheckBox::OnClick, &TMWform::ShowcheckClick);
    On(this, List1check, &TCheckBox::OnClick, &TMWform::List1checkClick);
    On(this, List2check, &TCheckBox::OnClick, &TMWform::List2checkClick);
    On(this, List3check, &TCheckBox::OnClick, &TMWform::List3checkClick);
    On(this, List4check, &TCheckBox::OnClick, &TMWform::List4checkClick);
    On(this, List5check, &TCheckBox::OnClick, &TMWform::List5checkClick);
    On(this, inccheck, &TCheckBox::OnClick, &TMWform::inccheckClick);
    On(this, UNCHECK, &TCheckBox::OnClick, &TMWform::UNCHECKClick);

    // Configure page
    On(this, FIXER, &TColorButton::OnClick, &TMWform::FIXERClick);
    On(this, SPINE, &TSpinEdit::OnChange, &TMWform::SPINEChange);
    On(this, SPINE1, &TSpinEdit::OnChange, &TMWform::SPINE1Change);

    // Cover and password
    On(this, permit, &TColorButton::OnClick, &TMWform::permitClick);
    On(this, conceal, &TColorButton::OnClick, &TMWform::concealClick);
    On(this, prompt, &TEdit::OnMouseMove, &TMWform::promptMouseMove);
    On(this, passhold, &TEdit::OnMouseMove, &TMWform::passholdMouseMove);
}
