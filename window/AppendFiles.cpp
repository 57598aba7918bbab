// Appending a text file to the lists ticked on the INCLUDE page, and the
// recently appended files on the CONFIGURE page: every confirmed name is
// recorded there with date and time, newest first; a click copies its path.
#include "window/KALDENS.h"

#include "platform/dialogs/TOpenDialog.h"
#include "platform/services/Application.h"
#include "window/Wiring.h"
#include "window/data/AppendFile.h"
#include "window/data/LogLine.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

namespace {
constexpr int VK_DELETE = 46;
} // namespace

void TMWform::FOPENClick(QObject*) {
    PlayCamera();
    openme->SetInitialDir(platform::ProgramFolder());
    // The work is done in the dialog's events; its result tells nothing more.
    openme->Execute();
}

// The box on the INCLUDE page that makes a list a target of the append:
// INCLUDE's own box, or the one that also routes to the list.
TCheckBox* TMWform::appendBox(const ItemList& l) const { return l.targetBox ? l.targetBox : inccheck; }

// Unticks the seven target boxes, SHOW first; each that changes runs its
// handler.
void TMWform::untickAppendTargets() {
    for (const ItemList& l : ItemLists())
        appendBox(l)->setChecked(false);
}

void TMWform::openmeCanClose(QObject*, bool& /*CanClose: the dialog always closes*/) {
    const QString name = openme->FileName();
    if (data::IsRegularFile(name)) {
        // LIST_1 to LIST_5, then INCLUDE, then SHOW.
        for (const std::size_t page : {2u, 3u, 4u, 5u, 6u, 1u, 0u}) {
            const ItemList& target = ItemLists()[page];
            if (!appendBox(target)->isChecked())
                continue;
            // Read anew for every target. A failure ends the append here:
            // the targets filled so far keep their lines, nothing is
            // unticked and no entry is recorded.
            const QStringList lines = data::ReadAppendedFile(name);
            // At the end, also in SHOW; at the sorted place in a sorted list.
            for (const QString& line : lines)
                target.list->Add(line);
        }
        PlayConfirmation();
    }
    untickAppendTargets();

    // Recorded for every confirmed name, a file or not: first line, focus
    // item, not selected; the others keep their order and selection.
    const QDateTime now = QDateTime::currentDateTime();
    LISTFILES->Insert(0, data::RecentFileEntry(name, now.date(), now.time(), Dates));
    LISTFILES->SetItemIndex(0);
}

void TMWform::openmeClose(QObject*) {
    // After a cancel this clears the targets; after a confirmation they are
    // unticked already.
    untickAppendTargets();
}

void TMWform::LISTFILESClick(QObject*) {
    if (LISTFILES->ItemIndex() < 0)
        return;
    STAT->SetCaption(LISTFILES->Item(LISTFILES->ItemIndex()));
    // The path without the date and time recorded behind it.
    hiding->SetText(data::RecentFilePath(STAT->Caption(), Dates));
    hiding->selectAll();
    if (COP->isChecked()) {
        // An empty text copies nothing: the clipboard keeps what it holds.
        if (hiding->hasSelectedText())
            QGuiApplication::clipboard()->setText(hiding->selectedText());
        PlayConfirmation();
    }
}

void TMWform::DeleteSelection6Click(QObject*) { DeleteSelectedItems(LISTFILES); }
void TMWform::DeleteAllItems7Click(QObject*) { deleteAllItems(LISTFILES); }

void TMWform::LISTFILESKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    // The focus item only, whatever is selected and whatever is held.
    if (Key == VK_DELETE && LISTFILES->ItemIndex() >= 0)
        LISTFILES->Delete(LISTFILES->ItemIndex());
}

void TMWform::wireAppendFiles() {
    using namespace wiring;
    On(this, FOPEN, &TColorButton::OnClick, &TMWform::FOPENClick);
    On(this, openme, &TOpenDialog::OnCanClose, &TMWform::openmeCanClose);
    On(this, openme, &TOpenDialog::OnClose, &TMWform::openmeClose);
    On(this, LISTFILES, &TListBox::OnClick, &TMWform::LISTFILESClick);
    On(this, LISTFILES, &TListBox::OnKeyDown, &TMWform::LISTFILESKeyDown);
    OnMenu(this, POPFILES, "DeleteSelection6", &TMWform::DeleteSelection6Click);
    OnMenu(this, POPFILES, "DeleteAllItems7", &TMWform::DeleteAllItems7Click);
}
