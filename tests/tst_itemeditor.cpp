#include "WindowFixture.h"
#include "window/data/DataFiles.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabBar>
#include <QLineEdit>
#include <QWindow>

class TestItemEditor : public QObject {
    Q_OBJECT
private slots:
    void probe() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("THIRD.KLD"), "A\r\nB\r\nC\r\nD\r\n");
        WindowUnderTest t;
        TMWform* w = t.startUncovered();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        qDebug() << "sound ticked" << w->SOUND->isChecked() << t.player.played;
        QTabBar* bar = w->Pager->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        qDebug() << "page" << w->PageIndex();
        TListBox* l = w->LB1;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        qDebug() << "STAT" << w->STAT->Caption() << "fix" << w->fix->Text() << l->hasFocus();
        {
        QWindow* win = w->windowHandle();
        auto at = [&](QWidget* x, QPoint p) { return x->mapTo(w, p); };
        QTest::mouseClick(win, Qt::RightButton, {}, at(l->viewport(), l->visualItemRect(l->item(2)).center()));
        qDebug() << "popup" << (QApplication::activePopupWidget() ? QApplication::activePopupWidget()->objectName() : "none");
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) m->close();
        // drag B onto D via window
        QTest::mousePress(win, Qt::LeftButton, {}, at(l->viewport(), l->visualItemRect(l->item(1)).center()));
        QTest::mouseMove(win, at(l->viewport(), l->visualItemRect(l->item(2)).center()));
        QTest::mouseMove(win, at(l->viewport(), l->visualItemRect(l->item(3)).center()));
        QTest::mouseRelease(win, Qt::LeftButton, {}, at(l->viewport(), l->visualItemRect(l->item(3)).center()));
        qDebug() << "after drag" << l->Items();
        // double click on STAT
        t.player.played.clear();
        w->STAT->SetCaption("hello");
        QTest::mouseDClick(win, Qt::LeftButton, {}, at(w->STAT, QPoint(20, 10)));
        qDebug() << "STAT dbl" << w->new9->isVisible() << w->fix->Text() << t.player.played << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none") << w->fix->cursorPosition() << w->fix->hasSelectedText();
        QTest::mouseClick(win, Qt::LeftButton, {}, at(w->utu, QPoint(5, 5)));
        qDebug() << "after exit" << w->new9->isVisible() << t.player.played;
        QTest::keyClick(win, Qt::Key_Delete, Qt::ShiftModifier);
        qDebug() << "focus" << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
        }
        // ctrl+i
        t.player.played.clear();
        QTest::keyClick(l, Qt::Key_I, Qt::ControlModifier);
        qDebug() << "ctrl+i" << w->new9->isVisible() << w->fix->Text() << t.player.played << l->hasFocus();
        // typing into fix
        w->fix->setFocus();
        w->fix->SetText("ABCD");
        w->fix->setCursorPosition(2);
        QTest::keyClicks(w->fix, "xy");
        qDebug() << "typed" << w->fix->Text() << w->fix->cursorPosition() << w->fix->isUndoAvailable();
        QGuiApplication::clipboard()->setText("pq");
        QTest::keyClick(w->fix, Qt::Key_V, Qt::ControlModifier);
        qDebug() << "pasted" << w->fix->Text() << w->fix->cursorPosition();
        w->fix->QLineEdit::setText("lower");
        qDebug() << "setText" << w->fix->Text();
        w->fix->insert("ins");
        qDebug() << "insert" << w->fix->Text();
        // TSHOW enter in field
        t.player.played.clear();
        w->fix->SetText("F");
        QLineEdit* le = w->TSHOW->lineEdit();
        le->setFocus();
        le->selectAll();
        QTest::keyClicks(le, "NOON");
        qDebug() << "before enter" << t.player.played << w->fix->Text();
        QTest::keyClick(le, Qt::Key_Return);
        qDebug() << "enter in TSHOW" << w->fix->Text() << t.player.played << w->TSHOW->Text();
        // popup pick
        t.player.played.clear();
        w->TSHOW->showPopup();
        QAbstractItemView* v = w->TSHOW->view();
        qDebug() << "popup visible" << v->isVisible();
        v->setCurrentIndex(v->model()->index(3, 0));
        QTest::keyClick(v, Qt::Key_Return);
        qDebug() << "picked" << w->fix->Text() << t.player.played << w->TSHOW->Text();
        // exit on list_2
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
        QTest::mouseClick(w->utu, Qt::LeftButton);
        qDebug() << "exit focus" << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none") << w->new9->isVisible();
        // mouse move on MWpanel
        QTest::mouseMove(w->MWpanel, QPoint(2, 19));
        qDebug() << "hint" << w->MWpanel->toolTip();
    }
};
CORKWISE_TEST_MAIN(TestItemEditor)
#include "tst_itemeditor.moc"
