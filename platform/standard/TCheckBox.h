#pragma once
// The check box of the window. OnClick runs whenever the ticked state
// changes, by the user or by code, with the new state in place; setting the
// state it already has runs nothing.
#include "platform/services/Accelerators.h"
#include "platform/core/TColor.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox, public platform::IAcceleratorTarget {
    Q_OBJECT
    // The caption; "&" marks the accelerator letter. Set it through Caption
    // (not setText), which keeps Qt's own mnemonic shortcut off.
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool LeftText READ LeftText WRITE SetLeftText)

public:
    explicit TCheckBox(QWidget* parent = nullptr);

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

private:
    TColor fontColor_ = platform::clWindowText;
    bool leftText_ = false;
};
