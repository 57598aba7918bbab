#pragma once
// A filled shape with a caption: the cover's diamonds and its gradient strip.
// The caption is drawn centred, turned by CaptionAngle degrees
// (counter-clockwise), in the widget's font and FontColor. While the control
// is said to be moving (the cover's fly-in) its picture is kept, so that a
// step only copies it; at rest every paint draws it afresh (the very same
// pixels) and keeps nothing.
#include "platform/core/TColor.h"

#include <QImage>
#include <QString>
#include <QTransform>
#include <QWidget>

class TLMDShapeControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Shape READ Shape WRITE SetShape)
    Q_PROPERTY(int BrushColor READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(int BrushBackColor READ BrushBackColor WRITE SetBrushBackColor)
    Q_PROPERTY(bool GradientEllipse READ GradientEllipse WRITE SetGradientEllipse)
    Q_PROPERTY(int GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int CaptionAngle READ CaptionAngle WRITE SetCaptionAngle)
    Q_PROPERTY(bool ShadowVisible READ ShadowVisible WRITE SetShadowVisible)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)

public:
    enum { stRectangle = 0, stDiamond = 1 };

    explicit TLMDShapeControl(QWidget* parent = nullptr);

    int Shape() const { return shape_; }
    void SetShape(int s);
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c);
    // Shows where the elliptic gradient does not reach (the corners).
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor c);
    bool GradientEllipse() const { return gradientEllipse_; }
    void SetGradientEllipse(bool on);
    TColor GradientEndColor() const { return gradientEndColor_; }
    void SetGradientEndColor(TColor c);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    int CaptionAngle() const { return captionAngle_; }
    void SetCaptionAngle(int degrees);
    bool ShadowVisible() const { return shadowVisible_; }
    void SetShadowVisible(bool on);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor c);

    // At rest unless told otherwise. Coming to rest lets the picture go.
    bool Moving() const { return moving_; }
    void SetMoving(bool on);
    // Whether a picture is kept now.
    bool HoldsPicture() const { return !picture_.isNull(); }

    // The turn by whole degrees (counter-clockwise on the screen) that
    // QTransform::rotate(-degrees) gives, to the last bit, but taken from a
    // table: the maths library's sine stays out of the process (its code and
    // tables, about 180 kB, would stay resident for this alone).
    static QTransform CaptionTurn(int degrees);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void changed();
    void render();

    int shape_ = stRectangle;
    TColor brushColor_ = platform::clWhite;
    TColor brushBackColor_ = platform::clWhite;
    bool gradientEllipse_ = false;
    TColor gradientEndColor_ = platform::clBlack;
    QString caption_;
    TColor fontColor_ = platform::clBlack;
    int captionAngle_ = 0;
    bool shadowVisible_ = false;
    TColor shadowColor_ = platform::clGray;
    bool moving_ = false;
    QImage picture_; // at the control's size, on pages of its own
};
