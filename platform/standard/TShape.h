/*
 * Declares a small widget that holds two colours, repaints when either is set, and signals mouse
 * releases.
 */
#pragma once
// A rectangle filled with the brush colour and outlined by the pen.
#include "platform/core/TColor.h"

#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BrushColor READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(int PenColor READ PenColor WRITE SetPenColor)

public:
    explicit TShape(QWidget* parent = nullptr);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor c);

signals:
    // The position is relative to the widget and can be negative or beyond its size when the
    // button is let go outside.
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TColor brushColor_ = platform::clWhite;
    TColor penColor_ = platform::clBlack;
};
