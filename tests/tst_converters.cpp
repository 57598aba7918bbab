// The fourteen conversions without a window: each formula in extended
// precision, the result as the converter shows it, and the overflow of a
// result beyond a double.
#include "TestMain.h"
#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"
#include "window/data/Converters.h"

#include <limits>

using data::Conversion;

// Lets a Conversion travel in a QVariant, which addColumn and QFETCH need. It stands at global
// scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(data::Conversion)

namespace {

// Gives the text for one conversion. A platform error from converting or formatting comes back as
// its message, so rows that fail compare in the same column as rows with a number; an exception of
// another type would escape.
QString Shown(Conversion c, const QString& input) {
    try {
        return platform::FormatFloatGrouped2(data::ConvertText(c, input, QStringLiteral(".")),
                                             platform::NumberSeparators{});
    } catch (const platform::EPlatformError& e) {
        return e.Message();
    }
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row.
class TestConverters : public QObject {
    Q_OBJECT

private slots:
    void convertsAndShows_data() {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kilos to pounds 12") << Conversion::KilosToPounds << "12"
                                            << "26.46";
        // The product is 2.205, whose final 5 goes up.
        QTest::newRow("kilos to pounds 1") << Conversion::KilosToPounds << "1"
                                           << "2.21";
        QTest::newRow("pounds to kilos") << Conversion::PoundsToKilos << "12"
                                         << "5.44";
        QTest::newRow("cm to inches") << Conversion::CMsToInches << "1.2"
                                      << "0.47";
        // Two decimals are kept even when the last is zero.
        QTest::newRow("inches to cm") << Conversion::InchesToCMs << "10"
                                      << "25.40";
        QTest::newRow("meters to feet") << Conversion::MetersToFeet << "100"
                                        << "328.10";
        QTest::newRow("feet to meters") << Conversion::FeetToMeters << "10"
                                        << "3.05";
        QTest::newRow("boiling point") << Conversion::FahrenToCgrade << "212"
                                       << "100.00";
        QTest::newRow("0 F") << Conversion::FahrenToCgrade << "0"
                             << "-17.78";
        QTest::newRow("10 F") << Conversion::FahrenToCgrade << "10"
                              << "-12.22";
        // -0.001 * 5 / 9 is about -0.00056; it rounds to zero and must show no minus sign.
        QTest::newRow("just below freezing") << Conversion::FahrenToCgrade << "31.999"
                                             << "0.00";
        // 1.125 * 5 / 9 is 0.625, a tie that binary holds exactly. It goes away from zero;
        // rounding half to even would show 0.62.
        QTest::newRow("exactly 0.625") << Conversion::FahrenToCgrade << "33.125"
                                       << "0.63";
        QTest::newRow("100 C") << Conversion::CgradeToFahren << "100"
                               << "212.00";
        QTest::newRow("body heat") << Conversion::CgradeToFahren << "37"
                                   << "98.60";
        // Also covers the comma between thousands.
        QTest::newRow("litres to gallons") << Conversion::LitresToGallons << "10000"
                                           << "2,200.00";
        QTest::newRow("gallons to litres") << Conversion::GallonsToLitres << "1"
                                           << "4.55";
        QTest::newRow("grams to ounces") << Conversion::GramsToOunces << "100"
                                         << "3.53";
        QTest::newRow("ounces to grams") << Conversion::OuncesToGrams << "1"
                                         << "28.35";
        QTest::newRow("square feet") << Conversion::SqFtToSqMetres << "100"
                                     << "9.29";
        QTest::newRow("square metres") << Conversion::SqMetresToSqFt << "1"
                                       << "10.76";
        // A point without digits counts as zero, not as an error.
        QTest::newRow("point alone") << Conversion::KilosToPounds << "."
                                     << "0.00";
        // From 10^18 on, the result shows with an exponent and without grouping.
        QTest::newRow("10^18 and more") << Conversion::InchesToCMs << "1000000000000000000"
                                        << "2.54E18";
        // The input, 10^308, still fits a double; 2.205 times as much does not.
        QTest::newRow("overflow") << Conversion::KilosToPounds << QString("1" + QString(308, '0'))
                                  << "Floating point overflow";
        // Both inputs lie beyond a double, so these rows need the wider exponent range of the
        // 64-bit-mantissa long double.
        if (std::numeric_limits<long double>::digits == 64) {
            // 3 * 0.4536 = 1.3608: the exponent form is not cut to two decimals, and only the
            // result has to fit a double.
            QTest::newRow("beyond a double in, within one out") << Conversion::PoundsToKilos << "3e308"
                                                                << "1.3608E308";
            // 1e4932 is just below the extended maximum of about 1.19e4932, so the multiplication
            // itself overflows, before any rounding to a double.
            QTest::newRow("overflow in the extended arithmetic") << Conversion::SqMetresToSqFt << "1e4932"
                                                                 << "Floating point overflow";
        }
        // The parser's error quotes the whole input.
        QTest::newRow("second point") << Conversion::CMsToInches << "1.2."
                                      << "'1.2.' is not a valid floating point value";
    }
    void convertsAndShows() {
        QFETCH(Conversion, conversion);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QCOMPARE(Shown(conversion, input), shown);
    }

    // Where the arithmetic in doubles would show another second decimal:
    // (0.059 - 32) * 5 / 9 is -17.745 exactly, which doubles take for
    // -17.74499999999999744 (-17.74); and -17.665 for 0.203, which doubles
    // take for -17.6650000000000027 (-17.67).
    void extendedPrecisionDecides_data() {
        // Both exact results end in a 5 at the third decimal, so the tiny binary error picks the
        // side: one row goes away from zero, the other towards it.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.059 F") << "0.059"
                                 << "-17.75";
        QTest::newRow("0.203 F") << "0.203"
                                 << "-17.66";
    }
    void extendedPrecisionDecides() {
        // Other long double formats leave a different error on these ties, so the rows are skipped
        // there.
        if (std::numeric_limits<long double>::digits != 64)
            QSKIP("long double has no 64-bit mantissa here: results as the README says");
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QCOMPARE(Shown(Conversion::FahrenToCgrade, input), shown);
    }

    // Calls Convert directly, leaving out the parsing and formatting that Shown adds.
    void keptValueIsTheRoundedExtendedResult() {
        // 12 * 2.205 in extended precision, rounded once to a double.
        QCOMPARE(data::Convert(Conversion::KilosToPounds, 12.0L), 26.46);
        QCOMPARE(data::Convert(Conversion::FahrenToCgrade, 212.0L), 100.0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp, not in a
// header.
CORKWISE_TEST_MAIN(TestConverters)
#include "tst_converters.moc"
