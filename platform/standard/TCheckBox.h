#pragma once
// The check box of the window. OnClick runs whenever the ticked state
// changes, by the user or by code, with the new state in place; setting the
// state it already has runs nothing.
#include "platform/standard/CaptionedButton.h"

#include <QCheckBox>

class TCheckBox : public TCaptionedButton<QCheckBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool LeftText READ LeftText WRITE SetLeftText)

public:
    explicit TCheckBox(QWidget* parent = nullptr);

    bool AnswerAccelerator(QChar k) override;

signals:
    void OnClick();
};
