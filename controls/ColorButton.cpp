/*
 * Keeps a button's look and state in plain fields, and paintEvent draws the whole face from them.
 * The setters and the focus, key and mouse handlers change those fields and then ask for a repaint
 * through RepaintNow. Mouse, keyboard and accelerator input all end in Click, which raises
 * OnClick. state_ is shared by input and painting: PressState sets it on a press, the release
 * handlers put a push button back up, and a two-state button keeps it as its Value.
 */
#include "controls/ColorButton.h"

#include "platform/services/Bevel.h"
#include "platform/services/DrawText.h"
#include "platform/services/SystemColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

TColorButton::TColorButton(QWidget* parent) : QWidget(parent) {
    // Qt need not clear the background first, because paintEvent fills the full rectangle with
    // color_.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab brings the focus to the button; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true); // OnMouseMove also without a button held
    resize(75, 25);
}

// A synchronous repaint from within paintEvent would enter it again, so a change made while
// painting_ is set only queues one.
void TColorButton::RepaintNow() {
    if (painting_)
        update();
    else
        repaint();
}

void TColorButton::Loaded() {
    state_ = isEnabled() ? cbUp : cbDisabled;
    shadowColor_ = platform::DarkerColor(color_);
    highlightColor_ = platform::LighterColor(color_);
    RepaintNow();
}

void TColorButton::SetCaption(const QString& v) {
    if (v == caption_)
        return;
    caption_ = v;
    RepaintNow();
}

void TColorButton::SetAlignment(int v) {
    if (v == alignment_)
        return;
    alignment_ = v;
    RepaintNow();
}

void TColorButton::SetBevelStyle(int v) {
    if (v == bevelStyle_)
        return;
    bevelStyle_ = v;
    RepaintNow();
}

void TColorButton::SetBevelSize(int v) {
    v = std::max(v, 1);
    if (v == bevelSize_)
        return;
    bevelSize_ = v;
    RepaintNow();
}

// There is no early return for an equal colour: the two shades start as system colours, and
// setting even the current colour replaces them with shades derived from it.
void TColorButton::SetColor(TColor v) {
    shadowColor_ = platform::DarkerColor(v);
    highlightColor_ = platform::LighterColor(v);
    color_ = v;
    RepaintNow();
}

void TColorButton::SetSpacing(int v) {
    v = std::max(v, 0);
    if (v == spacing_)
        return;
    spacing_ = v;
    RepaintNow();
}

void TColorButton::SetStyle(int v) {
    // Keeps the seven defined bits, bsAutoSize to bsMultiLine, so that stray higher bits can't
    // make equal styles compare as different.
    v &= 0x7F;
    if (v == style_)
        return;
    style_ = v;
    RepaintNow();
}

void TColorButton::SetFontStyle(int v) {
    if (v == fontStyle_)
        return;
    fontStyle_ = v;
    RepaintNow();
}

// Has an effect in two-state mode only and raises no OnClick. On a disabled button the next
// paintEvent sets the state back to cbDisabled.
void TColorButton::SetValue(bool v) {
    if (!(style_ & bsMultiState))
        return;
    state_ = v ? cbDown : cbUp;
    RepaintNow();
}

void TColorButton::SetFontColor(TColor v) {
    if (v == fontColor_)
        return;
    fontColor_ = v;
    RepaintNow();
}

void TColorButton::SetPicture(const QImage& v) {
    picture_ = v;
    RepaintNow();
}

void TColorButton::SetPicture(const QPixmap& v) { SetPicture(v.toImage()); }

void TColorButton::Click() { emit OnClick(); }

// Clicks without going through PressState, so the look and a two-state Value stay as they are.
// False tells the caller that the letter was not taken.
bool TColorButton::AnswerAccelerator(QChar k) {
    if (platform::IsAccel(k, caption_) && isEnabled()) {
        Click();
        return true;
    }
    return false;
}

void TColorButton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange:
        // Disabling overwrites cbDown, so a two-state button that was down comes back up when it
        // is enabled again.
        state_ = isEnabled() ? cbUp : cbDisabled;
        RepaintNow();
        break;
    case QEvent::FontChange: RepaintNow(); break;
    default: break;
    }
}

void TColorButton::resizeEvent(QResizeEvent*) {
    // Qt paints a resized widget anyway; asking for it keeps the order.
    update();
}

void TColorButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    focused_ = true;
    RepaintNow();
}

void TColorButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    focused_ = false;
    RepaintNow();
}

// A two-state button flips on each press and holds the result; a push button goes down until its
// release. Callers check isEnabled first, since this would overwrite cbDisabled.
void TColorButton::PressState() {
    if (style_ & bsMultiState)
        state_ = state_ == cbDown ? cbUp : cbDown;
    else
        state_ = cbDown;
    RepaintNow();
}

void TColorButton::keyPressEvent(QKeyEvent* e) {
    // Handlers get this copy by reference, and the tests below use what they leave in it. The base
    // class still receives the event with its original key.
    int key = e->key();
    emit OnKeyDown(key, e->modifiers());
    if (key == Qt::Key_Space) {
        if (isEnabled())
            PressState();
        return;
    }
    // Return and Enter stop here because their click comes with the release.
    if (key == 0 || key == Qt::Key_Return || key == Qt::Key_Enter)
        return;
    QWidget::keyPressEvent(e);
}

void TColorButton::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat())
        return; // a held key ends with one release
    int key = e->key();
    emit OnKeyUp(key, e->modifiers());
    bool handled = key == 0;
    if (key == Qt::Key_Space && isEnabled()) {
        handled = true;
        // A push button is up again before OnClick is raised; a two-state button keeps what its
        // press set.
        if (!(style_ & bsMultiState)) {
            state_ = cbUp;
            RepaintNow();
        }
        Click();
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && isEnabled()) {
        handled = true;
        // Enter puts a two-state button down instead of flipping it, so Value is still true after
        // a second Enter.
        if (style_ & bsMultiState) {
            state_ = cbDown;
            RepaintNow();
        }
        Click();
    }
    if (!handled)
        QWidget::keyReleaseEvent(e);
}

void TColorButton::MouseDown(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit OnMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
    // Any mouse button changes the drawn state, but only a left press sets clicked_ and can lead
    // to OnClick.
    if (isEnabled())
        PressState();
}

void TColorButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        clicked_ = true;
    MouseDown(e);
}

void TColorButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click marks nothing: its release gives no
    // OnClick.
    if (e->button() == Qt::LeftButton) {
        clicked_ = false;
        emit OnDblClick();
    }
    MouseDown(e);
}

void TColorButton::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && clicked_) {
        // Cleared before Click, so that the mark is already used up if a handler causes further
        // mouse events.
        clicked_ = false;
        if (rect().contains(pos))
            Click();
    }
    emit OnMouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
    // Tested after the handlers have run: if one of them disabled the button, its state must stay
    // cbDisabled. OnClick from the mouse therefore still sees a push button down.
    if (isEnabled() && !(style_ & bsMultiState)) {
        state_ = cbUp;
        RepaintNow();
    }
}

void TColorButton::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit OnMouseMove(e->modifiers(), pos.x(), pos.y());
}

void TColorButton::paintEvent(QPaintEvent*) {
    painting_ = true;
    // 1. The drawn state follows Enabled.
    if (!isEnabled())
        state_ = cbDisabled;
    else if (state_ == cbDisabled)
        state_ = cbUp;
    // 2. Size to the picture.
    if (!picture_.isNull() && (style_ & bsAutoSize)) {
        // Spacing is not counted: a 16 by 16 picture with a bevel of 2 gives 20 by 20. The resize
        // comes before width() and height() are read below, so this pass already draws at the new
        // size.
        const QSize want(picture_.width() + 2 * bevelSize_, picture_.height() + 2 * bevelSize_);
        if (size() != want)
            resize(want);
    }
    const int W = width(), H = height();
    const int B = bevelSize_, S = spacing_, k = B + S;

    // 3. Face.
    QPainter p(this);
    QRect r(0, 0, W, H);
    p.setFont(font());
    platform::FillRect(p, r, color_);

    // 4. Bevel.
    if (bevelStyle_ != bbNone) {
        // A raised button sinks when down, and a lowered one is sunken until it is down. With
        // bbLowered and cbUp both comparisons are false, hence equal, which gives sunken. Disabled
        // counts as not down.
        const bool sunken = (bevelStyle_ == bbRaised) == (state_ == cbDown);
        if (sunken)
            platform::DrawBevelFrame(p, r, shadowColor_, highlightColor_, B);
        else
            platform::DrawBevelFrame(p, r, highlightColor_, shadowColor_, B);
    }

    // 5. Focus rectangle: dotted, drawn by inverting the pixels under it.
    if (focused_ && (style_ & bsShowFocus) && isEnabled()) {
        // right and bottom are exclusive. With a spacing of 2 the ring runs one pixel inside r on
        // each side.
        const int left = r.x() + S - 1, top = r.y() + S - 1;
        const int right = r.x() + r.width() - S + 1, bottom = r.y() + r.height() - S + 1;
        if (right > left && bottom > top) {
            p.save();
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            const QColor white(255, 255, 255);
            // Every other pixel along the ring, starting at the top-left corner.
            int i = 0;
            // The counter runs on through all four sides, so the dots keep alternating round the
            // corners. Each side skips the corner already visited, as a second XOR would undo the
            // first.
            auto dot = [&](int x, int y) {
                if ((i++ & 1) == 0)
                    p.fillRect(QRect(x, y, 1, 1), white);
            };
            for (int x = left; x < right; ++x)
                dot(x, top);
            for (int y = top + 1; y < bottom; ++y)
                dot(right - 1, y);
            // A ring one pixel high has no separate bottom row; without this test the top row
            // would be inverted twice.
            if (bottom - 1 > top)
                for (int x = right - 2; x >= left; --x)
                    dot(x, bottom - 1);
            if (right - 1 > left)
                for (int y = bottom - 2; y > top; --y)
                    dot(left, y);
            // Ends the XOR mode, which would otherwise also apply to the picture and the caption.
            p.restore();
        }
    }

    // 6. Picture.
    if (!picture_.isNull()) {
        const int PW = picture_.width(), PH = picture_.height();
        QRect dest;
        // Stretch wins over centre, and centre over the alignment. Without either, the picture
        // goes to the side opposite the caption: for a top caption with H 25, k 4 and PH 10 it
        // starts at 11 and ends 4 above the lower edge.
        if (style_ & bsStretch)
            dest = QRect(k, k, W - 2 * k, H - 2 * k);
        else if (style_ & bsCenter)
            dest = QRect((W - PW) / 2, (H - PH) / 2, PW, PH);
        else if (alignment_ / 3 == 0)
            dest = QRect((W - PW) / 2, H - k - PH, PW, PH);
        else if (alignment_ == alMiddleLeft)
            dest = QRect(W - k - PW, (H - PH) / 2, PW, PH);
        else if (alignment_ == alMiddleCenter)
            dest = QRect((W - PW) / 2, (H - PH) / 2, PW, PH);
        else if (alignment_ == alMiddleRight)
            dest = QRect(k, (H - PH) / 2, PW, PH);
        else
            dest = QRect((W - PW) / 2, k, PW, PH);
        // A stretched picture has no room when the button is narrower than its margins: W 6 and k
        // 4 give a width of -2.
        if (dest.width() > 0 && dest.height() > 0)
            p.drawImage(dest, picture_);
    }

    // 7. Caption.
    if (!caption_.isEmpty()) {
        p.setBrush(Qt::NoBrush);
        const QColor fontColor = platform::ColorToRGB(fontColor_);
        const QColor light = platform::ColorToRGB(highlightColor_);
        const QColor dark = platform::ColorToRGB(shadowColor_);
        // The offset copies come first and the one at 0, 0 last, so that it covers them and leaves
        // only their edges visible as light and shadow.
        if (!isEnabled()) {
            p.setPen(light);
            DrawCaption(p, 1, 1);
            p.setPen(dark);
            DrawCaption(p, 0, 0);
        } else if (fontStyle_ == fnRaised) {
            p.setPen(light);
            DrawCaption(p, -1, -1);
            p.setPen(dark);
            DrawCaption(p, 1, 1);
            p.setPen(fontColor);
            DrawCaption(p, 0, 0);
        } else if (fontStyle_ == fnLowered) {
            p.setPen(light);
            DrawCaption(p, 1, 1);
            p.setPen(dark);
            DrawCaption(p, -1, -1);
            p.setPen(fontColor);
            DrawCaption(p, 0, 0);
        } else {
            p.setPen(fontColor);
            DrawCaption(p, 0, 0);
        }
    }
    painting_ = false;
}

// Draws in the pen the caller has set. dx and dy move the finished rectangle, so every copy has
// the same layout and line breaks.
void TColorButton::DrawCaption(QPainter& p, int dx, int dy) {
    const int W = width(), H = height();
    const int B = bevelSize_, k = B + spacing_;
    unsigned format = (style_ & bsMultiLine) ? platform::DT_WORDBREAK : platform::DT_SINGLELINE;
    // Without bsSpeedKey an ampersand is drawn as a character instead of underlining the next
    // letter.
    if (!(style_ & bsSpeedKey))
        format |= platform::DT_NOPREFIX;
    switch (alignment_ % 3) {
    case 0: format |= platform::DT_LEFT; break;
    case 1: format |= platform::DT_CENTER; break;
    default: format |= platform::DT_RIGHT; break;
    }
    // The caption as its 256-character buffer holds it.
    const QString text = caption_.left(255);
    platform::TextRect t{k, k, W - k, H - k};
    const int th = platform::DrawText(p, text, t, format | platform::DT_CALCRECT);
    // The measuring pass was given t as its rectangle, so t is set anew before positions are taken
    // from it.
    t = platform::TextRect{k, k, W - k, H - k};
    int y;
    // The middle row takes the bevel off once: H 25, B 2 and a text height of 13 give y = 5.
    switch (alignment_ / 3) {
    case 0: y = t.Top; break;
    case 1: y = (H - B - th) / 2; break; // truncates toward zero
    default: y = t.Bottom - th; break;
    }
    t = platform::TextRect{t.Left + dx, y + dy, t.Right + dx, y + th + dy};
    platform::DrawText(p, text, t, format);
}
