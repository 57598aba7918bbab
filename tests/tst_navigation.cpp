// Moving between the pages of the real window by its tab strip, the Home
// button, the clock in the top bar and the SOUND box.
#include "WindowFixture.h"

#include "platform/services/Hints.h"
#include "platform/standard/TRadioButton.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Names for findChild. The loops in searchPageTurnsTheListRadiosOff pair them with spies by index
// and run to a fixed 7, so a name added here needs that bound changed too.
const char* const kRadios[] = {"searchshow", "RadioButton1", "search1", "search2", "search3", "search4", "search5"};

// The window started, uncovered and active, with the sounds recorded.
struct Board : BoardFixture {
    QTabBar* tabs() const { return w->Pager->tabBar(); }
    template <class T>
    T* control(const char* name) const {
        return w->findChild<T*>(QLatin1String(name));
    }
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test run, also a failed one. clockCaption changes the
    // process-wide default locale, which would otherwise reach the windows of later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // What a change by tab does on each page, starting with the item editor
    // open and a name in the list label.
    void pageChangeByTab_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("pimpShown");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("statHint");
        const QString list = QStringLiteral("Double Click to Edit");
        QTest::newRow("SHOW") << 0 << "SHOW" << false << true << list;
        QTest::newRow("INCLUDE") << 1 << "INCLUDE" << false << true << list;
        QTest::newRow("LIST_1 by its name") << 2 << "GROCERIES" << false << true << list;
        QTest::newRow("LIST_2") << 3 << "LIST_2" << false << true << list;
        QTest::newRow("LIST_3") << 4 << "LIST_3" << false << true << list;
        QTest::newRow("LIST_4") << 5 << "LIST_4" << false << true << list;
        QTest::newRow("LIST_5 by its name") << 6 << "CAR" << false << true << list;
        QTest::newRow("CONFIGURE") << 7 << "CONFIGURE" << false << false << QString();
        QTest::newRow("SEARCH/EDIT") << 8 << "SEARCH/EDIT" << true << false << QString();
        QTest::newRow("LOG") << 9 << "LOG" << false << false << QString();
        QTest::newRow("HELP") << 10 << "HELP" << false << false << QString();
    }
    void pageChangeByTab() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(bool, pimpShown);
        QFETCH(bool, editorOpen);
        QFETCH(QString, statHint);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->EP1->SetText(QStringLiteral("groceries"));
        w->EP5->SetText(QStringLiteral("car"));
        w->FIXERClick(w->FIXER);
        // Start from a page that shows the list label, so that hiding it shows.
        w->Pager->SetActivePageIndex(page == 8 ? 9 : 8);
        w->PIMP->setVisible(true);
        w->PIMP->SetCaption(QStringLiteral("LIST_3"));
        w->OpenEditor();
        b.t.player.played.clear();

        b.clickTab(page);

        QCOMPARE(w->Pager->ActivePageIndex(), page);
        QCOMPARE(w->CAPSHOW->Caption(), caption);
        QCOMPARE(w->PIMP->isVisible(), pimpShown);
        QCOMPARE(w->PIMP->Caption(), QStringLiteral("LIST_3"));
        QCOMPARE(w->new9->isVisible(), editorOpen);
        QCOMPARE(platform::Hint(w->STAT), statHint);
        QCOMPARE(b.t.player.played, QList<int>{0});
        QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));
    }

    // Changes by tab without sound: SOUND unticked.
    // Five long list names (up to the 16 characters a name may have) make
    // the tabs wider than the strip: the strip then shows scroll arrows, the
    // tabs keep the width of their captions, and every page can be reached
    // by the mouse alone.
    void everyPageReachableWithLongListNames() {
        Board b;
        b.writeFiles(
            {}, SettingsBytes(
                    {"NINE CHAR", "SIXTEEN CHARS 16", "GROCERIES ETC 16", "BILLS TO PAY 16C", "WHERE PUT 16CHAR"}, 3));
        QVERIFY(b.open());
        QTabBar* bar = b.tabs();
        QCOMPARE(bar->tabText(3), QStringLiteral("SIXTEEN CHARS 16"));
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->tabRect(i).width(), fm.horizontalAdvance(bar->tabText(i)) + 10);
        QVERIFY(b.w->rect().contains(bar->geometry().translated(bar->parentWidget()->mapTo(b.w, QPoint()))));
        QAbstractButton* left = nullptr;
        QAbstractButton* right = nullptr;
        for (auto* arrow : bar->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::LeftArrow)
                left = arrow;
            else if (arrow->arrowType() == Qt::RightArrow)
                right = arrow;
        }
        QVERIFY(left && right);
        // To the last page and back to the first, by clicks only.
        QList<int> order;
        for (int p = 1; p < bar->count(); ++p)
            order << p;
        for (int p = bar->count() - 2; p >= 0; --p)
            order << p;
        for (int page : order) {
            const int stripEnd = left->isVisible() ? std::min(left->x(), right->x()) : bar->width();
            for (int tries = 0; tries < 40; ++tries) {
                const QRect r = bar->tabRect(page);
                if (r.left() >= 0 && r.right() < stripEnd)
                    break;
                QAbstractButton* arrow = r.left() < 0 ? left : right;
                QVERIFY2(arrow->isVisible() && arrow->isEnabled(), qPrintable(bar->tabText(page)));
                Click(arrow, arrow->rect().center());
            }
            const QRect r = bar->tabRect(page);
            QVERIFY2(r.left() >= 0 && r.right() < stripEnd, qPrintable(bar->tabText(page)));
            Click(bar, r.center());
            QCOMPARE(b.w->PageIndex(), page);
        }
        QVERIFY(b.t.errors.isEmpty());
    }

    // Changes by tab without sound: SOUND unticked.
    void pageChangeIsSilentWithSoundOff() {
        Board b;
        QVERIFY(b.open());
        // The sound list is not cleared in this test, so opening the window and unticking the box
        // have to be silent as well.
        b.w->SOUND->setChecked(false);
        b.clickTab(9);
        QCOMPARE(b.w->CAPSHOW->Caption(), QStringLiteral("LOG"));
        QVERIFY(b.t.player.played.isEmpty());
    }

    void tabOfTheShownPageChangesNothing() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        b.clickTab(8);
        w->PIMP->SetCaption(QStringLiteral("LIST_2"));
        platform::SetHint(w->STAT, QStringLiteral("marker"));
        w->OpenEditor();
        w->CAPSHOW->SetCaption(QStringLiteral("marker"));
        b.t.player.played.clear();
        QSignalSpy changes(w->Pager, &TPageControl::OnChange);

        b.clickTab(8);

        QCOMPARE(changes.count(), 0);
        QVERIFY(b.t.player.played.isEmpty());
        QCOMPARE(w->CAPSHOW->Caption(), QStringLiteral("marker"));
        QCOMPARE(platform::Hint(w->STAT), QStringLiteral("marker"));
        QVERIFY(w->new9->isVisible());
        QVERIFY(w->PIMP->isVisible());
    }

    // Every way the user turns a page on the tab strip runs the page change;
    // the wheel over the strip turns none.
    void userChangesOnTheTabStrip_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = int(Qt::ControlModifier), ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        // The modifiers travel as int, because the table's column is an int; they are turned back
        // into Qt flags at the key click.
        QTest::newRow("Right on the strip") << 2 << "tabs" << int(Qt::Key_Right) << 0 << 3;
        QTest::newRow("Left on the strip") << 2 << "tabs" << int(Qt::Key_Left) << 0 << 1;
        QTest::newRow("Ctrl+Tab in the SHOW list") << 0 << "Listshow" << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Shift+Tab in LB3") << 4 << "LB3" << int(Qt::Key_Tab) << ctrlShift << 3;
        QTest::newRow("Ctrl+Tab in the log") << 9 << "MEMOLOG" << int(Qt::Key_Tab) << ctrl << 10;
        QTest::newRow("Ctrl+Tab in a list name") << 7 << "EP2" << int(Qt::Key_Tab) << ctrl << 8;
        // Qt reports Shift+Tab as Key_Backtab on many platforms, while the LB3 row sends Key_Tab
        // with Shift. Between them the two rows cover both forms.
        QTest::newRow("Ctrl+Shift+Tab on the strip") << 1 << "tabs" << int(Qt::Key_Backtab) << ctrlShift << 0;
        // Equal "from" and "to" mark the row where nothing may happen. Page 3 has neighbours on
        // both sides, so a turn in either direction would be possible.
        QTest::newRow("wheel turns nothing") << 3 << "wheel" << 0 << 0 << 3;
    }
    void userChangesOnTheTabStrip() {
        QFETCH(int, from);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        // Comes before the focus is set, since a control on a hidden page cannot take it. It runs
        // no page change, so the marker caption set next stays until the user's action.
        w->Pager->SetActivePageIndex(from);
        w->CAPSHOW->SetCaption(QStringLiteral("before"));
        // "tabs" and "wheel" are not object names; both stand for the tab strip, and any other
        // value is looked up in the window.
        QWidget* target = focus == "tabs" || focus == "wheel" ? b.tabs() : b.control<QWidget>(qPrintable(focus));
        QVERIFY(target);
        target->setFocus();
        QVERIFY(target->hasFocus());
        b.t.player.played.clear();

        if (focus == "wheel") {
            // One step each way. Two turns could cancel out and end on page 3 again, but the sound
            // and the caption checked below would give them away.
            for (int delta : {-120, 120}) {
                const QPointF at = b.tabs()->tabRect(from).center();
                QWheelEvent wheel(at, b.tabs()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(b.tabs(), &wheel);
            }
        } else {
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }

        QCOMPARE(w->Pager->ActivePageIndex(), to);
        if (to == from) {
            QCOMPARE(w->CAPSHOW->Caption(), QStringLiteral("before"));
            QVERIFY(b.t.player.played.isEmpty());
        } else {
            // The expected caption is read from the tab itself, so the rows need not repeat the
            // page names.
            QCOMPARE(w->CAPSHOW->Caption(), w->Pager->TabCaption(to));
            QCOMPARE(b.t.player.played, QList<int>{0});
        }
    }

    void pageSelectedByTheProgramRunsNothing() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->Pager->SetActivePageIndex(8);
        // Page 8 is shown, but the caption still reads SHOW, because the code that sets it belongs
        // to the user's page change.
        QCOMPARE(w->CAPSHOW->Caption(), QStringLiteral("SHOW"));
        QVERIFY(!w->PIMP->isVisible());
        QVERIFY(b.t.player.played.isEmpty());
    }

    void includeScrolledToItsEnd_data() {
        QTest::addColumn<int>("items");
        QTest::newRow("empty") << 0;
        QTest::newRow("fits") << 3;
        QTest::newRow("more than fit") << 300;
    }
    void includeScrolledToItsEnd() {
        QFETCH(int, items);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        QStringList lines;
        for (int i = 0; i < items; ++i)
            lines << QStringLiteral("ITEM %1").arg(i);
        w->Listinclude->SetItems(lines);
        // Starts at the top, so any scrolling found later comes from the tab click.
        w->Listinclude->SetTopIndex(0);
        b.clickTab(1);
        QVERIFY(b.t.errors.isEmpty());
        // An empty list has no last row to look for (items - 1 would be -1); it is enough that the
        // click raised no error and the top stayed at 0.
        if (items == 0) {
            QCOMPARE(w->Listinclude->TopIndex(), 0);
            return;
        }
        QVERIFY(RowInView(w->Listinclude, items - 1));
        // Compares two truth values: with 300 items the list must have scrolled, and with 3 it
        // must not have.
        QCOMPARE(w->Listinclude->TopIndex() > 0, items == 300);
    }

    void configureFocusesTheRecentFiles() {
        Board b;
        QVERIFY(b.open());
        b.clickTab(7);
        // The click itself would leave the focus elsewhere, so the page change has to move it into
        // the list.
        QCOMPARE(QApplication::focusWidget(), b.w->LISTFILES);
    }

    // SEARCH/EDIT: its seven list radios end off, and none of their handlers
    // runs for it.
    void searchPageTurnsTheListRadiosOff() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        // The first visit is there to choose search3 by hand. After leaving for page 0, the second
        // visit has a checked radio to turn off.
        b.clickTab(8);
        auto* chosen = b.control<TRadioButton>("search3");
        QVERIFY(chosen);
        chosen->setChecked(true);
        b.clickTab(0);
        // The spies are made after search3 was checked, so they count just the events of the
        // second visit.
        QList<QSignalSpy*> spies;
        for (const char* name : kRadios)
            spies << new QSignalSpy(b.control<TRadioButton>(name), &TRadioButton::OnClick);

        b.clickTab(8);

        // dumdum holds the check in place of the seven, which are tested one by one below.
        QVERIFY(w->dumdum->isChecked());
        for (int i = 0; i < 7; ++i) {
            QVERIFY2(!b.control<TRadioButton>(kRadios[i])->isChecked(), kRadios[i]);
            QVERIFY2(spies[i]->isEmpty(), kRadios[i]);
        }
        qDeleteAll(spies);
    }

    // LOG: the caret at the end of the log, nothing selected, in view; the
    // first time the log is shown and after the user left it elsewhere.
    void logCaretAtTheEnd_data() {
        QTest::addColumn<bool>("visitedBefore");
        QTest::addColumn<bool>("finalBreak");
        QTest::newRow("first visit") << false << true;
        QTest::newRow("return visit") << true << true;
        QTest::newRow("return visit, no final break") << true << false;
    }
    void logCaretAtTheEnd() {
        QFETCH(bool, visitedBefore);
        QFETCH(bool, finalBreak);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        QString text;
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("JAN/05/2024  3:07:09 PM  LINE %1\r\n").arg(i);
        // Leaves the last line without a break, so the caret must end behind the typed words and
        // not at the start of an empty line.
        if (!finalBreak)
            text += QStringLiteral("typed by hand");
        w->MEMOLOG->SetText(text);
        if (visitedBefore) {
            b.clickTab(9);
            // Leaves characters 10 to 40 selected and the view at the top, so the next visit has
            // to undo both the selection and the scroll position.
            w->MEMOLOG->SetSelStart(10);
            w->MEMOLOG->SetSelLength(30);
            w->MEMOLOG->verticalScrollBar()->setValue(0);
            // Leaves the log, as a click on the tab already shown would run no page change.
            b.clickTab(0);
        }
        b.clickTab(9);
        QCOMPARE(w->MEMOLOG->SelStart(), int(text.size()));
        QCOMPARE(w->MEMOLOG->SelLength(), 0);
        // Handles pending events first, so that layout or scrolling put off until then is done
        // before the view is checked.
        QCoreApplication::processEvents();
        QVERIFY(CaretInView(w->MEMOLOG));
        QCOMPARE(w->MEMOLOG->Text(), text);
    }

    // Home selects SHOW silently under the cover and with the confirmation
    // sound otherwise; only the top bar's labels follow it.
    void home_data() {
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QList<int>>("sounds");
        QTest::newRow("uncovered") << false << QList<int>{1};
        QTest::newRow("covered") << true << QList<int>{};
    }
    void home() {
        QFETCH(bool, covered);
        QFETCH(QList<int>, sounds);
        Board b;
        QVERIFY(b.open(!covered));
        TMWform* w = b.w;
        if (covered) {
            w->Pager->SetActivePageIndex(8);
            w->PIMP->setVisible(true);
        } else {
            b.clickTab(8);
        }
        w->PIMP->SetCaption(QStringLiteral("LIST_4"));
        w->CAPSHOW->SetCaption(QStringLiteral("SEARCH/EDIT"));
        b.t.player.played.clear();
        QSignalSpy changes(w->Pager, &TPageControl::OnChange);

        Click(w->BAK, w->BAK->rect().center());

        QCOMPARE(w->Pager->ActivePageIndex(), 0);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(b.t.player.played, sounds);
        QCOMPARE(w->CAPSHOW->Caption(), QStringLiteral("SHOW"));
        QCOMPARE(w->PIMP->Caption(), QString());
        QVERIFY(w->PIMP->isVisible());
        QVERIFY(!w->new9->isVisible());
        QCOMPARE(platform::Hint(w->STAT), covered ? QStringLiteral("DOUBLECLICK\r\nTO EDIT") : QString());
        QCOMPARE(w->Covered(), covered);
    }

    // The clock's text uses the date and time formats of the locale the
    // window was created in; a locale without its own (C, POSIX) reads as
    // English with slashes.
    void clockCaption_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("caption");
        const QDateTime afternoon(QDate(2026, 12, 21), QTime(15, 7, 9));
        QTest::newRow("C") << "C" << afternoon << "Monday  Dec/21/2026   15:07:09";
        QTest::newRow("POSIX") << "POSIX" << afternoon << "Monday  Dec/21/2026   15:07:09";
        QTest::newRow("en_US") << "en_US" << afternoon << "Monday  Dec/21/2026   3:07:09 PM";
        QTest::newRow("en_US after midnight")
            << "en_US" << QDateTime(QDate(2026, 12, 22), QTime(0, 0, 1)) << "Tuesday  Dec/22/2026   12:00:01 AM";
        QTest::newRow("de_DE English day name") << "de_DE" << afternoon << "Monday  Dez.21.2026   15:07:09";
    }
    void clockCaption() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, caption);
        QLocale::setDefault(QLocale(locale));
        Board b;
        QVERIFY(b.open());
        // Later changes of the locale do not reach the board.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(platform::ClockCaption(now, b.w->Dates), caption);

        // The clock shows the time in the formats of creation, not in those
        // of the locale in force now, which read differently.
        const auto created = platform::DateSettings::FromLocale(QLocale(locale));
        const auto later = platform::DateSettings::FromLocale(QLocale(QStringLiteral("fr_FR")));
        const QDateTime before = QDateTime::currentDateTime();
        b.w->Timer1Timer(b.w->Timer1);
        const QDateTime after = QDateTime::currentDateTime();
        const QString shown = b.w->newans->Caption();
        QVERIFY2(shown == platform::ClockCaption(before, created) || shown == platform::ClockCaption(after, created),
                 qPrintable(shown));
        QVERIFY(shown != platform::ClockCaption(before, later) && shown != platform::ClockCaption(after, later));
    }

    // The clock's panel repaints when the shown second changes, and ticks
    // within one second leave it alone.
    void clockRepaintsOnlyWhenItsTextChanges() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        PaintCounter counter;
        w->newans->installEventFilter(&counter);

        QTRY_VERIFY(!w->newans->Caption().isEmpty());
        const QString shown = w->newans->Caption();
        QCoreApplication::processEvents();
        counter.paints = 0;
        QTRY_VERIFY_WITH_TIMEOUT(w->newans->Caption() != shown, 3000);
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);

        w->Timer1->stop();
        bool sameSecond = false;
        for (int attempt = 0; attempt < 5 && !sameSecond; ++attempt) {
            w->Timer1Timer(w->Timer1);
            QCoreApplication::processEvents();
            counter.paints = 0;
            const QString first = w->newans->Caption();
            for (int tick = 0; tick < 3; ++tick)
                w->Timer1Timer(w->Timer1);
            QCoreApplication::processEvents();
            sameSecond = w->newans->Caption() == first;
            if (sameSecond)
                QCOMPARE(counter.paints, 0);
        }
        QVERIFY(sameSecond);
    }

    void clockRunsUnderTheCover() {
        Board b;
        QVERIFY(b.open(false));
        QVERIFY(b.w->Timer1->isActive());
        QTRY_VERIFY(!b.w->newans->Caption().isEmpty());
    }

    // After each tick the clock sleeps until just after the next second
    // begins: it wakes once a second and shows a new second at its start.
    void clockWakesJustAfterEachSecondBegins() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        for (int tick = 0; tick < 2; ++tick) {
            const QString shown = w->newans->Caption();
            QTRY_VERIFY_WITH_TIMEOUT(w->newans->Caption() != shown, 3000);
            QVERIFY(w->Timer1->isActive());
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            const qint64 wake = now + w->Timer1->remainingTime();
            // The wake lies in the next second, a few milliseconds into it
            // (the timer rounds to whole milliseconds).
            QCOMPARE(wake / 1000, now / 1000 + 1);
            QVERIFY2(wake % 1000 <= TMWform::ClockLagMs + 5, qPrintable(QString::number(wake % 1000)));
        }
    }

    // SOUND hands the focus to the SHOW list, whoever changes it; under the
    // cover at start-up the focus stays in the password field.
    void soundBoxFocusesTheShowList_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("user's click") << true;
        QTest::newRow("set by the program") << false;
    }
    void soundBoxFocusesTheShowList() {
        QFETCH(bool, byMouse);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        // The box starts ticked, so false comes first and true second; each round is then a real
        // change.
        for (bool tick : {false, true}) {
            // Takes the focus away in each round. Otherwise the second round would find it in the
            // list from the first and prove nothing.
            w->COP->setFocus();
            QVERIFY(w->COP->hasFocus());
            if (byMouse)
                Click(w->SOUND, w->SOUND->rect().center());
            else
                w->SOUND->setChecked(tick);
            QCOMPARE(w->SOUND->isChecked(), tick);
            QCOMPARE(QApplication::focusWidget(), w->Listshow);
        }
        QVERIFY(b.t.errors.isEmpty());
    }

    void soundTickedAtStartLeavesTheFocusInThePassword() {
        Board b;
        QVERIFY(b.open(false));
        QVERIFY(b.w->SOUND->isChecked());
        // Asks the window for its own focus child, which Qt keeps even while the window is not
        // active, unlike QApplication::focusWidget().
        QCOMPARE(b.w->focusWidget(), b.w->prompt);
        QVERIFY(b.t.errors.isEmpty());
    }
};

CORKWISE_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
