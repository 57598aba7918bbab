// The SEARCH/EDIT page. Seven radio buttons copy one list into the search
// list SCHLST; in that copy Find looks for a piece of text (letters a to z in
// either case), a click shows an item in the status label, Copy Selection
// puts the selected item on the clipboard and Sort Items sorts the copy. The
// list editor shows the list itself as lines of text; Save writes them back
// as the list's items and shows the list's page, Escape drops them.
#include "window/KALDENS.h"

#include "platform/core/DateFormat.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/TFindDialog.h"
#include "platform/services/Focus.h"
#include "window/Wiring.h"
#include "window/data/ItemText.h"

#include <QClipboard>
#include <QGuiApplication>

using wiring::On;
using wiring::OnMenu;

namespace {
// The pages of the lists in the order the list editor and Save test their
// radio buttons.
constexpr int SearchOrder[TMWform::ItemListCount] = {0, 2, 3, 4, 5, 6, 1};
} // namespace

const TMWform::ItemList* TMWform::searchListOn() const {
    for (int page : SearchOrder)
        if (ItemLists()[size_t(page)].searchRadio->isChecked())
            return &ItemLists()[size_t(page)];
    return nullptr;
}

QString TMWform::searchName(const ItemList& l) const {
    // A renameable list by the name field's text as it stands, confirmed or
    // not; SHOW and INCLUDE by their fixed names.
    return l.nameEdit ? l.nameEdit->Text() : Pager->TabCaption(l.page);
}

void TMWform::SearchShowClick(QObject*) { LoadSearchList(ItemLists()[0]); }
void TMWform::RadioButton1Click(QObject*) { LoadSearchList(ItemLists()[1]); }
void TMWform::search1Click(QObject*) { LoadSearchList(ItemLists()[2]); }
void TMWform::search2Click(QObject*) { LoadSearchList(ItemLists()[3]); }
void TMWform::search3Click(QObject*) { LoadSearchList(ItemLists()[4]); }
void TMWform::search4Click(QObject*) { LoadSearchList(ItemLists()[5]); }
void TMWform::search5Click(QObject*) { LoadSearchList(ItemLists()[6]); }

void TMWform::LoadSearchList(const ItemList& l) {
    PlayConfirmation();
    // A sorted copy takes the items in sorted order. No item is selected
    // afterwards; a search under way goes on at the same index.
    SCHLST->SetItems(l.list->Rows());
    ITEMSCNT->SetCaption(QString::number(SCHLST->Count()));
    PIMP->SetCaption(searchName(l));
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
        FINDER->SetFindText(needle); // a later opening shows the text so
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
    if (const ItemList* l = searchListOn()) {
        QString text;
        for (const QString& item : l->list->Items())
            text += item + QStringLiteral("\r\n");
        editmemo->SetText(text);
        editorSource_ = l;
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
    editorSource_ = nullptr;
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
    const ItemList* l = editorSource_ ? editorSource_ : searchListOn();
    editorSource_ = nullptr;
    if (l) {
        // An empty last line, after the final line break, is no item. A
        // sorted list sorts the new items.
        l->list->SetItems(editmemo->Lines());
        // Shown by the program: no page-change handling, no sound, PIMP
        // stays, the list is not armed again.
        Pager->SetActivePageIndex(l->page);
        CAPSHOW->SetCaption(Pager->TabCaption(l->page));
        l->list->SetItemIndex(0); // the caret on the first item, none selected
    }
    saving->setEnabled(false);
    if (l)
        LoadSearchList(*l); // what the radio button's click runs, with its sound
    SCHLST->Clear();
}

void TMWform::wireSearchEdit() {
    for (const ItemList& l : ItemLists())
        On(this, l.searchRadio, &TRadioButton::OnClick, l.searchClick);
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
