// The cover and the password, end to end through the real window: which
// texts lift the cover, what Cover resets, the fly-in of the diamonds, the
// Caps Lock hints, and that the password is never written in clear. That
// nothing under the cover takes input is in tst_coverclicks, tst_coverkeys
// and tst_coveraccelerators.
#include "CoverFixture.h"

#include <QAbstractEventDispatcher>
#include <QDirIterator>
#include <QPaintEvent>

#include <algorithm>
#include <array>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

class TestCover : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Leave the lock off and the key up for the next test.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
        // Sent to the application because the test's window is already gone. The release comes
        // before the check: after a row that ends in "P" the key is still held and reads as off,
        // and letting go would turn it on. Asking first would miss that case.
        QCoreApplication::sendEvent(qApp, &release);
        if (platform::CapsLockOn()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
            QCoreApplication::sendEvent(qApp, &press);
            QCoreApplication::sendEvent(qApp, &release);
        }
        QVERIFY(!platform::CapsLockOn());
    }

    // ---- Enter

    void enterComparesExactly_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("uncovers");
        QTest::newRow("with its capitals") << "Fuse7Wire"
                                           << "Fuse7Wire" << true;
        QTest::newRow("all in lower case") << "Fuse7Wire"
                                           << "fuse7wire" << false;
        QTest::newRow("all in capitals") << "fusewire"
                                         << "FUSEWIRE" << false;
        QTest::newRow("one character short") << "Fuse7Wire"
                                             << "Fuse7Wir" << false;
        QTest::newRow("one character more") << "Fuse7Wire"
                                            << "Fuse7Wire1" << false;
        QTest::newRow("a trailing blank") << "Fuse"
                                          << "Fuse " << false;
        QTest::newRow("empty field") << "Fuse"
                                     << "" << false;
        QTest::newRow("no password, empty field") << ""
                                                  << "" << true;
        QTest::newRow("no password, a blank") << ""
                                              << " " << false;
        QTest::newRow("no password, a word") << ""
                                             << "Fuse" << false;
    }
    void enterComparesExactly() {
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(bool, uncovers);
        Board b(password);
        QVERIFY(b.Start());
        TMWform* w = b.w;
        QCOMPARE(b.Focus(), w->prompt);
        b.Type(typed);
        QCOMPARE(w->prompt->Text(), typed);
        b.t.player.played.clear();
        const QString before = b.Snap();

        b.Click(b.Centre(w->permit));

        QCOMPARE(w->Covered(), !uncovers);
        QCOMPARE(w->secure->isVisible(), !uncovers);
        for (QWidget* x : {static_cast<QWidget*>(w->fix), static_cast<QWidget*>(w->STAT),
                           static_cast<QWidget*>(w->MWpanel), static_cast<QWidget*>(w->Pager)})
            QVERIFY2(x->isEnabled() == uncovers, qPrintable(x->objectName()));
        QCOMPARE(w->Timer3->isActive(), !uncovers);
        // The field keeps its text either way; a wrong text does nothing at
        // all: no message, no sound, nothing else changes.
        QCOMPARE(w->prompt->Text(), typed);
        QVERIFY(b.t.errors.isEmpty());
        QVERIFY(b.t.questions.isEmpty());
        QVERIFY(b.t.player.played.isEmpty());
        if (!uncovers) {
            QCOMPARE(b.Snap(), before);
            QCOMPARE(b.Focus(), w->prompt);
        }
    }

    // The password, the password field and the hint show a "*" for every
    // character, whatever it is.
    void secretFieldsShowStars_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("password field") << "prompt";
        QTest::newRow("password") << "passhold";
        QTest::newRow("password hint") << "HINTING";
    }
    void secretFieldsShowStars() {
        QFETCH(QString, field);
        Board b;
        QVERIFY(b.Start());
        auto* edit = b.w->findChild<TEdit*>(field);
        QVERIFY(edit);
        edit->SetText(QStringLiteral("Ab 1\u00e9"));
        QCOMPARE(edit->displayText(), QStringLiteral("*****"));
    }

    // Return in the password field is no Enter; the accelerator and the
    // button's own keys are.
    void keysThatPressEnter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("uncovers");
        QTest::newRow("Return in the field") << "prompt" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::newRow("keypad Enter in the field")
            << "prompt" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("Alt+E in the field")
            << "prompt" << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("Return on Enter") << "permit" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Space on Enter") << "permit" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    }
    void keysThatPressEnter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, uncovers);
        // No password: every Enter would uncover.
        Board b{QString()};
        QVERIFY(b.Start());
        if (focus == QLatin1String("permit"))
            b.Key(Qt::Key_Tab);
        QCOMPARE(Name(b.Focus()), focus);

        b.Key(key, mods);

        QCOMPARE(b.w->Covered(), !uncovers);
        QVERIFY(b.t.errors.isEmpty());
    }

    // Alt with a letter that no control under the cover may answer leaves
    // the password field as it was.
    void altLetterIsNotTyped_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+P, the LOG page's Print") << int(Qt::Key_P);
        QTest::newRow("Alt+Q, nobody's") << int(Qt::Key_Q);
    }
    void altLetterIsNotTyped() {
        QFETCH(int, key);
        Board b;
        QVERIFY(b.Start());
        b.Type(QStringLiteral("Fu"));
        // Typed as a plain letter, the key would make the text "Fup". "Fu" shows that it was
        // neither inserted nor dropped into the field by the failed accelerator.
        b.Key(key, Qt::AltModifier);
        QVERIFY(b.w->Covered());
        QCOMPARE(b.w->prompt->Text(), QStringLiteral("Fu"));
    }

    // ---- Caps Lock

    void capsLockHints_data() {
        QTest::addColumn<QString>("keys"); // P press, R release of Caps Lock; letters typed
        QTest::addColumn<bool>("on");
        QTest::newRow("never pressed") << "" << false;
        QTest::newRow("pressed and released") << "PR" << true;
        QTest::newRow("on, letters typed since") << "PRab" << true;
        QTest::newRow("held down, was off") << "P" << false;
        QTest::newRow("held down, was on") << "PRP" << false;
        QTest::newRow("pressed twice") << "PRPR" << false;
        QTest::newRow("pressed three times") << "PRPRPR" << true;
    }
    void capsLockHints() {
        QFETCH(QString, keys);
        QFETCH(bool, on);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        // No hint over the field, the design hint over the password, until
        // the mouse first moves over them.
        QCOMPARE(platform::Hint(w->prompt), QString());
        QCOMPARE(platform::Hint(w->passhold), QStringLiteral("Set Password Here"));

        CapsLock(b.Win(), keys);
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(platform::Hint(w->prompt),
                 on ? QStringLiteral(" Caps Lock is On") : QStringLiteral(" Caps Lock is Off"));

        // The same state over the password on the CONFIGURE page.
        w->prompt->SetText(BoardPassword);
        w->permit->Click();
        b.Click(b.TabCentre(CONFIGURE));
        QCOMPARE(w->Pager->ActivePageIndex(), int(CONFIGURE));
        QCOMPARE(platform::Hint(w->passhold), QStringLiteral("Set Password Here"));
        b.MoveTo(b.Centre(w->passhold));
        QCOMPARE(platform::Hint(w->passhold), on ? QStringLiteral("Set Password here  Caps Lock is On")
                                                 : QStringLiteral("Set Password here  Caps Lock is Off"));
    }

    // The hint is the one the last move set: a change of the lock shows at
    // the next move, not before.
    void capsLockHintFollowsTheLastMove() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        CapsLock(b.Win(), QStringLiteral("PR"));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is On"));
        CapsLock(b.Win(), QStringLiteral("P"));
        b.MoveTo(b.Centre(w->prompt) + QPoint(5, 0));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
    }

    // Typed with Caps Lock on, the password is another text; the hint says so.
    void capsLockTypedPasswordDoesNotUncover() {
        Board b(QStringLiteral("fusewire"));
        QVERIFY(b.Start());
        TMWform* w = b.w;
        CapsLock(b.Win(), QStringLiteral("PR"));
        b.Type(QStringLiteral("FUSEWIRE")); // what the keyboard gives with the lock on
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is On"));
        b.Click(b.Centre(w->permit));
        QVERIFY(w->Covered());

        CapsLock(b.Win(), QStringLiteral("PR"));
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(platform::Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        b.Enter(QStringLiteral("fusewire"));
        QVERIFY(!w->Covered());
    }

    // ---- Cover

    void coverFillsTheMarquee_data() {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("nowthen");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("neither box") << false << false << "BLUE"
                                     << "GAS BILL" << QStringList{"CORKWISE", "", "MARQUEE"};
        QTest::newRow("reminder only") << false << true << "BLUE"
                                       << "GAS BILL" << QStringList{"CORKWISE", "", "GAS BILL"};
        QTest::newRow("hint only") << true << false << "BLUE"
                                   << "GAS BILL" << QStringList{"BLUE", "", "MARQUEE"};
        QTest::newRow("both") << true << true << "BLUE"
                              << "GAS BILL" << QStringList{"BLUE", "", "GAS BILL"};
        QTest::newRow("hint ticked, no hint") << true << false << ""
                                              << "GAS BILL" << QStringList{"", "", "MARQUEE"};
        QTest::newRow("reminder ticked, no reminder") << false << true << "BLUE"
                                                      << "" << QStringList{"CORKWISE", "", ""};
    }
    void coverFillsTheMarquee() {
        QFETCH(bool, mark);
        QFETCH(bool, nowthen);
        QFETCH(QString, hint);
        QFETCH(QString, reminder);
        QFETCH(QStringList, lines);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        // Typed, not saved: Cover takes the texts and boxes as they are now.
        w->JOTTER->setFocus();
        b.Type(reminder.toLower());
        w->HINTING->SetText(hint);
        w->mark->setChecked(mark);
        b.Click(b.Centre(w->nowthen));
        if (w->nowthen->isChecked() != nowthen)
            b.Click(b.Centre(w->nowthen));
        b.t.player.played.clear();

        b.Click(b.Centre(w->conceal));

        QVERIFY(w->Covered());
        QCOMPARE(w->SCROLZ->Lines(), lines);
        QVERIFY(b.t.player.played.isEmpty());
    }

    // Cover empties the editor, the status line and the password field and
    // puts the focus there; Enter brings the page and the editor back.
    void coverEmptiesAndEnterRestores() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        QCOMPARE(w->prompt->Text(), BoardPassword);
        b.Click(b.ItemCentre(w->Listshow, 1));
        // Set by hand so that the status line certainly holds something; otherwise finding it
        // empty after Cover would prove nothing.
        w->STAT->SetCaption(QStringLiteral("KEYS IN THE DRAWER"));
        w->OpenEditor();
        w->fix->setFocus();
        w->fix->selectAll();
        b.Type(QStringLiteral("drawer"));
        QCOMPARE(w->fix->Text(), QStringLiteral("DRAWER"));
        b.t.player.played.clear();

        b.Click(b.Centre(w->conceal));

        QVERIFY(w->Covered());
        QCOMPARE(w->prompt->Text(), QString());
        QCOMPARE(b.Focus(), w->prompt);
        QCOMPARE(w->fix->Text(), QString());
        QCOMPARE(w->STAT->Caption(), QString());
        QVERIFY(!w->fix->isEnabled() && !w->STAT->isEnabled() && !w->MWpanel->isEnabled());
        QVERIFY(b.t.player.played.isEmpty());

        b.Enter();
        QVERIFY(!w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), int(SHOW));
        // new9 being visible is the sign used here and in enterBringsBackThePage that the editor
        // is open. The editor comes back open but empty: "DRAWER" is not restored.
        QVERIFY(w->new9->isVisibleTo(w));
        QVERIFY(w->fix->isEnabled() && w->STAT->isEnabled() && w->MWpanel->isEnabled());
        QCOMPARE(w->fix->Text(), QString());
    }

    // The keyboard focus then goes where the user reaches next: the list of
    // the page, or the page's first control (the tab strip on a page with
    // none), so that keys and Ctrl+Tab work at once.
    void enterBringsBackThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("focus");
        QTest::newRow("SHOW") << int(SHOW) << false << "Listshow";
        QTest::newRow("SHOW, editor open") << int(SHOW) << true << "Listshow";
        QTest::newRow("LIST_3, editor open") << int(LIST_3) << true << "LB3";
        QTest::newRow("LIST_3") << int(LIST_3) << false << "LB3";
        QTest::newRow("CONFIGURE") << int(CONFIGURE) << false << "LISTFILES";
        QTest::newRow("SEARCH/EDIT") << int(SEARCH) << false << "SCHLST";
        QTest::newRow("LOG, editor open") << int(LOG) << true << "MEMOLOG";
        QTest::newRow("HELP") << int(HELP) << false << "tab strip";
    }
    void enterBringsBackThePage() {
        QFETCH(int, page);
        QFETCH(bool, editor);
        QFETCH(QString, focus);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        b.Click(b.TabCentre(page));
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        if (editor)
            w->OpenEditor();
        const QString caption = w->CAPSHOW->Caption();

        b.CoverByKey();
        QVERIFY(w->Covered());
        QCOMPARE(b.Focus(), w->prompt);
        b.Enter();

        QVERIFY(!w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        QCOMPARE(w->Pager->currentWidget()->isVisible(), true);
        QCOMPARE(w->new9->isVisibleTo(w), editor);
        QCOMPARE(w->CAPSHOW->Caption(), caption);
        QWidget* expected = focus == "tab strip" ? w->Pager->tabBar() : w->findChild<QWidget*>(focus);
        QVERIFY(expected);
        QCOMPARE(b.Focus(), expected);
        // Ctrl+Tab turns the page from there.
        b.Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->Pager->ActivePageIndex(), (page + 1) % w->Pager->PageCount());
    }

    // ---- Fly-in of the diamonds

    void flyInAtStart() {
        Board b;
        b.Create();
        TMWform* w = b.w;
        QCOMPARE(w->OuterWidth(), 1077);
        QCOMPARE(w->PIC->x(), 416);
        QCOMPARE(w->LMSHAPE->pos(), QPoint(-56, 72));
        QCOMPARE(w->LM2->pos(), QPoint(1047, 80));
        QCOMPARE(w->LM3->pos(), QPoint(474, 440));
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        diamondsMoving(w, {true, true, true});

        QCOMPARE(Board::TicksUntilStopped(w->Timer2), 19);
        QCOMPARE(w->LMSHAPE->x(), 419);
        diamondsMoving(w, {false, true, true});
        QCOMPARE(Board::TicksUntilStopped(w->rtimer), 24);
        QCOMPARE(w->LM2->x(), 447);
        QCOMPARE(w->LM3->y(), 200);
        diamondsMoving(w, {false, false, false});
        diamondsLieOverThePicture(w);
    }

    void flyInAfterCover_data() {
        QTest::addColumn<int>("ticksBefore"); // -1: until the first fly-in has ended
        QTest::newRow("after the fly-in") << -1;
        QTest::newRow("during the fly-in") << 6;
        QTest::newRow("just begun") << 1;
    }
    void flyInAfterCover() {
        QFETCH(int, ticksBefore);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        if (ticksBefore < 0) {
            Board::TicksUntilStopped(w->Timer2);
            Board::TicksUntilStopped(w->rtimer);
        } else {
            Board::Tick(w->Timer2, ticksBefore);
            Board::Tick(w->rtimer, ticksBefore);
            QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        }

        b.Click(b.Centre(w->conceal));

        QCOMPARE(w->LMSHAPE->pos(), QPoint(-56, 72));
        QCOMPARE(w->LM2->pos(), QPoint(1077 + 153, 80));
        QCOMPARE(w->LM3->pos(), QPoint(474, 456));
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        diamondsMoving(w, {true, true, true});
        // Half way the board is uncovered; the diamonds fly on to their end.
        Board::Tick(w->Timer2, 10);
        Board::Tick(w->rtimer, 10);
        b.Enter();
        QVERIFY(!w->Covered());
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        QCOMPARE(10 + Board::TicksUntilStopped(w->Timer2), 19);
        QCOMPARE(w->LMSHAPE->x(), 419);
        QCOMPARE(10 + Board::TicksUntilStopped(w->rtimer), 31);
        QCOMPARE(w->LM2->x(), 455);
        QCOMPARE(w->LM3->y(), 146);
        b.CoverByKey();
        diamondsMoving(w, {true, true, true});
        Board::TicksUntilStopped(w->Timer2);
        Board::TicksUntilStopped(w->rtimer);
        diamondsMoving(w, {false, false, false});
        diamondsLieOverThePicture(w);
    }

    // ---- What the marquee repaints and what wakes the board

    // A step of the marquee repaints the marquee only: nothing under it (the
    // cover), over it or beside it paints where it lies.
    void marqueeStepRepaintsOnlyTheMarquee() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        Board::TicksUntilStopped(w->Timer2);
        Board::TicksUntilStopped(w->rtimer);
        w->SCROLZ->SetScrolling(false);
        w->SCROLZ->SetLines({"CORKWISE", "", "MARQUEE"});
        QCoreApplication::processEvents();
        struct PaintLog : QObject {
            QHash<QWidget*, QRegion> painted; // in the window's coordinates
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint && o->isWidgetType()) {
                    auto* x = static_cast<QWidget*>(o);
                    painted[x] += static_cast<QPaintEvent*>(e)->region().translated(x->mapTo(x->window(), QPoint()));
                }
                return false;
            }
        } log;
        qApp->installEventFilter(&log);
        for (int i = 0; i < 3 * 2 * w->SCROLZ->Steps(); ++i) {
            w->SCROLZ->Step();
            QCoreApplication::processEvents();
        }
        qApp->removeEventFilter(&log);
        const QRect marquee(w->SCROLZ->mapTo(w, QPoint()), w->SCROLZ->size());
        QVERIFY(!log.painted.value(w->SCROLZ).isEmpty());
        for (auto i = log.painted.cbegin(); i != log.painted.cend(); ++i)
            if (i.key() != w->SCROLZ)
                QVERIFY2(!i.value().intersects(marquee), i.key()->metaObject()->className());
    }

    // Uncovered, the board wakes for its clock only: the marquee's timer has
    // stopped and no timer of the window ticks more often than once a second.
    void openBoardHasNoFastTimer() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        auto* dispatcher = QAbstractEventDispatcher::instance();
        const auto registered = [dispatcher](const QObject* o) {
            return dispatcher->registeredTimers(const_cast<QObject*>(o));
        };
        // The marquee's timer is one that the search below finds.
        const QList<QTimer*> marqueeTimers = w->SCROLZ->findChildren<QTimer*>();
        QVERIFY(std::any_of(marqueeTimers.begin(), marqueeTimers.end(),
                            [&](QTimer* t) { return !registered(t).isEmpty(); }));
        b.Enter();
        QVERIFY(!w->Covered());
        Board::TicksUntilStopped(w->Timer2);
        Board::TicksUntilStopped(w->rtimer);
        QVERIFY(!w->SCROLZ->Ticking());
        QList<QObject*> all = w->findChildren<QObject*>();
        all.prepend(w);
        for (const QObject* o : all) {
            if (o == w->Timer1) // the clock's: to the next second
                continue;
            for (const auto& timer : registered(o))
                QVERIFY2(timer.interval >= 1000,
                         qPrintable(QStringLiteral("%1 %2 every %3 ms")
                                        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName())
                                        .arg(timer.interval)));
        }
    }

    // ---- The password stays inside the window

    void passwordIsNeverWrittenInClear() {
        const QString old = QStringLiteral("Zq7Fuse");
        const QString changed = QStringLiteral("Wx4Bill");
        QStringList messages;
        QString captured;
        {
            Board b(old);
            // Everything the program prints, by Qt's logging or on the
            // process's standard output and error, goes to a file meanwhile.
            QTemporaryDir outDir;
            const QString outFile = outDir.filePath(QStringLiteral("output.txt"));
            std::fflush(stdout);
            std::fflush(stderr);
            const int savedOut = ::dup(1), savedErr = ::dup(2);
            const int out = ::open(QFile::encodeName(outFile).constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
            QVERIFY(out >= 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            static QStringList* sink = nullptr;
            static QtMessageHandler previous = nullptr;
            sink = &messages;
            previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
                sink->append(msg);
                previous(type, ctx, msg);
            });

            bool ok = b.Start();
            TMWform* w = b.w;
            if (ok) {
                b.Type(old.left(4));
                b.Click(b.Centre(w->permit));
                b.Key(Qt::Key_Return);
                b.Enter(old);
                ok = !w->Covered();
            }
            if (ok) {
                // A new password typed on the CONFIGURE page counts at once.
                b.Click(b.TabCentre(CONFIGURE));
                b.Click(b.Centre(w->passhold));
                w->passhold->selectAll();
                b.Type(changed);
                b.CoverByKey();
                b.Enter(old);
                ok = w->Covered();
                b.Enter(changed);
                ok = ok && !w->Covered();
                // The two print files.
                b.Click(b.TabCentre(LOG));
                b.Click(b.Centre(w->PRINTMEM));
                b.Click(b.TabCentre(SEARCH));
                b.Click(b.Centre(w->itemprint));
            }
            b.t.destroy();

            qInstallMessageHandler(previous);
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(savedOut, 1);
            ::dup2(savedErr, 2);
            ::close(savedOut);
            ::close(savedErr);
            ::close(out);
            captured = QString::fromLocal8Bit(ReadBytes(outFile));
            QVERIFY(ok);
            QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));

            // The password file holds the new password, masked.
            QCOMPARE(ReadBytes(b.folder.file("Tenth.kld")), data::PasswordToBytes(data::PasswordFile{changed, {}}));
            QDirIterator files(b.folder.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                const QByteArray bytes = ReadBytes(path);
                for (const QString& p : {old, changed}) {
                    QVERIFY2(!bytes.contains(p.toLatin1()), qPrintable(path));
                    QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char*>(p.utf16()), p.size() * 2)),
                             qPrintable(path));
                }
            }
        }
        for (const QString& p : {old, changed}) {
            QVERIFY2(!captured.contains(p), qPrintable(captured));
            for (const QString& m : messages)
                QVERIFY2(!m.contains(p), qPrintable(m));
        }
    }

private:
    // Moving, a diamond keeps its picture for the next step; at rest it
    // keeps none.
    static void diamondsMoving(TMWform* w, std::array<bool, 3> moving) {
        const std::array<TLMDShapeControl*, 3> diamonds = {w->LMSHAPE, w->LM2, w->LM3};
        for (std::size_t i = 0; i < diamonds.size(); ++i) {
            QCOMPARE(diamonds[i]->Moving(), moving[i]);
            if (!moving[i])
                QVERIFY(!diamonds[i]->HoldsPicture());
        }
    }

    // The diamonds are drawn over the picture where they end; the password
    // field and Enter stay on top of them.
    static void diamondsLieOverThePicture(TMWform* w) {
        // Siblings paint in their stacking order, the last one on top.
        const QObjectList order = w->secure->children();
        for (QWidget* d :
             {static_cast<QWidget*>(w->LMSHAPE), static_cast<QWidget*>(w->LM2), static_cast<QWidget*>(w->LM3)}) {
            QVERIFY2(w->PIC->geometry().contains(d->geometry().center()), qPrintable(d->objectName()));
            QVERIFY2(order.indexOf(d) > order.indexOf(w->PIC), qPrintable(d->objectName()));
        }
        for (QWidget* x : {static_cast<QWidget*>(w->prompt), static_cast<QWidget*>(w->permit)}) {
            QWidget* top = w->secure->childAt(x->geometry().center());
            QVERIFY2(top == x || x->isAncestorOf(top), qPrintable(Name(top)));
        }
    }
};

// The .moc include that follows has to stay: the classes with Q_OBJECT are declared in this source
// file and not in a header, so their meta-object code is compiled in here.
CORKWISE_TEST_MAIN(TestCover)
#include "tst_cover.moc"
