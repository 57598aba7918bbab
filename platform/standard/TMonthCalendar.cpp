/*
 * Wraps a QCalendarWidget that is built late: until Calendar() first runs, the colours and the
 * date live only in this object's fields. Calendar() then creates the widget, puts an event filter
 * on its day view and replays those fields through applyColors() and SetDate(). Afterwards each
 * colour setter stores its value and recolours the whole calendar, while the date is kept by the
 * calendar itself. Double clicks arrive in eventFilter(), which turns only those on day cells into
 * OnDblClick.
 */
#include "platform/standard/TMonthCalendar.h"

#include "platform/services/SystemColors.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>

namespace {
QAbstractItemView* DayView(const QCalendarWidget* calendar) { return calendar->findChild<QAbstractItemView*>(); }
} // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent) : QWidget(parent) {}

QCalendarWidget* TMonthCalendar::Calendar() const {
    if (calendar_)
        return calendar_;
    auto* self = const_cast<TMonthCalendar*>(this);
    // The member is set before the calls below because applyColors() and SetDate() test it: while
    // it is null, the first does nothing and the second only stores the date. The control is the
    // parent and so deletes the calendar.
    calendar_ = new QCalendarWidget(self);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Single-letter day names keep it narrow enough for the page's right column.
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar_->setGridVisible(false);
    calendar_->setGeometry(rect());
    // Mouse events on the days go to the view's viewport, so a filter on the calendar itself would
    // not see them.
    if (QAbstractItemView* view = DayView(calendar_))
        view->viewport()->installEventFilter(self);
    self->applyColors();
    self->SetDate(date_);
    // showEvent() runs when the control is already visible, and a child made under a visible
    // parent stays hidden until it is shown explicitly.
    calendar_->show();
    return calendar_;
}

void TMonthCalendar::showEvent(QShowEvent* event) {
    Calendar();
    QWidget::showEvent(event);
}

void TMonthCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (calendar_)
        calendar_->setGeometry(rect());
}

void TMonthCalendar::SetBackColor(TColor c) {
    backColor_ = c;
    applyColors();
}

void TMonthCalendar::SetTextColor(TColor c) {
    textColor_ = c;
    applyColors();
}

void TMonthCalendar::SetTitleBackColor(TColor c) {
    titleBackColor_ = c;
    applyColors();
}

void TMonthCalendar::SetTitleTextColor(TColor c) {
    titleTextColor_ = c;
    applyColors();
}

void TMonthCalendar::SetMonthBackColor(TColor c) {
    monthBackColor_ = c;
    applyColors();
}

void TMonthCalendar::SetTrailingTextColor(TColor c) {
    trailingTextColor_ = c;
    applyColors();
}

void TMonthCalendar::SetFontColor(TColor c) {
    fontColor_ = c;
    applyColors();
}

void TMonthCalendar::SetDate(const QDate& date) {
    // Before the build, 1 January 1700 is stored as 14 September 1752, and an invalid date leaves
    // the stored one as it was.
    if (!calendar_) {
        // What the calendar would make of it: a date inside its default
        // range, 14 September 1752 to 31 December 9999.
        if (date.isValid())
            date_ = std::clamp(date, QDate(1752, 9, 14), QDate(9999, 12, 31));
        return;
    }
    // From here on date_ is no longer updated; Date() reads the calendar instead.
    calendar_->setSelectedDate(date);
    // The page follows the date read back, not the argument, since the calendar may have moved it
    // into its range.
    calendar_->setCurrentPage(calendar_->selectedDate().year(), calendar_->selectedDate().month());
}

void TMonthCalendar::applyColors() {
    if (!calendar_)
        return; // applied when it is built
    const QColor back = platform::ColorToRGB(backColor_);
    const QColor text = platform::ColorToRGB(textColor_);
    const QColor titleBack = platform::ColorToRGB(titleBackColor_);
    const QColor titleText = platform::ColorToRGB(titleTextColor_);
    const QColor monthBack = platform::ColorToRGB(monthBackColor_);
    const QColor trailing = platform::ColorToRGB(trailingTextColor_);
    const QColor fontColor = platform::ColorToRGB(fontColor_);

    // The title bar (month and year with the arrows) and the selected day.
    QPalette p = calendar_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, back);
        p.setColor(group, QPalette::WindowText, fontColor);
        p.setColor(group, QPalette::Highlight, titleBack);
        p.setColor(group, QPalette::HighlightedText, titleText);
    }
    calendar_->setPalette(p);
    if (QWidget* bar = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette bp = bar->palette();
        bp.setColor(QPalette::Window, titleBack);
        bp.setColor(QPalette::Highlight, titleBack);
        bp.setColor(QPalette::Button, titleBack);
        bp.setColor(QPalette::WindowText, titleText);
        bp.setColor(QPalette::ButtonText, titleText);
        bar->setPalette(bp);
        bar->setAutoFillBackground(true);
        // A palette set on a button itself wins over one inherited from the bar, so each button
        // gets the colours directly.
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            b->setPalette(bp);
    }

    // The days: month background, text, and the trailing days of the
    // neighbouring months (drawn in the disabled text colour).
    if (QAbstractItemView* view = DayView(calendar_)) {
        QPalette vp = view->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            vp.setColor(group, QPalette::Base, monthBack);
            vp.setColor(group, QPalette::AlternateBase, back);
            vp.setColor(group, QPalette::Window, back);
            vp.setColor(group, QPalette::Text, text);
            vp.setColor(group, QPalette::Highlight, titleBack);
            vp.setColor(group, QPalette::HighlightedText, titleText);
        }
        vp.setColor(QPalette::Disabled, QPalette::Text, trailing);
        view->setPalette(vp);
    }

    QTextCharFormat day;
    day.setForeground(text);
    // QCalendarWidget draws weekends in red by default; a format for all seven days replaces that.
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        calendar_->setWeekdayTextFormat(Qt::DayOfWeek(d), day);
    QTextCharFormat header;
    header.setForeground(text);
    header.setBackground(back);
    calendar_->setHeaderTextFormat(header);
}

bool TMonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        QAbstractItemView* view = calendar_ ? DayView(calendar_) : nullptr;
        if (view && watched == view->viewport()) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QModelIndex index = view->indexAt(me->position().toPoint());
            // Weekday names and week numbers are cells of the same view and must not count as
            // days. With the formats set in Calendar(), the first day row is 1 and the first day
            // column 0, so a double click in row 0 hits a weekday name and emits nothing. The
            // formats are read each time because callers of Calendar() can change them.
            const int firstDayRow = calendar_->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
            const int firstDayColumn = calendar_->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
            if (me->button() == Qt::LeftButton && index.isValid() && index.row() >= firstDayRow &&
                index.column() >= firstDayColumn)
                emit OnDblClick();
        }
    }
    return QWidget::eventFilter(watched, event);
}
