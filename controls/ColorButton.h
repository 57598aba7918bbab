#pragma once
// The push button of the window: painted entirely in a colour of its own
// with a bevel whose shades are derived from that colour, a caption in one
// of nine positions, an optional picture, an optional two-state mode and an
// accelerator letter taken from the caption.
#include "platform/core/TColor.h"
#include "platform/services/Accelerators.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TColorButton : public QWidget, public platform::IAcceleratorTarget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int BevelStyle READ BevelStyle WRITE SetBevelStyle)
    Q_PROPERTY(int BevelSize READ BevelSize WRITE SetBevelSize)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)
    Q_PROPERTY(int FontStyle READ FontStyle WRITE SetFontStyle)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)

public:
    // Caption positions: row = value / 3 (top, middle, bottom), column =
    // value % 3 (left, centre, right).
    enum {
        alTopLeft,
        alTopCenter,
        alTopRight,
        alMiddleLeft,
        alMiddleCenter,
        alMiddleRight,
        alBottomLeft,
        alBottomCenter,
        alBottomRight
    };
    // Bevel looks of the button when it is up.
    enum { bbLowered = 0, bbNone = 1, bbRaised = 2 };
    // Caption effects.
    enum { fnNormal = 0, fnRaised = 1, fnLowered = 2 };
    // Members of Style, member n at bit n.
    enum {
        bsAutoSize = 1 << 0,
        bsCenter = 1 << 1,
        bsStretch = 1 << 2,
        bsShowFocus = 1 << 3,
        bsSpeedKey = 1 << 4,
        bsMultiState = 1 << 5,
        bsMultiLine = 1 << 6
    };
    static constexpr int DefaultStyle = bsCenter | bsShowFocus | bsSpeedKey | bsMultiLine; // 90
    // Drawn states.
    enum TColorButtonState { cbUp = 0, cbDown = 1, cbDisabled = 2 };

    explicit TColorButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int v);
    int BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(int v);
    int BevelSize() const { return bevelSize_; }
    void SetBevelSize(int v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Spacing() const { return spacing_; }
    void SetSpacing(int v);
    int Style() const { return style_; }
    void SetStyle(int v);
    int FontStyle() const { return fontStyle_; }
    void SetFontStyle(int v);
    bool Value() const { return state_ == cbDown; }
    void SetValue(bool v);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor v);
    // The button's own picture. Assigning copies the image (a null image
    // clears it) and repaints; changing the returned copy changes nothing.
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& v);
    void SetPicture(const QPixmap& v);

    TColor ShadowColor() const { return shadowColor_; }
    TColor HighlightColor() const { return highlightColor_; }
    TColorButtonState State() const { return state_; }
    bool IsFocused() const { return focused_; }

    // To be called once the form has set the stored properties: the state
    // follows Enabled (a stored true Value is dropped), the shades Color.
    void Loaded();

    // Raises OnClick.
    void Click();

    bool AnswerAccelerator(QChar k) override;

    QSize sizeHint() const override { return QSize(75, 25); }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    // key is a Qt::Key value; a handler may change it (0 drops the key).
    void OnKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void OnKeyUp(int& key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void RepaintNow();
    void PressState();
    void MouseDown(QMouseEvent* e);
    void DrawCaption(QPainter& p, int dx, int dy);

    QString caption_;
    int alignment_ = alMiddleCenter;
    int bevelStyle_ = bbRaised;
    int bevelSize_ = 2;
    TColor color_ = platform::clBtnFace;
    TColor shadowColor_ = platform::clBtnShadow;
    TColor highlightColor_ = platform::clBtnHighlight;
    QImage picture_;
    int spacing_ = 2;
    int style_ = DefaultStyle;
    int fontStyle_ = fnNormal;
    TColor fontColor_ = platform::clBtnText;
    bool focused_ = false;
    TColorButtonState state_ = cbUp;
    bool clicked_ = false;
    bool painting_ = false;
};
