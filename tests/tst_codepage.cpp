// The files' code page as text enters the board: which characters it holds,
// what stands in for the others, and capitals by its own letter pairs.
#include "TestMain.h"
#include "platform/core/CodePage.h"
#include "window/data/DataFiles.h"

using platform::FitCodePage;
using platform::UpperCodePage;

// Most rows pair an input with its expected text in a _data method, and the method of the same
// name runs once for each row.
class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void fit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("plain") << "PAY THE GAS BILL"
                               << "PAY THE GAS BILL";
        QTest::newRow("latin-1 letters") << QString::fromUtf8("café ÿ ß µ") << QString::fromUtf8("café ÿ ß µ");
        QTest::newRow("the code page's own 80..9F")
            << QString::fromUtf8("€ ƒ … Š Œ Ž š œ ž Ÿ ™") << QString::fromUtf8("€ ƒ … Š Œ Ž š œ ž Ÿ ™");
        // Windows-1252 assigns no printable character to these two bytes, so they stand for the
        // control characters of the same number and must not become question marks.
        QTest::newRow("unassigned bytes survive")
            << QString(QChar(0x81)) + QChar(0x9D) << QString(QChar(0x81)) + QChar(0x9D);
        // The ó is held and stays, while Ł, ź and ő each give one question mark, so the text keeps
        // its length.
        QTest::newRow("Polish and Hungarian") << QString::fromUtf8("Łódź ő") << QString::fromUtf8("?ód? ?");
        QTest::newRow("Japanese") << QString::fromUtf8("日本") << "??";
        // The emoji is two UTF-16 units in the QString but gives a single question mark, so here
        // the fitted text is shorter.
        QTest::newRow("emoji is one character") << QString::fromUtf8("a😀b") << "a?b";
        // The unpaired half must be replaced alone, without taking the x after it as its partner.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "x"
                                             << "?x";
        QTest::newRow("lone low surrogate") << "x" + QString(QChar(0xDE00)) << "x?";
        QTest::newRow("Greek capital mu is not micro") << QString(QChar(0x039C)) << "?";
        QTest::newRow("empty") << QString() << QString();
    }
    void fit() {
        QFETCH(QString, text);
        QTEST(FitCodePage(text), "fitted");
        // What fits is exactly what the files hold: written and read back,
        // nothing changes.
        QCOMPARE(data::DecodeCp1252(data::EncodeCp1252(FitCodePage(text))), FitCodePage(text));
    }

    void upper_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("a to z") << "abcxyz"
                                << "ABCXYZ";
        QTest::newRow("accented") << QString::fromUtf8("àéîõüþ") << QString::fromUtf8("ÀÉÎÕÜÞ");
        // The sign lies among the small accented letters at F7. Taking 20 hex off it like its
        // neighbours would give the multiplication sign at D7.
        QTest::newRow("division sign is no letter") << QString::fromUtf8("÷") << QString::fromUtf8("÷");
        // This pair crosses the two ranges: byte FF has its capital at 9F.
        QTest::newRow("y with diaeresis") << QString::fromUtf8("ÿ") << QString::fromUtf8("Ÿ");
        QTest::newRow("pairs in 80..9F") << QString::fromUtf8("šœž") << QString::fromUtf8("ŠŒŽ");
        // Unicode's capital for it is the Greek mu, which the fit rows show is not held.
        QTest::newRow("micro sign has no capital here") << QString::fromUtf8("µ") << QString::fromUtf8("µ");
        QTest::newRow("sharp s stays") << QString::fromUtf8("ß") << QString::fromUtf8("ß");
        QTest::newRow("f with hook stays") << QString::fromUtf8("ƒ") << QString::fromUtf8("ƒ");
        QTest::newRow("capitals, digits, signs") << "AZ09 .-?"
                                                 << "AZ09 .-?";
    }
    void upper() {
        QFETCH(QString, lower);
        QTEST(UpperCodePage(lower), "upper");
    }

    void upperNeverLeavesTheCodePage() {
        // Every character the files can hold has a capital they can hold.
        for (int b = 0; b < 256; ++b) {
            const QString c = data::DecodeCp1252(QByteArray(1, char(b)));
            const QString u = UpperCodePage(c);
            // One character in must give one out. Unicode's full capital of ß would be two
            // letters, SS. The check also guards the u[0] below.
            QCOMPARE(u.size(), 1);
            QVERIFY2(platform::InCodePage(u[0].unicode()), qPrintable(QString::number(b, 16)));
        }
    }
};

CORKWISE_TEST_MAIN(TestCodePage)
#include "tst_codepage.moc"
