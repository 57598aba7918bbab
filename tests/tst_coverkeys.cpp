// Nothing under the cover takes a key, and Tab stays on the cover and the
// top bar.
#include "CoverFixture.h"

class TestCoverKeys : public QObject {
    Q_OBJECT

private slots:
    void coveredPagesTakeNoKeys_data() { AddKeyAttempts(); }
    void coveredPagesTakeNoKeys() { TryUnderTheCover(); }

    // Tab and Shift+Tab visit only the password field, Enter and the top
    // bar's two buttons.
    void tabStaysOnTheCoverAndTheTopBar_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("coverOn"); // -1: covered since start
        QTest::addColumn<QString>("focusBeforeCover");
        for (bool forward : {true, false}) {
            const char* dir = forward ? "Tab" : "Shift+Tab";
            QTest::addRow("%s since start", dir) << forward << -1 << "";
            QTest::addRow("%s, covered from the SHOW list", dir) << forward << int(SHOW) << "Listshow";
            QTest::addRow("%s, covered from CONFIGURE", dir) << forward << int(CONFIGURE) << "LISTFILES";
            QTest::addRow("%s, covered from the LOG", dir) << forward << int(LOG) << "MEMOLOG";
        }
    }
    void tabStaysOnTheCoverAndTheTopBar() {
        QFETCH(bool, forward);
        QFETCH(int, coverOn);
        QFETCH(QString, focusBeforeCover);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        if (coverOn >= 0) {
            b.Enter();
            b.Click(b.TabCentre(coverOn));
            w->findChild<QWidget*>(focusBeforeCover)->setFocus(Qt::OtherFocusReason);
            QCOMPARE(Name(b.Focus()), focusBeforeCover);
            b.CoverByKey();
            QVERIFY(w->Covered());
        }
        InputLog inputSeen;
        for (QWidget* x : Pages(w))
            inputSeen.Watch(x);

        auto press = [&] { forward ? b.Key(Qt::Key_Tab) : b.Key(Qt::Key_Backtab, Qt::ShiftModifier); };
        QSet<QString> visited{Name(b.Focus())};
        for (int i = 0; i < 12; ++i) {
            press();
            visited << Name(b.Focus());
        }
        QCOMPARE(visited, (QSet<QString>{"prompt", "permit", "marc", "BAK"}));
        QCOMPARE(inputSeen.seen, QStringList());

        // Uncovered, the same key brings the focus onto a page.
        b.Enter();
        bool reachedPage = false;
        for (int i = 0; i < 100 && !reachedPage; ++i) {
            press();
            reachedPage = IsUnderTheCover(w, b.Focus());
        }
        QVERIFY(reachedPage);
    }
};

CORKWISE_TEST_MAIN(TestCoverKeys)
#include "tst_coverkeys.moc"
