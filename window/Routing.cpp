// A click on an item passes it along the board: into the status label and
// the item editor, onto the clipboard while COPY is ticked, and to every list
// (and the log) whose box is ticked on the clicked list's page.
#include "window/KALDENS.h"

#include "platform/core/DateFormat.h"
#include "window/data/LogLine.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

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
    auto route = [&](TCheckBox* box, auto&& copy) {
        if (box->isChecked()) {
            copy();
            clickArmed_[listPage] = false;
        }
    };
    auto toInclude = [&] {
        Listinclude->Add(item);
        Listinclude->SetTopIndex(Listinclude->Count() - 1);
    };

    std::vector<TCheckBox*> boxes;
    switch (listPage) {
    case 0:
        route(SHOWCBLOG, [&] { AppendLogLine(item); });
        boxes = {SHOWCBLOG};
        break;
    case 1:
        route(Showcheck, [&] { AddFirst(Listshow, item); });
        route(List1check, [&] { LB1->Add(item); });
        route(List2check, [&] { LB2->Add(item); });
        route(List3check, [&] { LB3->Add(item); });
        route(List4check, [&] { LB4->Add(item); });
        route(List5check, [&] { LB5->Add(item); });
        route(inclog, [&] { AppendLogLine(item); });
        boxes = {Showcheck, List1check, List2check, List3check, List4check, List5check, inclog};
        break;
    default: {
        TCheckBox* const targets[5][3] = {{LB1SHOW, LB1INCLUDE, LB1LOG},
                                          {LB2SHOW, LB2INCLUDE, LB2LOG},
                                          {LB3SHOW, LB3INCLUDE, LB3LOG},
                                          {LB4SHOW, LB4INCLUDE, LB4LOG},
                                          {LB5SHOW, LB5INCLUDE, LB5LOG}};
        TCheckBox* const* t = targets[listPage - 2];
        route(t[0], [&] { AddFirst(Listshow, item); });
        route(t[1], toInclude);
        route(t[2], [&] { AppendLogLine(item); });
        boxes = {t[0], t[1], t[2]};
        break;
    }
    }

    // Unticking a ticked box runs its click handling at once.
    for (TCheckBox* box : boxes)
        box->setChecked(false);
}

void TMWform::AppendLogLine(const QString& item) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = data::LogLine(now.date(), now.time(), item, Dates);
    // The text grows at its end only; a log of any length is never rebuilt.
    MEMOLOG->AppendText(MEMOLOG->EndsWithLineBreak() || MEMOLOG->GetTextLen() == 0
                            ? line + QStringLiteral("\r\n")
                            : QStringLiteral("\r\n") + line);
    MEMOLOG->ScrollCaretIntoView();
}
