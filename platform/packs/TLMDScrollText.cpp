#include "platform/packs/TLMDScrollText.h"

#include "platform/services/SystemColors.h"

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
    update();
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

void TLMDScrollText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect outer = rect();
    // Sunken single bevel.
    p.fillRect(outer, platform::ColorToRGB(color_));
    const QColor shadow = platform::ColorToRGB(platform::clBtnShadow);
    const QColor light = platform::ColorToRGB(platform::clBtnHighlight);
    p.fillRect(outer.left(), outer.top(), outer.width(), 1, shadow);
    p.fillRect(outer.left(), outer.top(), 1, outer.height(), shadow);
    p.fillRect(outer.left(), outer.bottom(), outer.width(), 1, light);
    p.fillRect(outer.right(), outer.top(), 1, outer.height(), light);

    const QString text = Line(line_);
    if (text.isEmpty())
        return;
    const QRect area = outer.adjusted(1, 1, -1, -1);
    p.setClipRect(area);
    p.setFont(font());
    p.setPen(platform::ColorToRGB(fontColor_));
    const QFontMetrics fm(font());
    // Position 0 puts the line just outside the entry edge, Steps just
    // outside the far edge.
    const double f = double(position_) / steps_;
    QRect box;
    switch (direction_) {
    case sdTopToBottom:
    case sdBottomToTop: {
        const int h = fm.height();
        const int travel = int(f * (area.height() + h));
        const int y = direction_ == sdTopToBottom ? area.top() - h + travel : area.bottom() + 1 - travel;
        box = QRect(area.left(), y, area.width(), h);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
        break;
    }
    default: {
        const int w = fm.horizontalAdvance(text);
        const int travel = int(f * (area.width() + w));
        const int x = direction_ == sdLeftToRight ? area.left() - w + travel : area.right() + 1 - travel;
        box = QRect(x, area.top(), w, area.height());
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        break;
    }
    }
}
