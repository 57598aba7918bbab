#include "platform/packs/TLMDScrollText.h"

#include "platform/services/SystemColors.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TLMDScrollText::TLMDScrollText(QWidget* parent) : QWidget(parent) {
    // One shot to the next step that shows, timed to the millisecond: a
    // coarse timer may be off by a twentieth of its time, which for a wait
    // over a whole empty line is a visible lag.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TLMDScrollText::Tick);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLMDScrollText::SetLines(const QStringList& lines) {
    CatchUp();
    lines_ = lines;
    if (place_.line >= lines_.size())
        place_.line = 0;
    update();
    Replan();
}

QString TLMDScrollText::Line(int index) const { return lines_.value(index); }

void TLMDScrollText::SetLine(int index, const QString& text) {
    if (index < 0)
        return;
    CatchUp();
    while (lines_.size() <= index)
        lines_.append(QString());
    if (lines_[index] == text)
        return;
    lines_[index] = text;
    if (index == place_.line) {
        update();
        Replan();
    }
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
    CatchUp();
    steps_ = std::max(1, steps);
    place_.position = std::min(place_.position, steps_);
    update();
    Replan();
}

void TLMDScrollText::SetInterval(int ms) {
    CatchUp();
    interval_ = std::max(1, ms);
    // A new interval counts from now, as a timer started again.
    if (timer_.isActive())
        atMs_ = clock_.elapsed();
    Replan();
}

void TLMDScrollText::SetDirection(int d) {
    CatchUp();
    direction_ = std::clamp(d, int(sdTopToBottom), int(sdRightToLeft));
    update();
    Replan();
}

void TLMDScrollText::SetLoopReverse(bool on) {
    CatchUp();
    loopReverse_ = on;
    if (!on)
        place_.returning = false;
    Replan();
}

void TLMDScrollText::SetScrolling(bool on) {
    scrolling_ = on;
    updateTimer();
}

TLMDScrollText::Place TLMDScrollText::After(Place p, bool& newLine) const {
    newLine = false;
    if (!p.returning) {
        ++p.position;
        if (p.position >= steps_ && loopReverse_) {
            p.position = steps_;
            p.returning = true;
        } else if (p.position > steps_) {
            p.position = 0;
            newLine = true;
        }
    } else {
        --p.position;
        if (p.position <= 0) {
            p.position = 0;
            p.returning = false;
            newLine = true;
        }
    }
    if (newLine)
        p.line = lines_.isEmpty() ? 0 : (p.line + 1) % int(lines_.size());
    return p;
}

void TLMDScrollText::Step() { Advance(1); }

void TLMDScrollText::Advance(int steps) {
    bool newLine = false;
    for (int i = 0; i < steps; ++i) {
        bool entered = false;
        place_ = After(place_, entered);
        newLine = newLine || entered;
    }
    // Only the band the text left and the band it now covers; a step that
    // moves the text by less than a pixel repaints nothing.
    const QRect now = InkBox(place_);
    if (newLine || now != shownInk_) {
        update(shownInk_.united(now).intersected(TextArea()));
        shownInk_ = now;
    }
}

int TLMDScrollText::StepsToNextChange() const {
    const QRect shows = VisibleInk(place_);
    Place p = place_;
    // A line's way down and back is at most 2 * Steps + 1 steps: the loop
    // ends where the next line enters at the latest.
    for (int steps = 1;; ++steps) {
        bool newLine = false;
        p = After(p, newLine);
        if (newLine || VisibleInk(p) != shows)
            return steps;
    }
}

void TLMDScrollText::updateTimer() {
    if (scrolling_ && shown_) {
        if (!timer_.isActive()) {
            clock_.start();
            atMs_ = 0;
            Plan();
        }
    } else {
        timer_.stop();
    }
}

void TLMDScrollText::Plan() {
    pending_ = StepsToNextChange();
    // To the nearest millisecond of the step's time.
    const qint64 dueNs = (atMs_ + qint64(pending_) * interval_) * 1000000;
    timer_.start(int(std::max<qint64>(0, (dueNs - clock_.nsecsElapsed() + 500000) / 1000000)));
}

void TLMDScrollText::Tick() {
    atMs_ += qint64(pending_) * interval_;
    // Woken late by more than a step (the program was busy): the next steps
    // count from now, as a repeating timer drops the ticks it missed.
    const qint64 now = clock_.elapsed();
    if (now - atMs_ > interval_)
        atMs_ = now;
    Advance(pending_);
    Plan();
}

void TLMDScrollText::CatchUp() {
    if (!timer_.isActive())
        return;
    const int due = int(std::min<qint64>(pending_, (clock_.elapsed() - atMs_) / interval_));
    if (due <= 0)
        return;
    atMs_ += qint64(due) * interval_;
    pending_ -= due;
    Advance(due);
}

void TLMDScrollText::Replan() {
    if (timer_.isActive())
        Plan();
}

void TLMDScrollText::showEvent(QShowEvent*) {
    shown_ = true;
    updateTimer();
}

void TLMDScrollText::hideEvent(QHideEvent*) {
    shown_ = false;
    updateTimer();
}

void TLMDScrollText::resizeEvent(QResizeEvent*) { Replan(); }

void TLMDScrollText::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange)
        Replan();
    QWidget::changeEvent(e);
}

QRect TLMDScrollText::TextArea() const { return rect().adjusted(1, 1, -1, -1); }

// Laying the text out is the dear part of a step: it is done once per line,
// font, size and direction.
const TLMDScrollText::Ink& TLMDScrollText::InkFor(const QString& text) const {
    const QSize area = TextArea().size();
    if (text != ink_.text || area != ink_.area || direction_ != ink_.direction || font() != ink_.font) {
        const QFontMetrics fm(font());
        ink_.text = text;
        ink_.area = area;
        ink_.direction = direction_;
        ink_.font = font();
        ink_.size = direction_ == sdTopToBottom || direction_ == sdBottomToTop
                        ? QSize(area.width(), fm.height())
                        : QSize(fm.horizontalAdvance(text), area.height());
        // Where the glyphs fall, with a margin for what a glyph draws outside
        // its advance.
        ink_.box = fm.boundingRect(QRect(QPoint(0, 0), ink_.size), TextFlags(), text).adjusted(-3, -1, 3, 1);
        ink_.picture = QPixmap();
    }
    return ink_;
}

QRect TLMDScrollText::TextBox(const Place& p) const {
    const QRect area = TextArea();
    const QSize size = InkFor(Line(p.line)).size;
    // Position 0 puts the line just outside the entry edge, Steps just
    // outside the far edge.
    const double f = double(p.position) / steps_;
    switch (direction_) {
    case sdTopToBottom:
    case sdBottomToTop: {
        const int h = size.height();
        const int travel = int(f * (area.height() + h));
        const int y = direction_ == sdTopToBottom ? area.top() - h + travel : area.bottom() + 1 - travel;
        return QRect(QPoint(area.left(), y), size);
    }
    default: {
        const int w = size.width();
        const int travel = int(f * (area.width() + w));
        const int x = direction_ == sdLeftToRight ? area.left() - w + travel : area.right() + 1 - travel;
        return QRect(QPoint(x, area.top()), size);
    }
    }
}

QRect TLMDScrollText::InkBox(const Place& p) const {
    const QString text = Line(p.line);
    if (text.isEmpty())
        return QRect();
    return InkFor(text).box.translated(TextBox(p).topLeft());
}

QRect TLMDScrollText::VisibleInk(const Place& p) const {
    const QRect ink = InkBox(p);
    return ink.intersects(TextArea()) ? ink : QRect();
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

    shownInk_ = InkBox(place_);
    if (shownInk_.isEmpty())
        return;
    // The line is drawn once on its background and then only copied as it
    // moves: a step costs no text layout.
    const QRect box = TextBox(place_);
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
        q.drawText(box.translated(-shownInk_.topLeft()), TextFlags(), Line(place_.line));
    }
    p.setClipRect(TextArea().intersected(e->rect()));
    p.drawPixmap(shownInk_.topLeft(), ink_.picture);
}
