/*
 * Runs a tab widget whose strip is either drawn by Qt or, with owner drawing on, measured here and
 * painted by whoever handles OnDrawTab. The bar asks its owner for the mode at each measuring and
 * painting, so switching it must also force a new layout.
 */
#include "platform/standard/TPageControl.h"

#include <QFont>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QWheelEvent>

TOwnerTabBar::TOwnerTabBar(TPageControl* owner) : QTabBar(owner), owner_(owner) {
    setDrawBase(false);
    setExpanding(false);
    // Tabs that do not fit the strip are reached by its two scroll arrows.
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

QSize TOwnerTabBar::tabSizeHint(int index) const {
    if (!owner_->OwnerDraw())
        return QTabBar::tabSizeHint(index);
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(tabText(index)) + 2 * TPageControl::TabPaddingX;
    // A caption 40 pixels wide in a font 13 pixels high gives a tab of 40 + 10 = 50 by 13 + 6 + 2
    // = 21.
    const int h = fm.height() + 2 * TPageControl::TabPaddingY + 2;
    return {w, h};
}

void TOwnerTabBar::wheelEvent(QWheelEvent* e) { e->ignore(); }

void TOwnerTabBar::paintEvent(QPaintEvent* e) {
    if (!owner_->OwnerDraw()) {
        QTabBar::paintEvent(e);
        return;
    }
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        p.save();
        p.setFont(font());
        // The clip keeps a handler from painting over the neighbouring tabs.
        p.setClipRect(tabRect(i));
        emit owner_->OnDrawTab(p, i, tabRect(i), i == currentIndex());
        p.restore();
    }
}

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {
    QFont whole;
    whole.setStyleStrategy(QFont::NoFontMerging);
    setFont(whole);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), bar_(new TOwnerTabBar(this)) {
    setTabBar(bar_);
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!programChange_)
            emit OnChange();
    });
}

void TPageControl::SetActivePageIndex(int index) {
    // currentChanged is emitted inside setCurrentIndex(), so the flag has to be up around that
    // call for the constructor's handler to see it.
    programChange_ = true;
    setCurrentIndex(index);
    programChange_ = false;
}

void TPageControl::SetTabCaption(int index, const QString& caption) {
    setTabText(index, caption);
    bar_->update();
}

void TPageControl::SetOwnerDraw(bool on) {
    ownerDraw_ = on;
    bar_->setFont(font());
    // Tab sizes depend on owner drawing: make the bar measure again.
    for (int i = 0; i < count(); ++i)
        bar_->setTabText(i, tabText(i));
    bar_->update();
}
