// The cover over the pages, the password that lifts it, the fly-in of the
// three diamonds and the Caps Lock hints.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/services/Accelerators.h"
#include "platform/services/Hints.h"
#include "platform/services/Keyboard.h"

#include <QTimer>

bool TMWform::Covered() const { return !secure->isHidden(); }

// While covered the pages take no input at all. The cover lies over them,
// so the mouse cannot reach them; with the page control disabled none of its
// controls takes the focus, a key or one of Qt's own shortcuts (the tab
// strip's Ctrl+Tab, say); and the window's accelerators pass the pages over,
// whether a page is shown or not. Creation covers the board through here
// before the window takes any input.
void TMWform::coverPages(bool covered) {
    Pager->setEnabled(!covered);
    platform::SetAcceleratorsShut(Pager, covered);
    if (!covered)
        return;
    secure->raise();
    // The diamonds fly in over the picture, but under the password field,
    // Enter and the marquee, which stay whole and clickable.
    for (QWidget* diamond : {static_cast<QWidget*>(LMSHAPE), static_cast<QWidget*>(LM2), static_cast<QWidget*>(LM3)})
        diamond->stackUnder(prompt);
}

void TMWform::permitClick(QObject*) {
    // Letter case counts; an empty password matches only an empty field.
    // A wrong one changes nothing at all: no message, no sound, and the typed
    // text stays.
    if (prompt->Text() != passhold->Text())
        return;
    // The pages come back as they were left: the same page, the item editor
    // open or closed.
    coverPages(false);
    secure->setVisible(false);
    fix->setEnabled(true);
    STAT->setEnabled(true);
    MWpanel->setEnabled(true);
    Timer3->stop();
    // The password field that had the focus is gone with the cover.
    focusAfterUncover()->setFocus();
}

// Where the user goes on after Enter: the list of the page shown, else the
// page's first control that takes the focus, else the tab strip (from any of
// them the keys and Ctrl+Tab work at once).
QWidget* TMWform::focusAfterUncover() const {
    QWidget* page = Pager->currentWidget();
    for (TListBox* list : {ListForPage(PageIndex()), LISTFILES, SCHLST}) {
        if (list && page->isAncestorOf(list) && list->isVisible() && !(list == SCHLST && edpanel->isVisible()))
            return list;
    }
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return Pager->tabBar();
}

void TMWform::concealClick(QObject*) {
    // The hint, the reminder and the two boxes as they are now, saved or not.
    SCROLZ->SetLine(0, mark->isChecked() ? HINTING->Text() : QStringLiteral("CORKWISE"));
    SCROLZ->SetLine(2, nowthen->isChecked() ? JOTTER->Text() : QStringLiteral("MARQUEE"));
    coverPages(true);
    secure->setVisible(true);
    prompt->SetText(QString());
    fix->setEnabled(false);
    fix->SetText(QString());
    STAT->setEnabled(false);
    STAT->SetCaption(QString());
    MWpanel->setEnabled(false);
    prompt->setFocus();

    // The diamonds fly in again from their start positions, also when they
    // are still on their way.
    LMSHAPE->move(-56, LMSHAPE->y());
    Timer2->start();
    LM3->move(LM3->x(), 456);
    LM2->move(OuterWidth() + LM2->width(), LM2->y());
    markDiamondsMoving();
    rtimer->start();
}

// While they fly, the diamonds keep their pictures, so that a step only
// copies them; each lets its picture go as it comes to rest.
void TMWform::markDiamondsMoving() {
    for (TLMDShapeControl* diamond : {LMSHAPE, LM2, LM3})
        diamond->SetMoving(true);
}

void TMWform::Timer2Timer(QObject*) {
    LMSHAPE->move(LMSHAPE->x() + 25, LMSHAPE->y());
    if (LMSHAPE->x() > PIC->x()) {
        Timer2->stop();
        LMSHAPE->SetMoving(false);
    }
}

void TMWform::rtimerTimer(QObject*) {
    LM3->move(LM3->x(), LM3->y() - 10);
    LM2->move(LM2->x() - 25, LM2->y());
    if (LM2->x() < PIC->x() + 50) {
        rtimer->stop();
        LM2->SetMoving(false);
        LM3->SetMoving(false);
    }
}

void TMWform::promptMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    platform::SetHint(prompt, platform::CapsLockOn() ? QStringLiteral(" Caps Lock is On")
                                                     : QStringLiteral(" Caps Lock is Off"));
}

void TMWform::passholdMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    platform::SetHint(passhold, platform::CapsLockOn() ? QStringLiteral("Set Password here  Caps Lock is On")
                                                       : QStringLiteral("Set Password here  Caps Lock is Off"));
}

void TMWform::wireCover() {
    using namespace wiring;
    OnTimer(this, Timer2, &TMWform::Timer2Timer);
    OnTimer(this, rtimer, &TMWform::rtimerTimer);
    On(this, permit, &TColorButton::OnClick, &TMWform::permitClick);
    On(this, conceal, &TColorButton::OnClick, &TMWform::concealClick);
    On(this, prompt, &TEdit::OnMouseMove, &TMWform::promptMouseMove);
    On(this, passhold, &TEdit::OnMouseMove, &TMWform::passholdMouseMove);
}
