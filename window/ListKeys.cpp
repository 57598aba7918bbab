// The item lists' keys (Delete, Ctrl+I) and their pop-up menus: deleting the
// selected items, deleting all after a question, sorting.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/dialogs/Dialogs.h"

namespace {
constexpr int VK_DELETE = 46;
constexpr int VK_I = 73;
} // namespace

void TMWform::DeleteSelectedItems(TListBox* list) {
    // From the last index down, so the indices still to test stay valid.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (list->Selected(i))
            list->Delete(i);
}

void TMWform::deleteAllItems(TListBox* list) {
    if (platform::AskYesCancel(QStringLiteral("DELETE ALL ITEMS-ARE YOU SURE ?")) == platform::mrYes)
        list->Clear();
}

void TMWform::sortItems(TListBox* list) {
    // Off first, so that every sort sorts the whole list anew, also after
    // items were dragged out of order.
    list->SetSorted(false);
    list->SetSorted(true);
}

// The key is never consumed: the list's own key handling runs afterwards.
void TMWform::listKeyDown(TListBox* list, int key, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == VK_DELETE) {
        // With any modifiers, and with the sound even when nothing went.
        DeleteSelectedItems(list);
        PlayConfirmation();
    } else if (key == VK_I && held == Qt::ControlModifier) {
        // The focus stays on the list.
        PlayConfirmation();
        new9->setVisible(true);
        fix->SetText(STAT->Caption());
    }
}

void TMWform::ListshowKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(Listshow, Key, Shift); }
void TMWform::ListincludeKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) {
    listKeyDown(Listinclude, Key, Shift);
}
void TMWform::LB1KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(LB1, Key, Shift); }
void TMWform::LB2KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(LB2, Key, Shift); }
void TMWform::LB3KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(LB3, Key, Shift); }
void TMWform::LB4KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(LB4, Key, Shift); }
void TMWform::LB5KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) { listKeyDown(LB5, Key, Shift); }

void TMWform::DeleteSelection1Click(QObject*) { DeleteSelectedItems(Listshow); }
void TMWform::DeleteAllItems1Click(QObject*) { deleteAllItems(Listshow); }
void TMWform::Delete1Click(QObject*) { DeleteSelectedItems(Listinclude); }
void TMWform::DeleteAll1Click(QObject*) { deleteAllItems(Listinclude); }
void TMWform::SortItems4Click(QObject*) { sortItems(Listinclude); }
void TMWform::SELECTION1Click(QObject*) { DeleteSelectedItems(LB1); }
void TMWform::DeleteAllItems2Click(QObject*) { deleteAllItems(LB1); }
void TMWform::SortItems3Click(QObject*) { sortItems(LB1); }
void TMWform::DeleteSelection2Click(QObject*) { DeleteSelectedItems(LB2); }
void TMWform::DeleteAllItems3Click(QObject*) { deleteAllItems(LB2); }
void TMWform::SortItems2Click(QObject*) { sortItems(LB2); }
void TMWform::DeleteSelection3Click(QObject*) { DeleteSelectedItems(LB3); }
void TMWform::DeleteAllItems4Click(QObject*) { deleteAllItems(LB3); }
void TMWform::SortItems5Click(QObject*) { sortItems(LB3); }
void TMWform::DeleteSelection4Click(QObject*) { DeleteSelectedItems(LB4); }
void TMWform::DeleteAllItems5Click(QObject*) { deleteAllItems(LB4); }
void TMWform::SortItems6Click(QObject*) { sortItems(LB4); }
void TMWform::DeleteSelection5Click(QObject*) { DeleteSelectedItems(LB5); }
void TMWform::DeleteAllItems6Click(QObject*) { deleteAllItems(LB5); }
void TMWform::SortItems7Click(QObject*) { sortItems(LB5); }

void TMWform::wireListKeys() {
    for (const ItemList& l : lists_) {
        wiring::On(this, l.list, &TListBox::OnKeyDown, l.keyDown);
        for (const MenuEntry& e : {l.deleteSelection, l.deleteAll, l.sort})
            if (e.name)
                wiring::OnMenu(this, this->*l.menu, e.name, e.handler);
    }
}
