// A click on an item passes it along the board: into the status label and
// the item editor, onto the clipboard while COPY is ticked, and to every list
// (and the log) whose box is ticked on the clicked list's page.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/core/DateFormat.h"
#include "window/data/LogLine.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <vector>

namespace {
// A copy to the SHOW list becomes its first item and its focus item, not
// selected; the other items move down one place with their selection, and
// the view ends at the top. (Adding it last, making it the focus item and
// moving it to the top comes to the same; inserting it at the top lays out
// a long list once instead of twice.)
void AddFirst(TListBox* list, const QString& item) {
    list->Insert(0, item);
    list->SetItemIndex(0);
}
} // namespace

void TMWform::ListshowClick(QObject*) { routeClick(0); }
void TMWform::ListincludeClick(QObject*) { routeClick(1); }
void TMWform::LB1Click(QObject*) { routeClick(2); }
void TMWform::LB2Click(QObject*) { routeClick(3); }
void TMWform::LB3Click(QObject*) { routeClick(4); }
void TMWform::LB4Click(QObject*) { routeClick(5); }
void TMWform::LB5Click(QObject*) { routeClick(6); }

void TMWform::routeClick(int listPage) {
    TListBox* list = ListForPage(listPage);
    if (list->ItemIndex() < 0)
        return;
    const QString item = list->Item(list->ItemIndex());

    STAT->SetCaption(item);
    fix->SetText(item);
    hiding->SetText(item);
    hiding->selectAll();

    if (COP->isChecked()) {
        // The selection of an empty field copies nothing: the clipboard keeps
        // what it holds.
        if (hiding->hasSelectedText())
            QGuiApplication::clipboard()->setText(hiding->selectedText());
        PlayConfirmation();
    }

    // Each route looks at its own box only; every route that runs disarms
    // the clicked list until its page is chosen again on the tab strip.
    // INCLUDE passes the item to every list whose box is ticked; every list
    // passes it on through the boxes of its own page.
    std::vector<TCheckBox*> boxes;
    auto route = [&](TCheckBox* box, auto&& copy) {
        if (!box)
            return;
        boxes.push_back(box);
        if (box->isChecked()) {
            copy();
            clickArmed_[std::size_t(listPage)] = false;
        }
    };
    auto toInclude = [&] {
        Listinclude->Add(item);
        Listinclude->SetTopIndex(Listinclude->Count() - 1);
    };

    if (listPage == 1) {
        for (const ItemList& l : lists_)
            route(l.targetBox, [&] {
                if (l.list == Listshow)
                    AddFirst(Listshow, item);
                else
                    l.list->Add(item);
            });
    }
    const ItemList& from = lists_[std::size_t(listPage)];
    route(from.toShow, [&] { AddFirst(Listshow, item); });
    route(from.toInclude, toInclude);
    route(from.toLog, [&] { AppendLogLine(item); });

    // Unticking a ticked box runs its click handling at once.
    for (TCheckBox* box : boxes)
        box->setChecked(false);
}

void TMWform::AppendLogLine(const QString& item) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = data::LogLine(now.date(), now.time(), item, Dates);
    MEMOLOG->AppendText(data::LogAddition(line, MEMOLOG->EndsWithLineBreak() || MEMOLOG->GetTextLen() == 0));
    MEMOLOG->ScrollCaretIntoView();
}

void TMWform::wireRouting() {
    // A click reaches its handler only while the list is armed (routing
    // disarms it, a page change by tab arms it again).
    for (const ItemList& l : lists_) {
        const auto click = l.click;
        const int page = l.page;
        wiring::On(this, l.list, &TListBox::OnClick, [click, page](TMWform* f, QObject* s) {
            if (f->ClickArmed(page))
                (f->*click)(s);
        });
    }
}
