// Reordering by dragging: the focus item is taken out and put back where the
// button is released. The list itself arms and runs the drag.
#include "window/KALDENS.h"

void TMWform::dropOnList(TListBox* list, int x, int y) {
    if (list->Count() == 0)
        return;
    const int from = list->ItemIndex();
    const int to = list->ItemAtPos(QPoint(x, y), true);  // -1 below the last item
    if (from != to)
        list->Move(from, to);
}

// A drop is welcome anywhere over a list.
#define CORKWISE_DRAG_PAIR(List)                                                                  \
    void TMWform::List##DragOver(QObject*, QObject*, int, int, int, bool& Accept) { Accept = true; } \
    void TMWform::List##DragDrop(QObject*, QObject*, int X, int Y) { dropOnList(List, X, Y); }

CORKWISE_DRAG_PAIR(Listshow)
CORKWISE_DRAG_PAIR(Listinclude)
CORKWISE_DRAG_PAIR(LB1)
CORKWISE_DRAG_PAIR(LB2)
CORKWISE_DRAG_PAIR(LB3)
CORKWISE_DRAG_PAIR(LB4)
CORKWISE_DRAG_PAIR(LB5)
