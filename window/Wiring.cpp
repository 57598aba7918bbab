// Which control event runs which handler. Every handler is entered through
// platform::Guard, so an error ends the handler and the board goes on.
#include "window/Wiring.h"

using wiring::On;
using wiring::OnMenu;
using wiring::OnTimer;

// Each On, OnTimer and OnMenu call first asks WiringReaches and does nothing for a control it
// refuses. The connections go to lambdas, which Qt can't recognise as duplicates: wiring the same
// event of a control twice runs its handler twice.
void TMWform::wireHandlers() {
    // Timers
    OnTimer(this, Timer1, &TMWform::Timer1Timer);
    // Timers go through OnTimer because On calls BuildPages before its handler, so a tick wired
    // with On would build the pages.
    OnTimer(this, Timer2, &TMWform::Timer2Timer);
    OnTimer(this, rtimer, &TMWform::rtimerTimer);

    // Pages and top bar
    On(this, Pager, &TPageControl::OnChange, &TMWform::PagerChange);
    // Connected by hand because On would pass Pager ahead of the event's arguments, and
    // PagerDrawTab takes only those four. Guard therefore has to be written out here.
    connect(Pager, &TPageControl::OnDrawTab, this,
            [this](QPainter& canvas, int index, const QRect& rect, bool active) {
                platform::Guard([&] { PagerDrawTab(canvas, index, rect, active); });
            });
    On(this, BAK, &TColorButton::OnClick, &TMWform::BAKClick);
    On(this, SOUND, &TCheckBox::OnClick, &TMWform::SOUNDClick);
    // On passes on every argument of the signal, so the lambda accepts them all and hands over
    // just the sender. The button isn't tested: releasing the right one counts as well.
    On(this, bottshape, &TShape::OnMouseUp,
       [](TMWform* f, QObject* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { f->bottshapeMouseUp(s); });

    // The seven item lists. A click reaches its handler only while the list
    // is armed (routing disarms it, a page change by tab arms it again).
    struct ListHandlers {
        TListBox* list;
        // The list's page index, which is also the number its click handler gives routeClick. LB3
        // has 4 here and LB3Click calls routeClick(4); with another number the click would be
        // tested against a different list's armed state.
        int page;
        void (TMWform::*click)(QObject*);
        // The key is a reference, so On connects this event directly and the control sees a
        // changed key as soon as the signal returns. The bool of dragOver works the same way.
        void (TMWform::*keyDown)(QObject*, int&, Qt::KeyboardModifiers);
        void (TMWform::*dragOver)(QObject*, QObject*, int, int, int, bool&);
        void (TMWform::*dragDrop)(QObject*, QObject*, int, int);
    };
    const ListHandlers lists[] = {
        {Listshow, 0, &TMWform::ListshowClick, &TMWform::ListshowKeyDown, &TMWform::ListshowDragOver,
         &TMWform::ListshowDragDrop},
        {Listinclude, 1, &TMWform::ListincludeClick, &TMWform::ListincludeKeyDown, &TMWform::ListincludeDragOver,
         &TMWform::ListincludeDragDrop},
        {LB1, 2, &TMWform::LB1Click, &TMWform::LB1KeyDown, &TMWform::LB1DragOver, &TMWform::LB1DragDrop},
        {LB2, 3, &TMWform::LB2Click, &TMWform::LB2KeyDown, &TMWform::LB2DragOver, &TMWform::LB2DragDrop},
        {LB3, 4, &TMWform::LB3Click, &TMWform::LB3KeyDown, &TMWform::LB3DragOver, &TMWform::LB3DragDrop},
        {LB4, 5, &TMWform::LB4Click, &TMWform::LB4KeyDown, &TMWform::LB4DragOver, &TMWform::LB4DragDrop},
        {LB5, 6, &TMWform::LB5Click, &TMWform::LB5KeyDown, &TMWform::LB5DragOver, &TMWform::LB5DragDrop},
    };
    for (const ListHandlers& h : lists) {
        // Copied out of the row because the table is local and gone by the time a click arrives;
        // the lambda must capture values, not h.
        const auto click = h.click;
        const int page = h.page;
        On(this, h.list, &TListBox::OnClick, [click, page](TMWform* f, QObject* s) {
            // For example, a click on LB1 that copies its item to a ticked target disarms page 2,
            // and further clicks there do nothing until that tab is chosen again. SHOW is armed
            // again by a change to any tab.
            if (f->ClickArmed(page))
                (f->*click)(s);
        });
        // Keys, dragging and dropping bypass the armed test, so they keep working on a list whose
        // clicks are disarmed.
        On(this, h.list, &TListBox::OnKeyDown, h.keyDown);
        On(this, h.list, &TListBox::OnDragOver, h.dragOver);
        On(this, h.list, &TListBox::OnDragDrop, h.dragDrop);
    }
    On(this, Listshow, &TListBox::OnDblClick, &TMWform::ListshowDblClick);

    // Pop-up menus of the item lists
    OnMenu(this, pop1, "DeleteSelection1", &TMWform::DeleteSelection1Click);
    // The string must equal the action's object name within that menu. A mismatch is caught by
    // Q_ASSERT, which checks only in builds with assertions enabled.
    OnMenu(this, pop1, "DeleteAllItems1", &TMWform::DeleteAllItems1Click);
    OnMenu(this, POP2, "Delete1", &TMWform::Delete1Click);
    OnMenu(this, POP2, "DeleteAll1", &TMWform::DeleteAll1Click);
    // The digits in entry names don't follow the menus: SortItems4 belongs to POP2, SortItems2 to
    // Pop4LB2. Match an entry by its menu, not by its number.
    OnMenu(this, POP2, "SortItems4", &TMWform::SortItems4Click);
    OnMenu(this, POP3LB1, "SELECTION1", &TMWform::SELECTION1Click);
    OnMenu(this, POP3LB1, "DeleteAllItems2", &TMWform::DeleteAllItems2Click);
    OnMenu(this, POP3LB1, "SortItems3", &TMWform::SortItems3Click);
    OnMenu(this, Pop4LB2, "DeleteSelection2", &TMWform::DeleteSelection2Click);
    OnMenu(this, Pop4LB2, "DeleteAllItems3", &TMWform::DeleteAllItems3Click);
    OnMenu(this, Pop4LB2, "SortItems2", &TMWform::SortItems2Click);
    OnMenu(this, pop5lb3, "DeleteSelection3", &TMWform::DeleteSelection3Click);
    OnMenu(this, pop5lb3, "DeleteAllItems4", &TMWform::DeleteAllItems4Click);
    OnMenu(this, pop5lb3, "SortItems5", &TMWform::SortItems5Click);
    OnMenu(this, pop6lb4, "DeleteSelection4", &TMWform::DeleteSelection4Click);
    OnMenu(this, pop6lb4, "DeleteAllItems5", &TMWform::DeleteAllItems5Click);
    OnMenu(this, pop6lb4, "SortItems6", &TMWform::SortItems6Click);
    OnMenu(this, pop7lb5, "DeleteSelection5", &TMWform::DeleteSelection5Click);
    OnMenu(this, pop7lb5, "DeleteAllItems6", &TMWform::DeleteAllItems6Click);
    OnMenu(this, pop7lb5, "SortItems7", &TMWform::SortItems7Click);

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

    // Reads the radio buttons and their handlers from ItemLists(), so that table must be filled
    // before this runs.
    wireSearchEdit();
    wireLogTools();
}
