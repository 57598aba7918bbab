#include "platform/packs/TLMDScrollText.h"

#include "platform/services/SystemColors.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TLMDScrollText::TLMDScrollText(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &TLMDScrollText::Step);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLMDScrollText::SetLines(const QStringList& lines) {
    lines_ = lines;
    if (line_ >= lines_.size())
        line_ = 0;
    update();
}

QString TLMDScrollText::Line(int index) const { return lines_.value(index); }

void TLMDScrollText::SetLine(int index, const QString& text) {
    if (index < 0)
        return;
    while (lines_.size() <= index)
        lines_.append(QString());
    if (lines_[index] == text)
        return;
    lines_[index] = text;
    if (index == line_)
        update();
}

void TLMDScrollText::SetColor(TColor c) {
    color_ = c;
    update();
}

void TLMDScrollText::SetFontColor(TColor c) {
    fontColor_ = c;
    update();
}

void TLMDScrollText::SetSteps(int steps) {
    steps_ = std::max(1, steps);
    position_ = std::min(position_, steps_);
    update();
}

void TLMDScrollText::SetInterval(int ms) { timer_.setInterval(std::max(1, ms)); }

void TLMDScrollText::SetDirection(int d) {
    direction_ = std::clamp(d, int(sdTopToBottom), int(sdRightToLeft));
    update();
}

void TLMDScrollText::SetLoopReverse(bool on) {
    loopReverse_ = on;
    if (!on)
        returning_ = false;
}

void TLMDScrollText::SetScrolling(bool on) {
    scrolling_ = on;
    updateTimer();
}

void TLMDScrollText::Step() {
    bool nextLine = false;
    if (!returning_) {
        ++position_;
        if (position_ >= steps_ && loopReverse_) {
            position_ = steps_;
            returning_ = true;
        } else if (position_ > steps_) {
            position_ = 0;
            nextLine = true;
        }
    } else {
        --position_;
        if (position_ <= 0) {
            position_ = 0;
            returning_ = false;
            nextLine = true;
        }
    }
    if (nextLine)
        line_ = lines_.isEmpty() ? 0 : (line_ + 1) % int(lines_.size());
    // Only the band the text left and the band it now covers; a step that
    // moves the text by less than a pixel repaints nothing.
    const QRect now = InkBox(TextBox());
    if (nextLine || now != shownInk_) {
        update(shownInk_.united(now).intersected(TextArea()));
        shownInk_ = now;
    }
}

void TLMDScrollText::updateTimer() {
    if (scrolling_ && shown_) {
        if (!timer_.isActive())
            timer_.start();
    } else {
        timer_.stop();
    }
}

void TLMDScrollText::showEvent(QShowEvent*) {
    shown_ = true;
    updateTimer();
}

void TLMDScrollText::hideEvent(QHideEvent*) {
    shown_ = false;
    updateTimer();
}

QRect TLMDScrollText::TextArea() const { return rect().adjusted(1, 1, -1, -1); }

QRect TLMDScrollText::TextBox() const {
    const QRect area = TextArea();
    const QFontMetrics fm(font());
    // Position 0 puts the line just outside the entry edge, Steps just
    // outside the far edge.
    const double f = double(position_) / steps_;
    switch (direction_) {
    case sdTopToBottom:
    case sdBottomToTop: {
        const int h = fm.height();
        const int travel = int(f * (area.height() + h));
        const int y = direction_ == sdTopToBottom ? area.top() - h + travel : area.bottom() + 1 - travel;
        return QRect(area.left(), y, area.width(), h);
    }
    default: {
        const int w = fm.horizontalAdvance(Line(line_));
        const int travel = int(f * (area.width() + w));
        const int x = direction_ == sdLeftToRight ? area.left() - w + travel : area.right() + 1 - travel;
        return QRect(x, area.top(), w, area.height());
    }
    }
}

QRect TLMDScrollText::InkBox(const QRect& box) const {
    const QString text = Line(line_);
    if (text.isEmpty())
        return QRect();
    // Where the glyphs fall, with a margin for what a glyph draws outside
    // its advance. Laying the text out is the dear part of a step: it is
    // done once per line, font and size.
    if (text != ink_.text || box.size() != ink_.size || font() != ink_.font) {
        ink_.text = text;
        ink_.size = box.size();
        ink_.font = font();
        ink_.box = QFontMetrics(font()).boundingRect(QRect(QPoint(0, 0), box.size()), TextFlags(), text);
        ink_.picture = QPixmap();
    }
    return ink_.box.translated(box.topLeft()).adjusted(-3, -1, 3, 1);
}

int TLMDScrollText::TextFlags() const {
    const Qt::Alignment along =
        direction_ == sdTopToBottom || direction_ == sdBottomToTop ? Qt::AlignHCenter : Qt::AlignLeft;
    return int(along | Qt::AlignVCenter) | Qt::TextSingleLine;
}

void TLMDScrollText::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect outer = rect();
    // Sunken single bevel. The painter is clipped to the region asked for:
    // a step of the animation asks only for the band the text moved in.
    p.fillRect(e->rect(), platform::ColorToRGB(color_));
    const QColor shadow = platform::ColorToRGB(platform::clBtnShadow);
    const QColor light = platform::ColorToRGB(platform::clBtnHighlight);
    p.fillRect(outer.left(), outer.top(), outer.width(), 1, shadow);
    p.fillRect(outer.left(), outer.top(), 1, outer.height(), shadow);
    p.fillRect(outer.left(), outer.bottom(), outer.width(), 1, light);
    p.fillRect(outer.right(), outer.top(), 1, outer.height(), light);

    const QRect box = TextBox();
    shownInk_ = InkBox(box);
    if (shownInk_.isEmpty())
        return;
    // The line is drawn once on its background and then only copied as it
    // moves: a step costs no text layout.
    const qreal dpr = devicePixelRatioF();
    const QColor back = platform::ColorToRGB(color_), pen = platform::ColorToRGB(fontColor_);
    if (ink_.picture.isNull() || ink_.back != back || ink_.pen != pen || ink_.picture.devicePixelRatio() != dpr) {
        ink_.back = back;
        ink_.pen = pen;
        ink_.picture = QPixmap(shownInk_.size() * dpr);
        ink_.picture.setDevicePixelRatio(dpr);
        ink_.picture.fill(back);
        QPainter q(&ink_.picture);
        q.setFont(font());
        q.setPen(pen);
        q.drawText(box.translated(-shownInk_.topLeft()), TextFlags(), Line(line_));
    }
    p.setClipRect(TextArea().intersected(e->rect()));
    p.drawPixmap(shownInk_.topLeft(), ink_.picture);
}
