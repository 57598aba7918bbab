// Nothing under the cover takes a click, and the top bar works under it.
#include "CoverFixture.h"

class TestCoverClicks : public QObject {
    Q_OBJECT

private slots:
    void coveredPagesTakeNoClicks_data() { AddClickAttempts(); }
    void coveredPagesTakeNoClicks() { TryUnderTheCover(); }

    // The top bar works under the cover: Home picks page 0 silently, Mark
    // does nothing; neither touches the pages' controls.
    void topBarUnderTheCover_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("Home by Alt+H") << "BAK" << true << int(SHOW);
        QTest::newRow("Home by mouse") << "BAK" << false << int(SHOW);
        QTest::newRow("Mark by Alt+M") << "marc" << true << int(LIST_3);
        QTest::newRow("Mark by mouse") << "marc" << false << int(LIST_3);
    }
    void topBarUnderTheCover() {
        QFETCH(QString, button);
        QFETCH(bool, byKey);
        QFETCH(int, pageAfter);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        b.Click(b.TabCentre(LIST_3));
        b.Click(b.ItemCentre(w->LB3, 1));
        b.CoverByKey();
        QVERIFY(w->Covered());
        SignalLog signalsSeen;
        InputLog inputSeen;
        WatchTheCoveredBoard(w, signalsSeen, inputSeen);
        const QStringList lb3 = w->LB3->Items();
        b.t.player.played.clear();

        if (byKey)
            b.Key(button == QLatin1String("BAK") ? Qt::Key_H : Qt::Key_M, Qt::AltModifier);
        else
            b.Click(b.Centre(w->findChild<QWidget*>(button)));

        QVERIFY(w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), pageAfter);
        QVERIFY(b.t.player.played.isEmpty());
        QCOMPARE(b.Focus(), w->prompt);
        QCOMPARE(inputSeen.seen, QStringList());
        QVERIFY2(!signalsSeen.seen.contains(QStringLiteral("Pager.OnChange")), qPrintable(signalsSeen.seen.join(' ')));
        // Only the page control's own report of the page Home picked.
        for (const QString& s : signalsSeen.seen)
            QVERIFY2(s.endsWith(QLatin1String(".currentChanged")), qPrintable(s));
        QCOMPARE(w->LB3->Items(), lb3);
        b.Enter();
        QCOMPARE(w->Pager->ActivePageIndex(), pageAfter);
    }
};

CORKWISE_TEST_MAIN(TestCoverClicks)
#include "tst_coverclicks.moc"
