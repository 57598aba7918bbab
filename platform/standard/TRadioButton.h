#pragma once
// The radio button of the window. Turning one on turns off the others with
// the same parent (not those in nested containers) without running their
// handlers; OnClick runs only for the one turned on, and only if it was off.
// setChecked(false) turns a radio button off, leaving none of its group on.
#include "platform/services/Accelerators.h"
#include "platform/core/TColor.h"

#include <QRadioButton>

class TRadioButton : public QRadioButton, public platform::IAcceleratorTarget {
    Q_OBJECT
    // The caption; "&" marks the accelerator letter. Set it through Caption
    // (not setText), which keeps Qt's own mnemonic shortcut off.
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool LeftText READ LeftText WRITE SetLeftText)

public:
    explicit TRadioButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& v);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor v);
    bool LeftText() const { return leftText_; }
    void SetLeftText(bool v);

    bool AnswerAccelerator(QChar k) override;

signals:
    void OnClick();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The radio buttons with the same parent, this one included, in child order.
    QList<TRadioButton*> Siblings() const;

    TColor fontColor_ = platform::clWindowText;
    bool leftText_ = false;
};
