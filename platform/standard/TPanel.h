#pragma once
// The platform's plain panel: an outer bevel, a border, an inner bevel, a
// flat fill and a one-line caption, the bevels in the system's colours.
// Child widgets are placed on it by absolute geometry.
#include "platform/core/TColor.h"

#include <QString>
#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)

public:
    // Bevel cuts.
    enum { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };
    // Caption alignments.
    enum { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

    explicit TPanel(QWidget* parent = nullptr);

    int BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(int v);
    int BevelInner() const { return bevelInner_; }
    void SetBevelInner(int v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int v);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& v);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor v);

    QSize sizeHint() const override { return QSize(185, 41); }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

    // The bevels' colours: the shadow below and right of a raised cut.
    TColor bevelShadowColor_ = platform::clBtnShadow;
    TColor bevelHighlightColor_ = platform::clBtnHighlight;

private:
    void PickBevelColors(int cut, TColor& top, TColor& bottom) const;

    int bevelOuter_ = bvRaised;
    int bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TColor color_ = platform::clBtnFace;
    int alignment_ = taCenter;
    QString caption_;
    TColor fontColor_ = platform::clWindowText;
    bool clicked_ = false;
};
