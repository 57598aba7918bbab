/*
 * Draws a two-colour rectangle and reports mouse releases on it with their position.
 */
#include "platform/standard/TShape.h"

#include "platform/services/SystemColors.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetBrushColor(TColor c) {
    brushColor_ = c;
    update();
}

void TShape::SetPenColor(TColor c) {
    penColor_ = c;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::ColorToRGB(penColor_));
    // The inset leaves a one-pixel outline: a 10 by 10 shape gets an 8 by 8 fill.
    p.fillRect(rect().adjusted(1, 1, -1, -1), platform::ColorToRGB(brushColor_));
}

void TShape::mousePressEvent(QMouseEvent* e) {
    // Taking the press makes the release come here.
    e->accept();
}

void TShape::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // Releases after dragging outside are reported too.
    emit OnMouseUp(e->button(), e->modifiers(), at.x(), at.y());
}
