/*
 * Moves a widget with the pointer by watching mouse events for the whole application.
 * MoveByCaption() creates a CaptionMove that filters events at qApp until the move ends. Its start
 * point is the position last given to NoteMessagePos(), or the cursor's current one if none was
 * given.
 */
#include "platform/services/WindowMove.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

std::optional<QPoint>& messagePosRef() {
    static std::optional<QPoint> pos;
    return pos;
}

class CaptionMove;
CaptionMove* activeMove = nullptr; // one move at a time

// Follows the mouse for one move; deletes itself when the buttons are up or
// the control is hidden or gone.
class CaptionMove : public QObject {
public:
    CaptionMove(QWidget* w, QPoint startGlobal) : w_(w), startPos_(w->pos()), startGlobal_(startGlobal) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!w_ || !w_->isVisible()) {
            finish();
            return false;
        }
        switch (e->type()) {
        case QEvent::MouseMove: follow(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()); break;
        case QEvent::MouseButtonRelease:
            follow(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                finish();
            break;
        default: break;
        }
        // The event is only observed; its receiver still gets it.
        return false;
    }

private:
    void follow(QPoint global) {
        // Measured from the start, not the last step, so seeing one event twice adds no drift: a
        // control at x 10 pressed at 100 goes to 40 when the pointer reaches 130.
        QPoint to = startPos_ + (global - startGlobal_);
        if (QWidget* parent = w_->parentWidget()) {
            // The inner max keeps the upper bound from going below 0, which std::clamp requires; a
            // control wider than its parent stays at 0.
            to.setX(std::clamp(to.x(), 0, std::max(0, parent->width() - w_->width())));
            to.setY(std::clamp(to.y(), 0, std::max(0, parent->height() - w_->height())));
        }
        if (to != w_->pos())
            w_->move(to);
    }
    void finish() {
        if (activeMove != this)
            return;
        activeMove = nullptr;
        qApp->removeEventFilter(this);
        // Deletion waits for the event loop because eventFilter() is still running on this object.
        deleteLater();
    }

    QPointer<QWidget> w_;
    QPoint startPos_;
    QPoint startGlobal_;
};

} // namespace

void ReleaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MoveByCaption(QWidget* w) {
    if (!w || !w->isVisible() || !qApp)
        return;
    // A second press while moving starts nothing new.
    if (activeMove)
        return;
    activeMove = new CaptionMove(w, MessagePos());
}

QPoint MessagePos() { return messagePosRef().value_or(QCursor::pos()); }

void NoteMessagePos(QPoint globalPos) { messagePosRef() = globalPos; }

} // namespace platform
