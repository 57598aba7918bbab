#pragma once
// Moving a control with the mouse, as the window system moves a window that
// is dragged by its caption: ReleaseCapture() and then MoveByCaption(w)
// stand for releasing the mouse capture and sending w the system command
// "move by caption" (SC_MOVE | HTCAPTION).
//
// From the pointer's position at the last mouse event until no mouse button
// is held any more, w follows the pointer, kept whole inside its parent. A
// control that is not shown does not move. Nothing is stored: the control
// stays where it was dropped until something moves it again.
#include <QPoint>

class QWidget;

namespace platform {

// Ends an explicit mouse grab, if there is one.
void ReleaseCapture();

// Starts the move and returns at once; the mouse events that follow move w.
void MoveByCaption(QWidget* w);

// The pointer's global position at the last mouse event the application
// took (press, move, release or double click).
QPoint MessagePos();
void NoteMessagePos(QPoint globalPos);

} // namespace platform
