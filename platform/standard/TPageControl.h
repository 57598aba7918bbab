#pragma once
// Page control with a tab strip. OnChange runs only for a change the user
// makes on the tab strip (a click on a tab, the arrow keys on the strip,
// Ctrl+Tab and Ctrl+Shift+Tab); selecting a page from code runs nothing.
// With OwnerDraw the window paints each tab itself through OnDrawTab, and a
// tab is as wide as its caption. When the tabs are wider than the strip,
// two scroll arrows at its right end bring the hidden ones into view.
#include <QTabBar>
#include <QTabWidget>

class TPageControl;

// A page of a page control. The form builds a page before it puts it into
// its page control, so the page's controls first take the application's
// font; a page draws without fallback faces from the start, as the form
// does (the form's faces hold every character of the files' code page), so
// that no control lays its text out in a font it never shows with.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr);
};

class TOwnerTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TOwnerTabBar(TPageControl* owner);

protected:
    void paintEvent(QPaintEvent* e) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    // Pages turn by a click on a tab and by the keys only, not by the wheel.
    void wheelEvent(QWheelEvent* e) override;

private:
    TPageControl* owner_;
};

class TPageControl : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)

public:
    explicit TPageControl(QWidget* parent = nullptr);

    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index); // a change by the program: no OnChange
    QWidget* Page(int index) const { return widget(index); }
    int PageCount() const { return count(); }
    QString TabCaption(int index) const { return tabText(index); }
    void SetTabCaption(int index, const QString& caption);

    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool on);

    // Padding around a caption inside its tab, in pixels.
    static constexpr int TabPaddingX = 5;
    static constexpr int TabPaddingY = 3;

signals:
    void OnChange();
    // Paint one tab: the painter is prepared with the control's font.
    void OnDrawTab(QPainter& painter, int index, const QRect& rect, bool active);

private:
    friend class TOwnerTabBar;
    TOwnerTabBar* bar_;
    bool ownerDraw_ = false;
    bool programChange_ = false;
};
