#pragma once
// Spin edit: a value set by code is clamped to the bounds, and OnChange runs
// when the shown value changes.
#include "platform/core/TColor.h"

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int MinValue READ minimum WRITE setMinimum)
    Q_PROPERTY(int MaxValue READ maximum WRITE setMaximum)
    Q_PROPERTY(int Value READ Value WRITE SetValue)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(qBound(minimum(), v, maximum())); }
    TColor Color() const { return color_; }
    void SetColor(TColor c);

signals:
    void OnChange();

private:
    TColor color_ = platform::clWindow;
};
