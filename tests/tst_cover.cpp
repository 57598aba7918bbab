#include "WindowFixture.h"
#include "platform/Accelerators.h"
#include <QApplication>
class TestCover : public QObject {
    Q_OBJECT
private slots:
    void probe() {
        ScopedWorkFolder folder;
        WriteValidDataSet(folder.path());
        WindowUnderTest t;
        TMWform* w = t.start();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        qDebug() << "focus" << QApplication::focusWidget();
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            qDebug() << "tab ->" << QApplication::focusWidget();
        }
        w->prompt->setFocus();
        QTest::keyClick(w->prompt, Qt::Key_H, Qt::AltModifier);
        qDebug() << "played" << t.player.played << w->Pager->ActivePageIndex();
        qDebug() << "children" ;
        for (QObject* o : w->secure->children()) qDebug() << o->objectName();
    }
};
CORKWISE_TEST_MAIN(TestCover)
#include "tst_cover.moc"
