// The SEARCH/EDIT page. Seven radio buttons copy one list into the search
// list SCHLST; in that copy Find looks for a piece of text (letters a to z in
// either case), a click shows an item in the status label, Copy Selection
// puts the selected item on the clipboard and Sort Items sorts the copy. The
// list editor shows the list itself as lines of text; Save writes them back
// as the list's items and shows the list's page, Escape drops them.
#include "window/KALDENS.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/TFindDialog.h"
#include "platform/core/DateFormat.h"
#include "window/Wiring.h"
#include "window/data/ItemText.h"

#include <QClipboard>
#include <QGuiApplication>

using wiring::On;
using wiring::OnMenu;

TMWform::SearchRadio TMWform::searchRadio(int row) const {
    switch (row) {
    case 0: return {searchshow, Listshow, 0, QStringLiteral("SHOW"), QStringLiteral("SHOW")};
    case 1: return {search1, LB1, 2, EP1->Text(), Pager->TabCaption(2)};
    case 2: return {search2, LB2, 3, EP2->Text(), Pager->TabCaption(3)};
    case 3: return {search3, LB3, 4, EP3->Text(), Pager->TabCaption(4)};
    case 4: return {search4, LB4, 5, EP4->Text(), Pager->TabCaption(5)};
    case 5: return {search5, LB5, 6, EP5->Text(), Pager->TabCaption(6)};
    default: return {RadioButton1, Listinclude, 1, QStringLiteral("INCLUDE"), QStringLiteral("INCLUDE")};
    }
}

int TMWform::searchRadioOn() const {
    for (int row = 0; row < SearchRadioCount; ++row)
        if (searchRadio(row).radio->isChecked())
            return row;
    return -1;
}

void TMWform::SearchShowClick(QObject*) { LoadSearchList(0); }
void TMWform::search1Click(QObject*) { LoadSearchList(1); }
void TMWform::search2Click(QObject*) { LoadSearchList(2); }
void TMWform::search3Click(QObject*) { LoadSearchList(3); }
void TMWform::search4Click(QObject*) { LoadSearchList(4); }
void TMWform::search5Click(QObject*) { LoadSearchList(5); }
void TMWform::RadioButton1Click(QObject*) { LoadSearchList(6); }

void TMWform::LoadSearchList(int row) {
    const SearchRadio r = searchRadio(row);
    PlayConfirmation();
    // A sorted copy takes the items in sorted order. No item is selected
    // afterwards; a search under way goes on at the same index.
    SCHLST->SetItems(r.list->Items());
    ITEMSCNT->SetCaption(QString::number(SCHLST->Count()));
    PIMP->SetCaption(r.name);
}

void TMWform::itemfindClick(QObject*) {
    FindCount = 0;
    PlayCamera();
    FindPos = 0;
    SCHLST->SetItemIndex(-1);
    // ALLFOUND keeps the last search's number until the next Find Next.
    FINDER->Execute();
}

void TMWform::FINDERFind(QObject*) {
    const QString needle = platform::UpperAZ(FINDER->FindText());
    const int count = SCHLST->Count();
    if (FindPos < count)
        FINDER->SetFindText(needle);  // a later opening shows the text so
    while (FindPos < count) {
        const int at = FindPos++;
        if (data::ContainsUpperAZ(SCHLST->Item(at), needle)) {
            // The status label keeps its text: only the user's click shows
            // an item there. The dialog stays open across page changes, so
            // the list may be out of sight: the match still counts, and the
            // focus goes to the list only where it can take it.
            SCHLST->SetItemIndex(at);
            platform::FocusIfPossible(SCHLST);
            ++FindCount;
            ALLFOUND->SetCaption(QString::number(FindCount));
            return;
        }
    }
    // The stored text: the needle once an item was tested, else as typed.
    // FindPos stays at the end, so every further Find Next ends here too.
    platform::ShowMessage(QStringLiteral("   No More Matches for ") + FINDER->FindText());
    FindCount = 0;
    ALLFOUND->SetCaption(QStringLiteral("0"));
}

void TMWform::SCHLSTClick(QObject*) {
    const int i = SCHLST->ItemIndex();
    if (i >= 0)
        STAT->SetCaption(SCHLST->Item(i));
}

void TMWform::CopySelection1Click(QObject*) {
    const int i = SCHLST->ItemIndex();
    if (i < 0)
        return;
    platform::FocusIfPossible(SCHLST);
    edclip->SetText(SCHLST->Item(i));
    edclip->selectAll();
    // An empty item selects nothing, and nothing replaces the clipboard.
    if (COP->isChecked() && edclip->hasSelectedText())
        QGuiApplication::clipboard()->setText(edclip->selectedText());
}

void TMWform::SortItems1Click(QObject*) {
    // The selected index and the top index keep their numbers; the copy
    // stays sorted until the program ends.
    SCHLST->SetSorted(false);
    SCHLST->SetSorted(true);
}

void TMWform::Editor1Click(QObject*) {
    PlayConfirmation();
    edpanel->setVisible(true);
    platform::FocusIfPossible(editmemo);
    itemprint->setEnabled(false);
    itemfind->setEnabled(false);
    // From the list itself, not from the copy, which may be sorted. With no
    // radio button on the memo keeps what it holds.
    const int row = searchRadioOn();
    if (row >= 0) {
        QString text;
        for (const QString& item : searchRadio(row).list->Items())
            text += item + QStringLiteral("\r\n");
        editmemo->SetText(text);
        editorSource_ = row;
    }
    saving->setEnabled(true);
    Panel1->setVisible(true);
}

void TMWform::editmemoKeyPress(QObject*, QChar& Key) {
    // Typed letters only: pasted text enters unchanged.
    Key = QChar(data::UpperAZ(Key.unicode()));
    if (Key.unicode() != 27)
        return;
    // Escape: the lists and the search list stay as they are; the memo keeps
    // its text while hidden.
    PlayConfirmation();
    edpanel->setVisible(false);
    itemprint->setEnabled(true);
    itemfind->setEnabled(true);
    saving->setEnabled(false);
    Panel1->setVisible(false);
    editorSource_ = -1;
}

void TMWform::savingClick(QObject*) {
    PlayConfirmation();
    edpanel->setVisible(false);
    Panel1->setVisible(false);
    itemprint->setEnabled(true);
    itemfind->setEnabled(true);

    // The memo goes back into the list it was filled from. Entering the page
    // by its tab turns every radio button off, and the user's edits must not
    // be dropped for that; a memo no list filled goes to the radio button
    // that is on, if any.
    const int row = editorSource_ >= 0 ? editorSource_ : searchRadioOn();
    editorSource_ = -1;
    if (row >= 0) {
        const SearchRadio r = searchRadio(row);
        // An empty last line, after the final line break, is no item. A
        // sorted list sorts the new items.
        r.list->SetItems(editmemo->Lines());
        // Shown by the program: no page-change handling, no sound, PIMP
        // stays, the list is not armed again.
        Pager->SetActivePageIndex(r.page);
        CAPSHOW->SetCaption(r.caption);
        r.list->SetItemIndex(0);  // the caret on the first item, none selected
    }
    saving->setEnabled(false);
    if (row >= 0)
        LoadSearchList(row);  // what the radio button's click runs, with its sound
    SCHLST->Clear();
}

void TMWform::wireSearchEdit() {
    On(this, searchshow, &TRadioButton::OnClick, &TMWform::SearchShowClick);
    On(this, search1, &TRadioButton::OnClick, &TMWform::search1Click);
    On(this, search2, &TRadioButton::OnClick, &TMWform::search2Click);
    On(this, search3, &TRadioButton::OnClick, &TMWform::search3Click);
    On(this, search4, &TRadioButton::OnClick, &TMWform::search4Click);
    On(this, search5, &TRadioButton::OnClick, &TMWform::search5Click);
    On(this, RadioButton1, &TRadioButton::OnClick, &TMWform::RadioButton1Click);
    On(this, itemfind, &TColorButton::OnClick, &TMWform::itemfindClick);
    On(this, FINDER, &TFindDialog::OnFind, &TMWform::FINDERFind);
    On(this, SCHLST, &TListBox::OnClick, &TMWform::SCHLSTClick);
    OnMenu(this, PopSEARCH, "CopySelection1", &TMWform::CopySelection1Click);
    OnMenu(this, PopSEARCH, "SortItems1", &TMWform::SortItems1Click);
    OnMenu(this, PopSEARCH, "Editor1", &TMWform::Editor1Click);
    On(this, editmemo, &TMemo::OnKeyPress, &TMWform::editmemoKeyPress);
    On(this, saving, &TColorButton::OnClick, &TMWform::savingClick);
    On(this, itemprint, &TColorButton::OnClick, &TMWform::itemprintClick);
}
