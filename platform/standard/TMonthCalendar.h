#pragma once
// The month calendar with settable colours. OnDblClick comes with a double
// click on a day; the day clicked is then the selected date.
//
// The calendar itself (a QCalendarWidget filling this control) is built when
// the control is first shown or asked for its size or its Calendar(): the
// board's sits on a page that most runs never open, and building one costs
// a fifth of the window's construction.
#include "platform/core/TColor.h"

#include <QCalendarWidget>
#include <QDate>

class TMonthCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(int TitleBackColor READ TitleBackColor WRITE SetTitleBackColor)
    Q_PROPERTY(int TitleTextColor READ TitleTextColor WRITE SetTitleTextColor)
    Q_PROPERTY(int MonthBackColor READ MonthBackColor WRITE SetMonthBackColor)
    Q_PROPERTY(int TrailingTextColor READ TrailingTextColor WRITE SetTrailingTextColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TMonthCalendar(QWidget* parent = nullptr);

    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor c);
    TColor TextColor() const { return textColor_; }
    void SetTextColor(TColor c);
    TColor TitleBackColor() const { return titleBackColor_; }
    void SetTitleBackColor(TColor c);
    TColor TitleTextColor() const { return titleTextColor_; }
    void SetTitleTextColor(TColor c);
    TColor MonthBackColor() const { return monthBackColor_; }
    void SetMonthBackColor(TColor c);
    TColor TrailingTextColor() const { return trailingTextColor_; }
    void SetTrailingTextColor(TColor c);
    // The colour of the font where no colour above applies (the year editor
    // and the month menu of the title).
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);

    QDate Date() const { return calendar_ ? calendar_->selectedDate() : date_; }
    void SetDate(const QDate& date);

    // The calendar, built on the first call.
    QCalendarWidget* Calendar() const;

    QSize sizeHint() const override { return Calendar()->sizeHint(); }
    QSize minimumSizeHint() const override { return Calendar()->minimumSizeHint(); }

signals:
    void OnDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColors();

    mutable QCalendarWidget* calendar_ = nullptr;
    QDate date_ = QDate::currentDate(); // until the calendar is built
    TColor backColor_ = platform::clWindow;
    TColor textColor_ = platform::clWindowText;
    TColor titleBackColor_ = platform::clActiveCaption;
    TColor titleTextColor_ = platform::clCaptionText;
    TColor monthBackColor_ = platform::clWindow;
    TColor trailingTextColor_ = platform::clGrayText;
    TColor fontColor_ = platform::clWindowText;
};
