// Numbers as text without a window: the reading with the locale's decimal
// separator, the display form "#,##0.00" and its general form from 10^18 up.
#include "TestMain.h"
#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"

#include <cmath>
#include <limits>

using platform::FormatFloatGrouped2;
using platform::NumberSeparators;
using platform::StrToFloat;

// The readsNumbers table has a long double column, and QtTest keeps column values through the
// meta-type system, where this type is not built in.
Q_DECLARE_METATYPE(long double)

namespace {

// The decimal separator comes first, the thousands separator second; swapped, 2200 would show as
// "2.200,00" under Point.
const NumberSeparators Point{QStringLiteral("."), QStringLiteral(",")};
const NumberSeparators Comma{QStringLiteral(","), QStringLiteral(".")};

// Twenty-one significant digits are enough to tell apart two neighbouring values with a 64-bit
// mantissa, so a failure that differs in the last bit still prints two different texts.
QString Describe(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return QString::fromLatin1(buf);
}

// The error a reading raises, or an empty text.
QString ReadingError(const QString& text, const QString& separator) {
    // Catches EPlatformError alone; an exception of another type leaves the function and fails the
    // test instead of passing as a refusal.
    try {
        StrToFloat(text, separator);
    } catch (const platform::EPlatformError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row. The rows hold both the input and the exact result, so a new case is normally just a new
// row.
class TestFloatText : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // QtTest checks the type of each streamed value against its column, so the expected values
        // need the L suffix: a plain 12.0 is a double and does not fit.
        QTest::addColumn<long double>("expected");
        const QString p = QStringLiteral(".");
        const QString c = QStringLiteral(",");
        QTest::newRow("digits") << p << "12" << 12.0L;
        // Read to the nearest long double, not through a double.
        QTest::newRow("point inside") << p << "1.2" << 1.2L;
        QTest::newRow("point first") << p << ".5" << 0.5L;
        QTest::newRow("point last") << p << "5." << 5.0L;
        // Digits may be missing before the separator or after it, and even on both sides: a lone
        // separator reads as zero, while an empty text is refused.
        QTest::newRow("point alone") << p << "." << 0.0L;
        QTest::newRow("leading zeros") << p << "007.250" << 7.25L;
        QTest::newRow("sign and blanks") << p << "  -3.5 " << -3.5L;
        QTest::newRow("plus sign") << p << "+4" << 4.0L;
        QTest::newRow("exponent") << p << "1.5e3" << 1500.0L;
        QTest::newRow("negative exponent") << p << "25E-2" << 0.25L;
        // Where long double is no wider than double, 1e400L is out of range and the row would have
        // no finite value to expect.
        if (std::numeric_limits<long double>::max_exponent > 1024)
            QTest::newRow("beyond a double, within extended") << p << "1e400" << 1e400L;
        // Underflow is no error and gives zero, unlike overflow, which the refusal table expects
        // to raise.
        QTest::newRow("too small reads zero") << p << "1e-5000" << 0.0L;
        QTest::newRow("comma locale") << c << "1,5" << 1.5L;
        QTest::newRow("comma alone") << c << "," << 0.0L;
    }
    void readsNumbers() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(long double, expected);
        const long double v = StrToFloat(text, separator);
        // The comparison is exact, without tolerance, so a reading that went through a double
        // fails on "1.2" where long double is wider.
        QVERIFY2(v == expected, qPrintable(Describe(v) + " != " + Describe(expected)));
    }

    void refusesWhatIsNoNumber_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        const QString p = QStringLiteral(".");
        const QString c = QStringLiteral(",");
        QTest::newRow("empty") << p << "";
        QTest::newRow("blank") << p << " ";
        QTest::newRow("lone sign") << p << "-";
        QTest::newRow("second point") << p << "1.2.";
        QTest::newRow("two points") << p << "..";
        QTest::newRow("comma where the point separates") << p << "1,5";
        // The display form is not input: the grouping that FormatFloatGrouped2 writes is refused
        // by StrToFloat.
        QTest::newRow("thousands separator") << p << "1,000.5";
        QTest::newRow("letters") << p << "12a";
        QTest::newRow("inner blank") << p << "1 2";
        QTest::newRow("exponent without digits") << p << "1e";
        QTest::newRow("point where the comma separates") << c << "1.5";
        QTest::newRow("point alone where the comma separates") << c << ".";
        // Beyond the range of the extended reading: some 4,900 digits.
        QTest::newRow("10^4933, 4934 digits") << p << QString(QStringLiteral("1") + QString(4933, QLatin1Char('0')));
        QTest::newRow("huge exponent") << p << "1e999999999999";
    }
    void refusesWhatIsNoNumber() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        // The message quotes the text untrimmed, so the blank row expects ' ' between the quotes.
        // If nothing is raised, ReadingError returns an empty text and this comparison fails.
        QCOMPARE(ReadingError(text, separator), QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }

    void showsTwoDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("commaLocale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << false << "0.00";
        QTest::newRow("negative zero") << -0.0 << false << "0.00";
        // 0.625 is 5/8 and exact in binary, so this is a true tie; rounding half to even would
        // give 0.62.
        QTest::newRow("half up") << 0.625 << false << "0.63";
        QTest::newRow("half away from zero") << -0.625 << false << "-0.63";
        QTest::newRow("tiny negative shows no minus") << -0.004 << false << "0.00";
        QTest::newRow("very small negative") << -1e-30 << false << "0.00";
        // The binary value of 2.675 lies below it: 2.67499999999999982...
        QTest::newRow("below the half") << 2.675 << false << "2.67";
        QTest::newRow("0.005 lies above the half") << 0.005 << false << "0.01";
        // Rounding has to come before grouping, because the carry to 1000.00 creates the digit
        // that needs a separator.
        QTest::newRow("carry into a new group") << 999.995 << false << "1,000.00";
        QTest::newRow("groups of three") << 1234567.891 << false << "1,234,567.89";
        QTest::newRow("negative grouped") << -2200.0 << false << "-2,200.00";
        QTest::newRow("comma locale") << 2200.0 << true << "2.200,00";
        QTest::newRow("comma locale decimals") << 1234.5 << true << "1.234,50";
        // Doubles of this size lie 128 apart, and the one nearest to 999999999999999000 is
        // 999999999999998976. It is still below 10^18, so the grouped form applies.
        QTest::newRow("eighteen integer digits") << 999999999999999000.0 << false << "999,999,999,999,998,976.00";
        QTest::newRow("10^18: general form") << 1e18 << false << "1E18";
        QTest::newRow("general, some digits") << 2.2e21 << false << "2.2E21";
        QTest::newRow("general, fifteen digits") << 1.23456789012345678e30 << false << "1.23456789012346E30";
        QTest::newRow("general, negative") << -1e20 << false << "-1E20";
        // The general form takes the decimal separator from the locale but has no grouping.
        QTest::newRow("general, comma locale") << 4.536e307 << true << "4,536E307";
    }
    void showsTwoDecimals() {
        QFETCH(double, value);
        QFETCH(bool, commaLocale);
        QFETCH(QString, shown);
        QCOMPARE(FormatFloatGrouped2(value, commaLocale ? Comma : Point), shown);
    }

    void separatorsComeFromTheLocale() {
        // The locales are named outright, so the result does not depend on the settings of the
        // machine.
        const NumberSeparators german = NumberSeparators::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.decimal, QStringLiteral(","));
        QCOMPARE(german.thousands, QStringLiteral("."));
        const NumberSeparators c = NumberSeparators::FromLocale(QLocale::c());
        QCOMPARE(c.decimal, QStringLiteral("."));
        QCOMPARE(c.thousands, QStringLiteral(","));
    }
};

CORKWISE_TEST_MAIN(TestFloatText)
#include "tst_floattext.moc"
