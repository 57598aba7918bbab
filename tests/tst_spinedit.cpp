// The spin edit on its own: what typing, leaving the field, stepping and
// values set by code do to its text, its value and its change event, and
// which keys it refuses with the beep.
#include "TestMain.h"
#include "platform/services/Beep.h"
#include "platform/standard/TSpinEdit.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

namespace {

// A spin edit with bounds 8 to 22 beside another control to move to; every
// change event and every beep recorded.
struct SpinBench {
    // The window must be declared before the two controls, since their initialisers pass its
    // address as parent. As their parent it also deletes them, so the raw pointers need no delete
    // of their own.
    QWidget window;
    TSpinEdit* spin = new TSpinEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QList<int> changes; // the value at each change event
    int beeps = 0;

    // The bounds and the start text are set before the change event is connected, so `changes`
    // begins empty and holds just what the test itself causes.
    explicit SpinBench(const QString& text) {
        window.resize(200, 100);
        spin->setGeometry(10, 10, 57, 33);
        other->setGeometry(10, 50, 100, 25);
        spin->SetMinValue(8);
        spin->SetMaxValue(22);
        spin->SetText(text);
        // The value is read back inside the event, so the list also shows what a handler sees at
        // that moment, not just that the event ran.
        QObject::connect(spin, &TSpinEdit::OnChange, spin, [this] { changes << spin->Value(); });
        platform::SetBeepObserver([this] { ++beeps; });
        window.show();
        window.activateWindow();
        // Qt gives the keyboard focus to a control only in an active window, so the wait has to
        // come before setFocus. Otherwise keys and focus changes could miss the spin edit.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
        // The caret goes behind the last character with nothing selected. Typed characters are
        // then appended and Backspace takes them off from the right, which the expected values
        // rely on.
        spin->findChild<QLineEdit*>()->end(false);
    }
    // The observer captures this bench, so it must be replaced before the bench is gone. A later
    // beep would otherwise count into a destroyed object.
    ~SpinBench() { platform::SetBeepObserver({}); }

    // Sends one key click per character, so that each character makes its own text change. A
    // backspace character goes out as the Backspace key rather than as text.
    void type(const QString& keys) {
        for (QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(spin, Qt::Key_Backspace);
            else
                QTest::keyClicks(spin, QString(c));
        }
    }
    // Moves the focus with the Tab reason, as a user leaving the field does. The reason matters: a
    // focus loss because the whole window went inactive is expected to leave the text alone.
    void leave() { other->setFocus(Qt::TabFocusReason); }
};

} // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    // Every change of the text runs the change event with the typed value,
    // also outside the bounds; a text that is no integer is worth 8.
    void typingRunsEveryValue_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys"); // \b: Backspace
        QTest::addColumn<QList<int>>("values");
        // The texts are "2", "", "1" and "14". The empty one is no integer and reports 8, while 2
        // and 1 are reported as typed although they lie below the lower bound.
        QTest::newRow("emptied, then 1 and 4") << "22"
                                               << "\b\b14" << QList<int>{2, 8, 1, 14};
        QTest::newRow("beyond the upper bound") << ""
                                                << "30" << QList<int>{3, 30};
        // "0" is worth 0, then "0-" is no integer and is worth 8. The minus is taken into the text
        // without a beep even where it makes no number.
        QTest::newRow("zero and below") << ""
                                        << "0-" << QList<int>{0, 8};
        // The lone "-" reports 8 first, then "-5" reports -5: typing does not clamp.
        QTest::newRow("a negative number") << ""
                                           << "-5" << QList<int>{8, -5};
        QTest::newRow("a plus sign") << ""
                                     << "+9" << QList<int>{8, 9};
        // "1." and "1.5" are both no integers, so the value is 8 twice. The event follows the text
        // and runs again although the value is the same.
        QTest::newRow("the decimal separator") << "1"
                                               << ".5" << QList<int>{8, 8};
        // The texts are "1", "", "0", "01" and "014". Leading zeros are accepted and do not change
        // the worth of the number.
        QTest::newRow("a leading zero") << "14"
                                        << "\b\b014" << QList<int>{1, 8, 0, 1, 14};
    }
    void typingRunsEveryValue() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QList<int>, values);
        SpinBench b(start);
        b.type(keys);
        QCOMPARE(b.changes, values);
        QCOMPARE(b.beeps, 0);
    }

    void leavingBringsIntegersIntoBounds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("values"); // change events on leaving
        // The text is rewritten to the nearer bound and the event runs once, with the clamped
        // value.
        QTest::newRow("above") << "30"
                               << "22" << QList<int>{22};
        QTest::newRow("below") << "5"
                               << "8" << QList<int>{8};
        QTest::newRow("zero") << "0"
                              << "8" << QList<int>{8};
        QTest::newRow("negative") << "-40"
                                  << "8" << QList<int>{8};
        QTest::newRow("within") << "15"
                                << "15" << QList<int>{};
        // "+22" is worth 22 and so within the bounds. The text is then left exactly as written,
        // without being tidied to "22".
        QTest::newRow("a bound written with a sign") << "+22"
                                                     << "+22" << QList<int>{};
        // From here on the texts are no integers. Their value counts as 8, yet leaving must not
        // write that 8 into the field or run the event.
        QTest::newRow("empty stays") << ""
                                     << "" << QList<int>{};
        QTest::newRow("lone sign stays") << "-"
                                         << "-" << QList<int>{};
        QTest::newRow("decimal stays") << "12.5"
                                       << "12.5" << QList<int>{};
        // The number does not fit a 32-bit int, so it is treated like any text that is no integer
        // instead of being brought down to 22.
        QTest::newRow("beyond the integer range stays") << "99999999999"
                                                        << "99999999999" << QList<int>{};
    }
    void leavingBringsIntegersIntoBounds() {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(QList<int>, values);
        // SetText takes a text outside the bounds as it is, unlike SetValue. That lets these rows
        // start from "30" or "-40".
        SpinBench b(text);
        b.leave();
        QCOMPARE(b.spin->Text(), after);
        QCOMPARE(b.changes, values);
    }

    void windowLosingTheFocusIsNoLeaving() {
        SpinBench b("30");
        // The event is sent straight to the control, so the test does not depend on a window
        // manager taking the activation away. "30" must still stand afterwards, not 22.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(b.spin, &out);
        QCOMPARE(b.spin->Text(), QStringLiteral("30"));
    }

    void refusedKeysBeep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r";
        QTest::newRow("letter") << int(Qt::Key_A) << "a";
        QTest::newRow("blank") << int(Qt::Key_Space) << " ";
        // This row holds where the decimal separator is a point; the point itself is accepted, as
        // the typing rows show.
        QTest::newRow("comma where the point separates") << int(Qt::Key_Comma) << ",";
    }
    void refusedKeysBeep() {
        QFETCH(int, key);
        QFETCH(QString, text);
        SpinBench b("12");
        // Key code and text are sent as a pair, so that Enter carries its "\r" as from a keyboard.
        // Press and release together must give a single beep.
        QTest::sendKeyEvent(QTest::Press, b.spin, Qt::Key(key), text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, b.spin, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(b.beeps, 1);
        QCOMPARE(b.spin->Text(), QStringLiteral("12"));
        QVERIFY(b.changes.isEmpty());
    }

    void controlKeysEdit() {
        SpinBench b("12");
        QTest::keyClick(b.spin, Qt::Key_A, Qt::ControlModifier); // select all
        QTest::keyClick(b.spin, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(b.spin, Qt::Key_Delete);
        QCOMPARE(b.spin->Text(), QString());
        // The text was deleted before, so "12" can come back only from the clipboard. This proves
        // the copy as well as the paste.
        QTest::keyClick(b.spin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b.spin->Text(), QStringLiteral("12"));
        QCOMPARE(b.beeps, 0);
    }

    void steppingStaysInBounds_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "21" << int(Qt::Key_Up) << "22";
        QTest::newRow("up at the bound") << "22" << int(Qt::Key_Up) << "22";
        QTest::newRow("down") << "9" << int(Qt::Key_Down) << "8";
        QTest::newRow("down at the bound") << "8" << int(Qt::Key_Down) << "8";
        // A step from outside ends on the bound: 30 up would be 31, which is clamped to 22. In the
        // next row -3 down would be -4 and becomes 8.
        QTest::newRow("up from above the bounds") << "30" << int(Qt::Key_Up) << "22";
        QTest::newRow("down from below the bounds") << "-3" << int(Qt::Key_Down) << "8";
        // An empty text counts as 8, so one step up gives 9.
        QTest::newRow("up from no integer") << "" << int(Qt::Key_Up) << "9";
        // A plain Qt spin box steps by ten on this key; here the text must stay and no event may
        // run.
        QTest::newRow("page up does nothing") << "12" << int(Qt::Key_PageUp) << "12";
    }
    void steppingStaysInBounds() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, after);
        SpinBench b(start);
        QTest::keyClick(b.spin, Qt::Key(key));
        QCOMPARE(b.spin->Text(), after);
        // The comparison becomes 0 or 1: one event where the step changed the text, none where it
        // stopped at a bound.
        QCOMPARE(b.changes.size(), int(after != start));
    }

    void spinButtonsStep() {
        SpinBench b("12");
        // The option is filled by hand to ask the current style where it draws the two arrows. The
        // clicks then hit them whatever style the test runs under.
        QStyleOptionSpinBox opt;
        opt.initFrom(b.spin);
        opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = b.spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, b.spin);
        const QRect down = b.spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, b.spin);
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, up.center());
        QCOMPARE(b.spin->Text(), QStringLiteral("13"));
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, down.center());
        QCOMPARE(b.spin->Text(), QStringLiteral("11"));
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QCOMPARE(b.changes, (QList<int>{13, 12, 11}));
        // The wheel does not step.
        QWheelEvent wheel(up.center(), b.spin->mapToGlobal(up.center()), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The angle of 120 is one notch upwards, so a control that followed the wheel would show
        // 12 here.
        QApplication::sendEvent(b.spin, &wheel);
        QCOMPARE(b.spin->Text(), QStringLiteral("11"));
    }

    void valueSetByCodeIsClamped_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::newRow("within") << 14 << "14" << 1;
        QTest::newRow("above") << 40 << "22" << 1;
        QTest::newRow("below") << -5 << "8" << 1;
        // Setting the value already shown must run no event, so code may set it repeatedly without
        // starting its handler.
        QTest::newRow("the value shown: nothing runs") << 12 << "12" << 0;
    }
    void valueSetByCodeIsClamped() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, changes);
        SpinBench b("12");
        b.spin->SetValue(value);
        QCOMPARE(b.spin->Text(), text);
        // Clamping adds no event of its own: 40 gives one event for 22, not one for 40 and another
        // for 22.
        QCOMPARE(b.changes.size(), changes);
    }
};

CORKWISE_TEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
