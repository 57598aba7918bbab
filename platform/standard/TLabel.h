#pragma once
// Text label. A lone carriage return in the caption breaks the line, and
// setting the caption it already shows does nothing.
#include "platform/core/TColor.h"

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

signals:
    void OnDblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void applyColors();
    QString caption_;
    TColor fontColor_ = platform::clWindowText;
    TColor color_ = platform::clBtnFace;
    bool transparent_ = true;
};
