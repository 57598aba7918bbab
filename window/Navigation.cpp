// Page changes by tab, the Home button, the clock and the SOUND box.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/core/DateFormat.h"
#include "platform/services/Hints.h"

#include <QDateTime>

int TMWform::PageIndex() const { return Pager->ActivePageIndex(); }

TListBox* TMWform::ListForPage(int page) const {
    return page >= 0 && page < ItemListCount ? lists_[std::size_t(page)].list : nullptr;
}

void TMWform::PagerChange(QObject*) {
    const int p = PageIndex();
    clickArmed_[0] = true;
    PlayCamera();

    if (p <= 6) {
        clickArmed_[std::size_t(p)] = true;
        CAPSHOW->SetCaption(Pager->TabCaption(p));
        PIMP->setVisible(false);
        platform::SetHint(STAT, QStringLiteral("Double Click to Edit"));
        if (p == 1)
            Listinclude->SetTopIndex(Listinclude->Count() - 1);
        return;
    }

    static const char* const captions[] = {"CONFIGURE", "SEARCH/EDIT", "LOG", "HELP"};
    CAPSHOW->SetCaption(QString::fromLatin1(captions[p - 7]));
    PIMP->setVisible(p == 8);
    new9->setVisible(false);
    platform::SetHint(STAT, QString());
    switch (p) {
    case 7: LISTFILES->setFocus(); break;
    case 8: dumdum->setChecked(true); break;
    case 9:
        MEMOLOG->SetSelStart(MEMOLOG->GetTextLen());
        MEMOLOG->ScrollCaretIntoView();
        break;
    default: break;
    }
}

void TMWform::BAKClick(QObject*) {
    if (!Covered())
        PlayConfirmation();
    Pager->SetActivePageIndex(0);
    CAPSHOW->SetCaption(QStringLiteral("SHOW"));
    PIMP->SetCaption(QString());
}

void TMWform::ScheduleClock() {
    // The next tick a moment after the next second begins, so the clock
    // shows each second within a few milliseconds of its start and the
    // program wakes once a second for it.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 intoSecond = ms >= 0 ? ms % 1000 : (ms % 1000 + 1000) % 1000;
    Timer1->start(int(1000 - intoSecond) + ClockLagMs);
}

void TMWform::Timer1Timer(QObject*) {
    // A tick that comes early, in the second already shown, ends here. The
    // panel repaints only when its text changes.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second == clockSecond_)
        return;
    clockSecond_ = second;
    newans->SetCaption(platform::ClockCaption(QDateTime::fromMSecsSinceEpoch(second * 1000), Dates));
}

void TMWform::SOUNDClick(QObject*) {
    // Under the cover the pages take no focus, so it stays where it is.
    Listshow->setFocus();
}

void TMWform::wireNavigation() {
    using namespace wiring;
    OnTimer(this, Timer1, &TMWform::Timer1Timer);
    if (WiringReaches(Timer1))
        connect(Timer1, &QTimer::timeout, this, &TMWform::ScheduleClock); // after the tick
    On(this, Pager, &TPageControl::OnChange, &TMWform::PagerChange);
    On(this, BAK, &TColorButton::OnClick, &TMWform::BAKClick);
    On(this, SOUND, &TCheckBox::OnClick, &TMWform::SOUNDClick);
    On(this, bottshape, &TShape::OnMouseUp,
       [](TMWform* f, QObject* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { f->bottshapeMouseUp(s); });
    On(this, Listshow, &TListBox::OnDblClick, &TMWform::ListshowDblClick);
}
