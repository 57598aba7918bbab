// Check boxes and radio buttons: when their click handlers run (by the user
// and by code, nested), the radio group rule, the caption on the left.
#include "TestMain.h"

#include "platform/standard/TCheckBox.h"
#include "platform/standard/TRadioButton.h"

#include <QSignalSpy>

// The slots drive the controls in two ways, by setChecked and by simulated mouse and keys, and
// count the runs of OnClick. Both ways must give one run for each change that a handler should
// see. Each slot builds its own controls, so the order of the slots does not matter.
class TestCheckRadio : public QObject {
    Q_OBJECT

private slots:
    void checkBoxClickFollowsEveryChange() {
        QWidget window;
        auto* box = new TCheckBox(&window);
        box->SetCaption(QStringLiteral("Sound"));
        box->setGeometry(10, 10, 120, 20);
        // Storing the state, not just a count, shows that the box already has its new state when
        // the handler runs.
        QList<bool> seen; // the state each handler run found
        connect(box, &TCheckBox::OnClick, box, [&] { seen.append(box->isChecked()); });
        box->setChecked(true);
        box->setChecked(true); // the state it has: nothing runs
        box->setChecked(false);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QList<bool>{true, false}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The box was left off, so the click turns it on and the space key turns it off again,
        // which adds true and then false.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 10));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(seen, (QList<bool>{true, false, true, false}));
    }

    // A handler that changes another box must see that box's handler finish before its own next
    // line. "b off" between the two lines of a shows that the call is direct and not queued.
    void checkBoxHandlersNest() {
        TCheckBox a, b;
        // Set before b's handler is connected, so it leaves nothing in the log. Without it b would
        // be off already, and a's handler would cause no change.
        b.setChecked(true);
        QStringList log;
        connect(&a, &TCheckBox::OnClick, &a, [&] {
            log << "a begins";
            b.setChecked(false);
            log << "a ends";
        });
        connect(&b, &TCheckBox::OnClick, &b, [&] { log << (b.isChecked() ? "b on" : "b off"); });
        a.setChecked(true);
        QCOMPARE(log, (QStringList{"a begins", "b off", "a ends"}));
    }

    void radioGroupRule() {
        QWidget window;
        window.resize(300, 200);
        TRadioButton* r[3];
        // Entries 0 to 2 count for the radios in the window, entry 3 for the one in the panel.
        int clicks[4] = {0, 0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            r[i] = new TRadioButton(&window);
            r[i]->SetCaption(QStringLiteral("Radio %1").arg(i));
            r[i]->setGeometry(10, 10 + 30 * i, 120, 20);
            // The index is captured by value because i changes and ends with the loop; clicks
            // outlives it and is taken by reference.
            connect(r[i], &TRadioButton::OnClick, r[i], [&clicks, i] { ++clicks[i]; });
        }
        // Another parent: another group.
        auto* panel = new QWidget(&window);
        panel->setGeometry(150, 0, 150, 200);
        auto* other = new TRadioButton(panel);
        connect(other, &TRadioButton::OnClick, other, [&clicks] { ++clicks[3]; });
        // Done before anything in the first group is chosen. Later checks that this radio is still
        // on, with a count of 1, show that the groups do not touch each other.
        other->setChecked(true);
        QCOMPARE(clicks[3], 1);

        r[0]->setChecked(true);
        QCOMPARE(clicks[0], 1);
        r[1]->setChecked(true); // turns r[0] off without its handler
        QVERIFY(!r[0]->isChecked());
        QCOMPARE(clicks[0], 1);
        QCOMPARE(clicks[1], 1);
        r[1]->setChecked(true); // already on: nothing
        QCOMPARE(clicks[1], 1);
        QVERIFY(other->isChecked());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A choice by mouse follows the same rule as one by code: r[1] goes off without a run of
        // its handler, and r[2] counts one.
        QTest::mouseClick(r[2], Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(r[2]->isChecked());
        QVERIFY(!r[1]->isChecked());
        QTest::mouseClick(r[2], Qt::LeftButton, {}, QPoint(8, 10)); // on already
        QCOMPARE(clicks[2], 1);
        QCOMPARE(clicks[1], 1);
        QVERIFY(other->isChecked());
        QCOMPARE(clicks[3], 1);

        // Turning the chosen one off by code leaves none on and runs nothing.
        r[2]->setChecked(false);
        // Qt's own auto-exclusive buttons ignore an attempt to uncheck the chosen one by code, so
        // this behaviour must be kept on purpose when the class is changed.
        for (auto* radio : r)
            QVERIFY(!radio->isChecked());
        QCOMPARE(clicks[2], 1);
        // With none on, this is a real change again and the count goes from 1 to 2.
        r[0]->setChecked(true);
        QCOMPARE(clicks[0], 2);

        // The arrow keys move the choice within the group.
        r[0]->setFocus();
        // Moving by arrow key counts as a click on the radio that is reached: Down brings r[1]
        // from 1 to 2, Up brings r[0] from 2 to 3.
        QTest::keyClick(r[0], Qt::Key_Down);
        QVERIFY(r[1]->isChecked());
        QVERIFY(!r[0]->isChecked());
        QCOMPARE(clicks[1], 2);
        QTest::keyClick(r[1], Qt::Key_Up);
        QVERIFY(r[0]->isChecked());
        QCOMPARE(clicks[0], 3);
        QVERIFY(other->isChecked());
    }

    void captionSide_data() {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("leftText");
        QTest::newRow("check box, box on the left") << false << false;
        QTest::newRow("check box, caption on the left") << false << true;
        QTest::newRow("radio, box on the left") << true << false;
        QTest::newRow("radio, caption on the left") << true << true;
    }

    // The look is checked by pixels and the clicks by position, through the common base class, so
    // both controls go through the same steps.
    void captionSide() {
        QFETCH(bool, radio);
        QFETCH(bool, leftText);
        QWidget window;
        QAbstractButton* button;
        if (radio) {
            auto* r = new TRadioButton(&window);
            r->SetCaption(QStringLiteral("Go"));
            r->SetLeftText(leftText);
            button = r;
        } else {
            auto* c = new TCheckBox(&window);
            c->SetCaption(QStringLiteral("Go"));
            c->SetLeftText(leftText);
            button = c;
        }
        button->setGeometry(0, 0, 150, 20);
        // 150 wide, caption "Go": the box at one end, the caption at the
        // other end or next to the box.
        auto inkIn = [&](int from, int to) {
            const QImage img = button->grab().toImage();
            // The background colour is taken from the middle near the top edge, a spot that
            // neither the box nor the short caption should reach. A longer caption or a narrower
            // control could spoil this sample.
            const QRgb back = img.pixel(75, 2);
            for (int y = 0; y < img.height(); ++y)
                for (int x = from; x < to; ++x)
                    if (img.pixel(x, y) != back)
                        return true;
            return false;
        };
        // The right end is empty unless the box has moved there. The left end always shows
        // something, either the box or the start of the caption, so the next check holds for all
        // four rows.
        QCOMPARE(inkIn(130, 150), leftText);
        QVERIFY(inkIn(0, 30));

        // The whole control answers a click, wherever box and caption are.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(145, 10));
        QVERIFY(button->isChecked());
        // Needed between the clicks: a check box would be turned off by the second click, and a
        // radio would still be on even if that click had missed.
        button->setChecked(false);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 10));
        QVERIFY(button->isChecked());
    }

    void fontColourIsUsed() {
        TCheckBox box;
        box.SetCaption(QStringLiteral("MMMM"));
        box.resize(120, 24);
        // Looks for nearly pure red, as the edges of smoothed letters are mixed with the
        // background. The wide strokes of "MMMM" give pixels in the full colour.
        auto hasRed = [&] {
            const QImage img = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                        return true;
                }
            return false;
        };
        // Shows that nothing is red beforehand, so the red found below can only come from the new
        // font colour.
        QVERIFY(!hasRed());
        box.SetFontColor(platform::clRed);
        QVERIFY(hasRed());
    }
};

CORKWISE_TEST_MAIN(TestCheckRadio)
#include "tst_checkradio.moc"
