// The seven unit converters in the real window: a direction chosen by its
// radio, keys typed into the input as the keyboard delivers them, the output
// and the kept value after each key released; the refused keys and their
// beep, the messages for a text that is no number and for an overflow, in a
// locale whose decimal separator is "." and in one where it is ",".
#include "WindowFixture.h"

namespace {

// The page each converter sits on: SHOW, LIST_1 to LIST_5, SEARCH/EDIT.
constexpr int ConverterPage[] = {0, 2, 3, 4, 5, 6, 8};

// The locale for the length of a test.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

private:
    // This member is set up before the constructor body runs, and a default-built QLocale is the
    // current default. It therefore holds the locale from before the change, which the destructor
    // puts back.
    QLocale previous_;
};

struct Board : BoardFixture {
    // The files must be written before the window is opened on them; the result is that of
    // opening.
    bool start() {
        writeFiles();
        return open();
    }
    // Chooses a direction of converter n on its page.
    void choose(int n, int direction) {
        // The page comes to the front first, because the radio has to be visible for a real mouse
        // click to reach it.
        clickTab(ConverterPage[n]);
        const TMWform::UnitConverter c = w->ConverterAt(n);
        // Direction 1 is the first radio; any other number takes the second.
        TRadioButton* radio = direction == 1 ? c.direction1 : c.direction2;
        Click(radio, radio->rect().center());
        QVERIFY(radio->isChecked());
    }
};

// The order is part of the test: each value is passed to ConverterAt and indexes ConverterPage.
// Kilos is 1 and so sits on page 2, Feet is 6 and sits on page 8.
enum Converter { Litres, Kilos, Cents, Meters, Fahr, Ounces, Feet };

} // namespace

class TestUnitConverters : public QObject {
    Q_OBJECT

private slots:
    void convertsAsTyped_data() {
        QTest::addColumn<int>("converter");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("commaLocale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("input");  // the input field afterwards
        QTest::addColumn<QString>("output"); // the output field afterwards
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        const QString dot = QStringLiteral(" is not a valid floating point value.");
        QTest::newRow("ktop 12") << int(Kilos) << 1 << false << "12"
                                 << "12"
                                 << "26.46" << 0 << none;
        // After Backspace the field holds "1", worth 2.205 and shown with two decimals as 2.21.
        QTest::newRow("ktop 12, Backspace") << int(Kilos) << 1 << false << "12\b"
                                            << "1"
                                            << "2.21" << 0 << none;
        // The second Backspace empties the field. An empty text is not converted, so the result
        // for "1" stays in the output.
        QTest::newRow("ktop 12, Backspace to empty keeps the last") << int(Kilos) << 1 << false << "12\b\b"
                                                                    << ""
                                                                    << "2.21" << 0 << none;
        QTest::newRow("ptok 12") << int(Kilos) << 2 << false << "12"
                                 << "12"
                                 << "5.44" << 0 << none;
        QTest::newRow("ftoc 212") << int(Fahr) << 1 << false << "212"
                                  << "212"
                                  << "100.00" << 0 << none;
        QTest::newRow("ftoc 0") << int(Fahr) << 1 << false << "0"
                                << "0"
                                << "-17.78" << 0 << none;
        QTest::newRow("ftoc 10") << int(Fahr) << 1 << false << "10"
                                 << "10"
                                 << "-12.22" << 0 << none;
        // 31.999 °F is about -0.0006 °C. Rounded to two decimals that is zero, which must not
        // appear as "-0.00".
        QTest::newRow("ftoc 31.999: no minus on zero") << int(Fahr) << 1 << false << "31.999"
                                                       << "31.999"
                                                       << "0.00" << 0 << none;
        // 1.125 degrees above freezing are exactly 0.625 °C. The tie must go up to 0.63; rounding
        // to the even digit would give 0.62.
        QTest::newRow("ftoc 33.125: 0.625 up") << int(Fahr) << 1 << false << "33.125"
                                               << "33.125"
                                               << "0.63" << 0 << none;
        // The same tie below zero goes to -0.63, away from zero, not up to -0.62.
        QTest::newRow("ftoc 30.875: -0.625 away from zero") << int(Fahr) << 1 << false << "30.875"
                                                            << "30.875"
                                                            << "-0.63" << 0 << none;
        QTest::newRow("ctof 100") << int(Fahr) << 2 << false << "100"
                                  << "100"
                                  << "212.00" << 0 << none;
        QTest::newRow("ctof 37") << int(Fahr) << 2 << false << "37"
                                 << "37"
                                 << "98.60" << 0 << none;
        // The output groups thousands, while the input is typed without separators.
        QTest::newRow("LTOG 10000") << int(Litres) << 1 << false << "10000"
                                    << "10000"
                                    << "2,200.00" << 0 << none;
        QTest::newRow("GTOL 1") << int(Litres) << 2 << false << "1"
                                << "1"
                                << "4.55" << 0 << none;
        QTest::newRow("gtoO 100") << int(Ounces) << 1 << false << "100"
                                  << "100"
                                  << "3.53" << 0 << none;
        QTest::newRow("Otog 1") << int(Ounces) << 2 << false << "1"
                                << "1"
                                << "28.35" << 0 << none;
        QTest::newRow("SFSM 100") << int(Feet) << 1 << false << "100"
                                  << "100"
                                  << "9.29" << 0 << none;
        QTest::newRow("SMSF 1") << int(Feet) << 2 << false << "1"
                                << "1"
                                << "10.76" << 0 << none;
        QTest::newRow("CTOM 1.2") << int(Cents) << 1 << false << "1.2"
                                  << "1.2"
                                  << "0.47" << 0 << none;
        QTest::newRow("ITOC 1") << int(Cents) << 2 << false << "1"
                                << "1"
                                << "2.54" << 0 << none;
        QTest::newRow("mtof 1") << int(Meters) << 1 << false << "1"
                                << "1"
                                << "3.28" << 0 << none;
        QTest::newRow("ftom 10") << int(Meters) << 2 << false << "10"
                                 << "10"
                                 << "3.05" << 0 << none;
        // A point with no digits counts as zero and brings no message.
        QTest::newRow("a point alone") << int(Cents) << 1 << false << "."
                                       << "."
                                       << "0.00" << 0 << none;
        // An input of 10^18 gives 2.54E18, written with an exponent instead of grouped digits and
        // two decimals.
        QTest::newRow("10^18 and more: general form") << int(Cents) << 2 << false << "1000000000000000000"
                                                      << "1000000000000000000"
                                                      << "2.54E18" << 0 << none;
        // The output 0.47 comes from "1.2". The second point is accepted as a key but makes the
        // text no number, so the message appears and the earlier output stays.
        QTest::newRow("CTOM 1.2 and a second point") << int(Cents) << 1 << false << "1.2."
                                                     << "1.2."
                                                     << "0.47" << 0 << QStringList{"'1.2.'" + dot};
        // The letter is refused with a beep and does not reach the field. Its key release still
        // converts the text "1.2." and so shows the message a second time.
        QTest::newRow("every further key shows it again") << int(Cents) << 1 << false << "1.2.a"
                                                          << "1.2."
                                                          << "0.47" << 1 << QStringList{"'1.2.'" + dot, "'1.2.'" + dot};
        // A 1 with 308 zeros still fits a double, but times 2.205 it passes the largest one, about
        // 1.797E308. The output keeps the result of the key before, 10^307 times 2.205.
        QTest::newRow("overflow") << int(Kilos) << 1 << false << QString("1" + QString(308, '0'))
                                  << QString("1" + QString(308, '0')) << "2.205E307" << 0
                                  << QStringList{"Floating point overflow."};
        // The two letters beep once each and leave no trace, so the digits join to "12".
        QTest::newRow("letters beep") << int(Kilos) << 1 << false << "1ab2"
                                      << "12"
                                      << "26.46" << 2 << none;
        // The minus is refused, so the conversion sees 4: 28 degrees below freezing in Fahrenheit
        // are -15.56 °C.
        QTest::newRow("minus beeps") << int(Fahr) << 1 << false << "-4"
                                     << "4"
                                     << "-15.56" << 1 << none;
        QTest::newRow("comma beeps") << int(Cents) << 1 << false << "1,2"
                                     << "12"
                                     << "4.72" << 1 << none;
        QTest::newRow("blank beeps") << int(Ounces) << 2 << false << "1 0"
                                     << "10"
                                     << "283.50" << 1 << none;
        QTest::newRow("Enter beeps") << int(Meters) << 1 << false << "2\r"
                                     << "2"
                                     << "6.56" << 1 << none;
        // In the German locale the two separators change places: the point groups and the comma
        // marks the decimals.
        QTest::newRow(", locale: LTOG 10000") << int(Litres) << 1 << true << "10000"
                                              << "10000"
                                              << "2.200,00" << 0 << none;
        QTest::newRow(", locale: ktop 12") << int(Kilos) << 1 << true << "12"
                                           << "12"
                                           << "26,46" << 0 << none;
        QTest::newRow(", locale: ftoc 0") << int(Fahr) << 1 << true << "0"
                                          << "0"
                                          << "-17,78" << 0 << none;
        // The point passes the key filter here too, but "3." and "3.5" are no numbers in this
        // locale, which gives two messages. The output stays at the -16,11 converted from "3".
        QTest::newRow(", locale: a point is no number") << int(Fahr) << 1 << true << "3.5"
                                                        << "3.5"
                                                        << "-16,11" << 0 << QStringList{"'3.'" + dot, "'3.5'" + dot};
        // The comma is refused although it is the decimal separator here. "35" remains: 3 degrees
        // above freezing, or 1,67 °C.
        QTest::newRow(", locale: the comma cannot be typed") << int(Fahr) << 1 << true << "3,5"
                                                             << "35"
                                                             << "1,67" << 1 << none;
    }
    void convertsAsTyped() {
        QFETCH(int, converter);
        QFETCH(int, direction);
        QFETCH(bool, commaLocale);
        QFETCH(QString, keys);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(int, beeps);
        QFETCH(QStringList, errors);
        // Declared before the board, so the window is built, used and destroyed under this locale
        // before the old one comes back.
        ScopedLocale locale(commaLocale ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        Board b;
        QVERIFY(b.start());
        b.choose(converter, direction);
        const TMWform::UnitConverter c = b.w->ConverterAt(converter);
        // Choosing a direction must itself put the focus into the input. The keys below go to the
        // window without a click on the field, so they depend on it.
        QVERIFY(c.input->hasFocus());
        TypeKeys(b.w, keys);
        QCOMPARE(c.input->Text(), input);
        QCOMPARE(c.output->Text(), output);
        QCOMPARE(b.t.beeps, beeps);
        QCOMPARE(b.t.errors, errors);
    }

    void noDirectionLeavesTheOutputEmpty() {
        Board b;
        QVERIFY(b.start());
        for (int n = 0; n < 7; ++n) {
            b.clickTab(ConverterPage[n]);
            const TMWform::UnitConverter c = b.w->ConverterAt(n);
            // No direction may be chosen when the window has just opened, otherwise the empty
            // output below would prove nothing.
            QVERIFY(!c.direction1->isChecked() && !c.direction2->isChecked());
            // Without a choice of direction nothing moves the focus to the input, so it is
            // clicked.
            Click(c.input, c.input->rect().center());
            TypeKeys(b.w, QStringLiteral("12"));
            QCOMPARE(c.input->Text(), QStringLiteral("12"));
            QCOMPARE(c.output->Text(), QString());
        }
        // Typing without a direction must stay silent for all seven converters, so the messages
        // are checked once after the loop.
        QVERIFY(b.t.errors.isEmpty());
    }

    void choosingADirectionClears() {
        Board b;
        QVERIFY(b.start());
        b.choose(Kilos, 1);
        // Leaves the input empty but the output and the kept value filled, so that the change of
        // direction below has something to clear.
        TypeKeys(b.w, QStringLiteral("12\b\b"));
        QCOMPARE(b.w->pounds->Text(), QStringLiteral("2.21"));
        // The kept value is the unrounded 2.205, while the output shows 2.21.
        QCOMPARE(b.w->KilosToPoundsValue, 2.205);

        // The focus is moved away first, so that finding it on the input later shows that the
        // choice brought it there.
        b.w->LB1->setFocus();
        b.choose(Kilos, 2);
        QCOMPARE(b.w->kilos->Text(), QString());
        QCOMPARE(b.w->pounds->Text(), QString());
        // The new choice clears the kept values of both directions, not just that of the one being
        // left.
        QCOMPARE(b.w->KilosToPoundsValue, 0.0);
        QCOMPARE(b.w->PoundsToKilosValue, 0.0);
        QVERIFY(b.w->kilos->hasFocus());
        // "1" gives 0.45, and the Backspace that empties the field leaves it standing. The "12"
        // typed next starts from an empty field and gives 5.44.
        TypeKeys(b.w, QStringLiteral("1\b"));
        QCOMPARE(b.w->pounds->Text(), QStringLiteral("0.45"));
        TypeKeys(b.w, QStringLiteral("12"));
        QCOMPARE(b.w->pounds->Text(), QStringLiteral("5.44"));

        // The direction already chosen: nothing runs, the fields stay.
        b.choose(Kilos, 2);
        QCOMPARE(b.w->kilos->Text(), QStringLiteral("12"));
        QCOMPARE(b.w->pounds->Text(), QStringLiteral("5.44"));
        // Back to the first direction: its kept value was cleared too.
        b.choose(Kilos, 1);
        // Backspace changes nothing in the empty field, but its release writes the kept value to
        // the output. "0.00" therefore shows that this value was reset; the earlier 2.205 would
        // have come back as "2.21".
        TypeKeys(b.w, QStringLiteral("\b"));
        QCOMPARE(b.w->pounds->Text(), QStringLiteral("0.00"));
    }

    // Text that comes in by pasting is not filtered: a minus sign gets in
    // and the next key release converts it.
    void pastedTextIsNotFiltered() {
        Board b;
        QVERIFY(b.start());
        b.choose(Fahr, 1);
        // Setting the text from code passes by the key filter just as a paste does.
        b.w->fahr->SetText(QStringLiteral("-1.125"));
        // The End key does not alter the text; it is pressed for its release, which starts the
        // conversion. -1.125 °F lies 33.125 degrees below freezing, which gives -18.40 °C.
        PressKey(b.w, Qt::Key_End, QString());
        QCOMPARE(b.w->display3->Text(), QStringLiteral("-18.40"));
        QCOMPARE(b.t.beeps, 0);
    }

    // The output is an ordinary field: what the user types there stays until
    // the converter writes it again.
    void outputKeepsWhatIsTypedThere() {
        Board b;
        QVERIFY(b.start());
        b.choose(Ounces, 1);
        // Choosing the direction left the focus in the input, so the output has to be clicked
        // before typing there. Letters are accepted in it, unlike in the input.
        Click(b.w->display6, b.w->display6->rect().center());
        TypeKeys(b.w, QStringLiteral("note"));
        QCOMPARE(b.w->display6->Text(), QStringLiteral("note"));
        Click(b.w->ounces, b.w->ounces->rect().center());
        TypeKeys(b.w, QStringLiteral("100"));
        // The next conversion replaces the whole text of the output, so nothing of "note" may
        // remain beside the 3.53.
        QCOMPARE(b.w->display6->Text(), QStringLiteral("3.53"));
    }
};

CORKWISE_TEST_MAIN(TestUnitConverters)
#include "tst_unitconverters.moc"
