// Reordering by dragging: the focus item is taken out and put back where the
// button is released. The list itself arms and runs the drag.
#include "window/KALDENS.h"

#include "window/Wiring.h"

void TMWform::dropOnList(TListBox* list, int x, int y) {
    if (list->Count() == 0)
        return;
    const int from = list->ItemIndex();
    const int to = list->ItemAtPos(QPoint(x, y), true); // -1 below the last item
    if (from != to)
        list->Move(from, to);
}

// A drop is welcome anywhere over a list.
void TMWform::ListshowDragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::ListincludeDragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::LB1DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::LB2DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::LB3DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::LB4DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::LB5DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; }
void TMWform::ListshowDragDrop(QObject*, QObject*, int X, int Y) { dropOnList(Listshow, X, Y); }
void TMWform::ListincludeDragDrop(QObject*, QObject*, int X, int Y) { dropOnList(Listinclude, X, Y); }
void TMWform::LB1DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(LB1, X, Y); }
void TMWform::LB2DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(LB2, X, Y); }
void TMWform::LB3DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(LB3, X, Y); }
void TMWform::LB4DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(LB4, X, Y); }
void TMWform::LB5DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(LB5, X, Y); }

void TMWform::wireDragDrop() {
    for (const ItemList& l : lists_) {
        wiring::On(this, l.list, &TListBox::OnDragOver, l.dragOver);
        wiring::On(this, l.list, &TListBox::OnDragDrop, l.dragDrop);
    }
}
