/*
 * Paints a bevelled, captioned panel and turns raw mouse events into its signals. Each setter
 * stores its value and asks for a repaint only if the value changed; paintEvent() then works from
 * the outer edge inwards and puts the caption on last. A click is a left press followed by a
 * release inside the panel, linked by the clicked_ flag.
 */
#include "platform/standard/TPanel.h"

#include "platform/services/Bevel.h"
#include "platform/services/DrawText.h"
#include "platform/services/SystemColors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent() has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would be reported only while a button is held.
    setMouseTracking(true);
    resize(185, 41);
}

void TPanel::SetBevelOuter(int v) {
    if (v != bevelOuter_) {
        bevelOuter_ = v;
        update();
    }
}

void TPanel::SetBevelInner(int v) {
    if (v != bevelInner_) {
        bevelInner_ = v;
        update();
    }
}

void TPanel::SetBevelWidth(int v) {
    // Limited before the comparison, so setting 0 on a panel of width 1 changes nothing and causes
    // no repaint.
    v = qMax(v, 1);
    if (v != bevelWidth_) {
        bevelWidth_ = v;
        update();
    }
}

void TPanel::SetBorderWidth(int v) {
    v = qMax(v, 0);
    if (v != borderWidth_) {
        borderWidth_ = v;
        update();
    }
}

void TPanel::SetColor(TColor v) {
    if (v != color_) {
        color_ = v;
        update();
    }
}

void TPanel::SetAlignment(int v) {
    if (v != alignment_) {
        alignment_ = v;
        update();
    }
}

void TPanel::SetCaption(const QString& v) {
    if (v != caption_) {
        caption_ = v;
        update();
    }
}

void TPanel::SetFontColor(TColor v) {
    if (v != fontColor_) {
        fontColor_ = v;
        update();
    }
}

void TPanel::PickBevelColors(int cut, TColor& top, TColor& bottom) const {
    top = bevelHighlightColor_;
    bottom = bevelShadowColor_;
    // Any cut other than bvLowered, bvSpace included, gets the raised colours; the caller has
    // already sorted out bvNone.
    if (cut == bvLowered) {
        top = bevelShadowColor_;
        bottom = bevelHighlightColor_;
    }
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    TColor top, bottom;
    if (bevelOuter_ != bvNone) {
        PickBevelColors(bevelOuter_, top, bottom);
        platform::DrawBevelFrame(p, r, top, bottom, bevelWidth_);
    }
    // Both sides take the panel's own colour, so the border looks like a plain gap between the
    // bevels.
    platform::DrawBevelFrame(p, r, color_, color_, borderWidth_);
    if (bevelInner_ != bvNone) {
        PickBevelColors(bevelInner_, top, bottom);
        platform::DrawBevelFrame(p, r, top, bottom, bevelWidth_);
    }
    platform::FillRect(p, r, color_);

    // A panel without a caption draws no text: its font's face is not
    // loaded for it (most panels here only frame other controls).
    if (caption_.isEmpty())
        return;
    p.setFont(font());
    p.setPen(platform::ColorToRGB(fontColor_));
    p.setBrush(Qt::NoBrush);
    const int h = QFontMetrics(font(), this).height();
    platform::TextRect band{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    // Centres one line of text: a band from 0 to 41 with a height of 13 gives Top 14 and Bottom
    // 27. If the text is taller than the band, Top goes above it: 0 to 10 gives -3 / 2 = -1.
    band.Top = (band.Top + band.Bottom - h) / 2; // C++ division truncates toward zero
    band.Bottom = band.Top + h;
    unsigned format = platform::DT_EXPANDTABS | platform::DT_VCENTER;
    switch (alignment_) {
    case taLeftJustify: format |= platform::DT_LEFT; break;
    case taRightJustify: format |= platform::DT_RIGHT; break;
    default: format |= platform::DT_CENTER; break;
    }
    platform::DrawText(p, caption_, band, format);
}

void TPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        clicked_ = true;
    const QPoint pos = e->position().toPoint();
    emit OnMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

// A full left double click emits OnMouseDown, OnClick, OnDblClick and OnMouseDown; clicked_ stays
// false here, so the last release adds nothing.
void TPanel::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click: no click follows its release.
    if (e->button() == Qt::LeftButton)
        emit OnDblClick();
    const QPoint pos = e->position().toPoint();
    emit OnMouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TPanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && clicked_) {
        // Cleared even when the release is outside, so that an abandoned press cannot make a later
        // release count as a click.
        clicked_ = false;
        if (rect().contains(e->position().toPoint()))
            emit OnClick();
    }
}

void TPanel::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit OnMouseMove(e->modifiers(), pos.x(), pos.y());
}
