/*
 * Checks two functions through tables of rows: the wording the default handler gives an error
 * message, and the conversion of text to an int, including how it fails. Qt Test runs each test
 * slot once per row of the slot with the same name plus "_data", so the column names and types
 * there must match the QFETCH lines.
 */
#include "TestMain.h"
#include "platform/core/Conversions.h"
#include "platform/core/Errors.h"

using namespace platform;

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void defaultHandlerText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a stop") << "Cannot open file Tenth.kld"
                                            << "Cannot open file Tenth.kld.";
        QTest::newRow("closing bracket gets none") << "List index out of bounds (12)"
                                                   << "List index out of bounds (12)";
        // The last character decides: here it is a letter, so a stop is added despite the quotes
        // earlier on.
        QTest::newRow("quote gets none") << "'x' is not a valid integer value"
                                         << "'x' is not a valid integer value.";
        QTest::newRow("digit gets a stop") << "Error 5"
                                           << "Error 5.";
        QTest::newRow("stop itself gets none") << "Done."
                                               << "Done.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void defaultHandlerText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(DefaultHandlerText(message), shown);
    }

    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "22" << true << 22;
        QTest::newRow("negative colour") << "-2147483643" << true << -2147483643;
        // Written as a subtraction because 2147483648 does not fit an int before the minus is
        // applied.
        QTest::newRow("minimum") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("plus sign") << "+8" << true << 8;
        QTest::newRow("leading blanks") << "  12" << true << 12;
        QTest::newRow("hex") << "$FF" << true << 255;
        // Hex may fill all 32 bits and wraps to negative: 2147483653 - 4294967296 = -2147483643.
        QTest::newRow("hex system colour") << "$80000005" << true << -2147483643;
        // Where ok is false the value is never compared; 0 only fills the column.
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("word") << "yes" << false << 0;
        // One above the largest int; decimal text does not wrap as hex does.
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("lone sign") << "-" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        try {
            const int got = StrToInt(text);
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            QVERIFY2(ok, "expected a conversion error");
            QCOMPARE(got, value);
        } catch (const EPlatformError& e) {
            QVERIFY2(!ok, qPrintable(e.Message()));
            // The message quotes the input unchanged, blanks included: '12 ' keeps its trailing
            // one.
            QCOMPARE(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

CORKWISE_TEST_MAIN(TestErrors)
#include "tst_errors.moc"
