#pragma once
// The radio button of the window. Turning one on turns off the others with
// the same parent (not those in nested containers) without running their
// handlers; OnClick runs only for the one turned on, and only if it was off.
// setChecked(false) turns a radio button off, leaving none of its group on.
#include "platform/standard/CaptionedButton.h"

#include <QRadioButton>

class TRadioButton : public TCaptionedButton<QRadioButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool LeftText READ LeftText WRITE SetLeftText)

public:
    explicit TRadioButton(QWidget* parent = nullptr);

    bool AnswerAccelerator(QChar k) override;

signals:
    void OnClick();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The radio buttons with the same parent, this one included, in child order.
    QList<TRadioButton*> Siblings() const;
};
