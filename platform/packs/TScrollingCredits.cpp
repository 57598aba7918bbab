/*
 * Draws a column of formatted lines that rises one pixel per timer tick and starts again from
 * below once it has left the top. Step moves the offset, and paintEvent derives the positions from
 * it. Both read the lines through layout(), a cache rebuilt on the next use after the lines, font
 * or font colour change. The timer runs only while animation is on and the widget is visible.
 */
#include "platform/packs/TScrollingCredits.h"

#include "platform/core/CreditsCodes.h"
#include "platform/services/SystemColors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TScrollingCredits::TScrollingCredits(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &TScrollingCredits::Step);
}

void TScrollingCredits::SetLines(const QStringList& lines) {
    lines_ = lines;
    layoutValid_ = false;
    offset_ = 0;
    update();
}

void TScrollingCredits::SetColor(TColor c) {
    color_ = c;
    update();
}

void TScrollingCredits::SetFontColor(TColor c) {
    fontColor_ = c;
    layoutValid_ = false;
    update();
}

void TScrollingCredits::SetAnimate(bool on) {
    animate_ = on;
    updateTimer();
}

// A zero interval would fire on every pass of the event loop, so the least is 1 ms.
void TScrollingCredits::SetInterval(int ms) { timer_.setInterval(qMax(1, ms)); }

void TScrollingCredits::SetBorderVisible(bool on) {
    border_ = on;
    update();
}

void TScrollingCredits::Step() {
    ++offset_;
    // With a height of 100 and 60 of text the offset runs from 0 to 159: at 160 the text would end
    // at 100 - 160 + 60 = 0, the top edge. Offset 0 puts the first line just below the bottom
    // edge.
    if (offset_ >= height() + TextHeight())
        offset_ = 0; // the last line has left the top
    update();
}

int TScrollingCredits::TextHeight() const {
    int total = 0;
    for (const Line& line : layout())
        total += line.height;
    return total;
}

const QVector<TScrollingCredits::Line>& TScrollingCredits::layout() const {
    if (layoutValid_)
        return layout_;
    layout_.clear();
    layout_.reserve(lines_.size());
    const QFont base = font();
    platform::CreditsFormat baseFormat;
    baseFormat.bold = base.bold();
    baseFormat.italic = base.italic();
    baseFormat.underline = base.underline();
    for (const QString& source : lines_) {
        const platform::CreditsRun run = platform::ParseCreditsLine(source, baseFormat);
        Line line;
        line.text = run.text;
        line.font = base;
        // setBold would turn a DemiBold base, which counts as bold, into plain Bold, so it is
        // called only where the line differs.
        if (run.format.bold != base.bold())
            line.font.setBold(run.format.bold);
        line.font.setItalic(run.format.italic);
        line.font.setUnderline(run.format.underline);
        if (run.format.sizePoints)
            line.font.setPointSize(*run.format.sizePoints);
        // The fallback colour is stored in the line, so SetFontColor has to discard the layout.
        line.color = run.format.HasColor() ? platform::RGB(*run.format.r, *run.format.g, *run.format.b) : fontColor_;
        line.height = QFontMetrics(line.font, this).height();
        layout_.append(line);
    }
    layoutValid_ = true;
    return layout_;
}

void TScrollingCredits::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::ColorToRGB(color_));
    int y = height() - offset_;
    for (const Line& line : layout()) {
        if (y >= height())
            break;
        // An empty line draws nothing but still takes up its height.
        if (y + line.height > 0 && !line.text.isEmpty()) {
            p.setFont(line.font);
            p.setPen(platform::ColorToRGB(line.color));
            p.drawText(QRect(0, y, width(), line.height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                       line.text);
        }
        y += line.height;
    }
    if (border_) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // The outline reaches one pixel beyond the rectangle's size, so without the -1 its right
        // and bottom sides would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TScrollingCredits::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateTimer();
}

void TScrollingCredits::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateTimer();
}

void TScrollingCredits::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutValid_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

void TScrollingCredits::updateTimer() {
    if (animate_ && isVisible())
        timer_.start();
    else
        timer_.stop();
}
