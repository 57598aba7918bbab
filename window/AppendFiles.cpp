// Appending a text file to the lists ticked on the INCLUDE page, and the
// recently appended files on the CONFIGURE page: every confirmed name is
// recorded there with date and time, newest first; a click copies its path.
#include "window/KALDENS.h"

#include "platform/Application.h"
#include "platform/TOpenDialog.h"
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

// Unticks the seven target boxes; each that changes runs its handler.
void TMWform::untickAppendTargets() {
    for (TCheckBox* box : {Showcheck, inccheck, List1check, List2check, List3check, List4check, List5check})
        box->setChecked(false);
}

void TMWform::openmeCanClose(QObject*, bool& /*CanClose: the dialog always closes*/) {
    const QString name = openme->FileName();
    if (data::IsRegularFile(name)) {
        const std::pair<TCheckBox*, TListBox*> targets[] = {
            {List1check, LB1}, {List2check, LB2}, {List3check, LB3},       {List4check, LB4},
            {List5check, LB5}, {inccheck, Listinclude}, {Showcheck, Listshow},
        };
        for (const auto& [box, list] : targets) {
            if (!box->isChecked())
                continue;
            // Read anew for every target. A failure ends the append here:
            // the targets filled so far keep their lines, nothing is
            // unticked and no entry is recorded.
            const QStringList lines = data::ReadAppendedFile(name);
            // At the end, also in SHOW; at the sorted place in a sorted list.
            for (const QString& line : lines)
                list->Add(line);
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
    using wiring::On;
    using wiring::OnMenu;
    On(this, FOPEN, &TColorButton::OnClick, &TMWform::FOPENClick);
    On(this, openme, &TOpenDialog::OnCanClose, &TMWform::openmeCanClose);
    On(this, openme, &TOpenDialog::OnClose, &TMWform::openmeClose);
    On(this, LISTFILES, &TListBox::OnClick, &TMWform::LISTFILESClick);
    On(this, LISTFILES, &TListBox::OnKeyDown, &TMWform::LISTFILESKeyDown);
    OnMenu(this, POPFILES, "DeleteSelection6", &TMWform::DeleteSelection6Click);
    OnMenu(this, POPFILES, "DeleteAllItems7", &TMWform::DeleteAllItems7Click);
}
