#pragma once
// Spin edit: a one-line field holding an integer, with up and down buttons.
//
//   Value      the integer the text holds (an optional sign and digits); the
//              minimum when the text is no integer (empty, a lone sign, a
//              decimal separator, out of the integer range).
//   OnChange   every change of the text: each key typed, a paste, a step, a
//              value set by code. Typing may give a value outside the bounds.
//   SetValue   clamps to the bounds and sets the text; nothing runs when the
//              text stays the same.
//   Leaving    when the focus moves to another control, an integer outside
//              the bounds is replaced by the nearer bound (a text that is no
//              integer stays as it is).
//   Stepping   the buttons and the up and down arrows step Value by 1,
//              clamped to the bounds; the mouse wheel does nothing.
//   Keys       digits, "+", "-", the locale's decimal separator, Backspace and
//              the other control characters (copy, paste, undo...) and keys
//              that type nothing edit the text; Enter and every other typed
//              character are refused with the system beep.
#include "platform/core/TColor.h"

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int v);
    int MinValue() const { return min_; }
    void SetMinValue(int v) { min_ = v; }
    int MaxValue() const { return max_; }
    void SetMaxValue(int v) { max_ = v; }
    QString Text() const;
    void SetText(const QString& t);
    TColor Color() const { return color_; }
    void SetColor(TColor c);

    void stepBy(int steps) override;

signals:
    void OnChange();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int clamp(qint64 v) const;
    TColor color_ = platform::clWindow;
    int min_ = 0;
    int max_ = 100;
};
