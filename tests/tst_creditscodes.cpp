/*
 * Checks how ParseCreditsLine turns one line with ampersand codes into visible text and a format.
 * Each table row packs the starting style into bits; parse unpacks them into a CreditsFormat,
 * hands it over as the base and compares the text, each style flag, the colour and the size that
 * come back. The rows vary only the style of the base, so a base that already has a colour and a
 * size gets a test of its own. No state passes from one row to the next.
 */
#include "TestMain.h"
#include "platform/core/CreditsCodes.h"

using platform::CreditsFormat;
using platform::ParseCreditsLine;

// Lines of the help text in, visible text and format out. The colour column
// is "r,g,b" or empty for none; the size column 0 for none.
class TestCreditsCodes : public QObject {
    Q_OBJECT
private slots:
    // The style column uses the same bits as the base column, so an expected (B | U) is 1 + 4 = 5.
    void parse_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("base"); // bit 0 bold, 1 italic, 2 underline
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("size");

        const int B = 1, I = 2, U = 4;
        // Text and ampersands
        QTest::newRow("plain text") << "Hope it helps" << 0 << "Hope it helps" << 0 << "" << 0;
        QTest::newRow("double ampersand") << "Bills && Dates" << 0 << "Bills & Dates" << 0 << "" << 0;
        QTest::newRow("ampersand pair before a code letter") << "&&b" << 0 << "&b" << 0 << "" << 0;
        // Pairs are taken from the left: the first two ampersands give one visible "&", the third
        // opens the code "&b", and only "X" remains as text.
        QTest::newRow("three ampersands and a code") << "&&&bX" << 0 << "&X" << B << "" << 0;
        QTest::newRow("unknown code dropped with its letter") << "Sa&xfe" << 0 << "Safe" << 0 << "" << 0;
        QTest::newRow("ampersand and blank dropped") << "A& B" << 0 << "AB" << 0 << "" << 0;
        QTest::newRow("lone ampersand at the end") << "Fish &" << 0 << "Fish " << 0 << "" << 0;
        QTest::newRow("semicolon outside a code stays") << "a;b" << 0 << "a;b" << 0 << "" << 0;
        QTest::newRow("non-ASCII text kept")
            << QString::fromUtf8("Caf\u00e9 &&") << 0 << QString::fromUtf8("Caf\u00e9 &") << 0 << "" << 0;
        QTest::newRow("empty line") << "" << B << "" << B << "" << 0;

        // Size
        QTest::newRow("only a size code") << "&s40;" << 0 << "" << 0 << "" << 40;
        // The end of the line closes a code just as a semicolon does.
        QTest::newRow("size code at the end, no semicolon") << "Big&s14" << 0 << "Big" << 0 << "" << 14;
        QTest::newRow("size runs to the semicolon") << "&s 12 ;X" << 0 << "X" << 0 << "" << 12;
        QTest::newRow("size without number") << "&s;X" << 0 << "X" << 0 << "" << 0;
        QTest::newRow("size zero ignored") << "&s0;X" << 0 << "X" << 0 << "" << 0;
        // With no semicolon the argument is the whole rest, "12Hello". That is no number, so the
        // size stays unset and no text is left to show.
        QTest::newRow("size not a number eats to the end") << "&s12Hello" << 0 << "" << 0 << "" << 0;
        // Compared with the constant and not with a figure, so the limit can change without
        // touching this row.
        QTest::newRow("huge size brought down") << "&s99999;X" << 0 << "X" << 0 << "" << platform::MaxCreditsPointSize;
        QTest::newRow("last size wins") << "&s10;&s20;X" << 0 << "X" << 0 << "" << 20;

        // Colour
        QTest::newRow("colour") << "&c255,0,128;Red" << 0 << "Red" << 0 << "255,0,128" << 0;
        QTest::newRow("colour at the end, no semicolon") << "Text&c1,2,3" << 0 << "Text" << 0 << "1,2,3" << 0;
        QTest::newRow("colour with two numbers ignored") << "&c1,2;X" << 0 << "X" << 0 << "" << 0;
        QTest::newRow("colour with a word ignored") << "&c1,2,x;X" << 0 << "X" << 0 << "" << 0;
        QTest::newRow("colour with a sign ignored") << "&c-1,2,3;X" << 0 << "X" << 0 << "" << 0;
        // Only a part that is too large is brought into range, 300 to 255. A sign, as in the row
        // before, voids the whole colour instead of being clamped to 0.
        QTest::newRow("colour part clamped") << "&c300,0,7;X" << 0 << "X" << 0 << "255,0,7" << 0;
        QTest::newRow("colour then size") << "&c10,20,30;&s12;X" << 0 << "X" << 0 << "10,20,30" << 12;

        // Style, capitals and the order of application
        QTest::newRow("title") << "&b&i&u&s28;CORKWISE" << 0 << "CORKWISE" << (B | I | U) << "" << 28;
        QTest::newRow("capital codes") << "&B&I&U&S20;&C0,0,255;Hi" << 0 << "Hi" << (B | I | U) << "0,0,255" << 20;
        QTest::newRow("codes between words") << "Hope &iit&b works" << 0 << "Hope it works" << (B | I) << "" << 0;
        // Bold clears italic and underline taken from the base, but not those set by codes on the
        // same line, whichever comes first. The next rows fix both halves of this rule.
        QTest::newRow("italic before bold stays italic") << "&i&bX" << 0 << "X" << (B | I) << "" << 0;
        QTest::newRow("underline before bold stays") << "&u&bX" << 0 << "X" << (B | U) << "" << 0;
        QTest::newRow("bold drops italic of the base") << "&bX" << I << "X" << B << "" << 0;
        // The base has italic and underline (6). Bold drops both, then the line's own "&u" counts,
        // which leaves 1 + 4 = 5.
        QTest::newRow("bold drops underline of the base, keeps own") << "&b&uX" << (I | U) << "X" << (B | U) << "" << 0;
        QTest::newRow("base kept without codes") << "plain" << (B | I) << "plain" << (B | I) << "" << 0;
        QTest::newRow("italic added to the base") << "&iX" << B << "X" << (B | I) << "" << 0;
    }
    void parse() {
        QFETCH(QString, line);
        QFETCH(int, base);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, color);
        QFETCH(int, size);

        CreditsFormat start;
        start.bold = base & 1;
        start.italic = base & 2;
        start.underline = base & 4;
        const auto run = ParseCreditsLine(line, start);

        QCOMPARE(run.text, text);
        QCOMPARE(run.format.bold, bool(style & 1));
        QCOMPARE(run.format.italic, bool(style & 2));
        QCOMPARE(run.format.underline, bool(style & 4));
        // The three colour parts must be set together or not at all; a half-set colour fails in
        // either branch. QVERIFY leaves the function on failure, so the dereferences below are
        // reached only with all three present.
        if (color.isEmpty()) {
            QVERIFY(!run.format.r && !run.format.g && !run.format.b);
        } else {
            QVERIFY(run.format.r && run.format.g && run.format.b);
            QCOMPARE(QStringLiteral("%1,%2,%3").arg(*run.format.r).arg(*run.format.g).arg(*run.format.b), color);
        }
        QCOMPARE(run.format.sizePoints.value_or(0), size);
    }

    // Colour and size of the base survive a line that sets neither, and
    // are replaced by a line that sets them.
    void baseColourAndSize() {
        CreditsFormat start;
        start.r = 1;
        start.g = 2;
        start.b = 3;
        start.sizePoints = 10;
        // The line does carry a code, so this also shows that changing the style does not reset
        // the other fields of the base.
        QCOMPARE(ParseCreditsLine(QStringLiteral("&iX"), start).format.sizePoints, std::optional<int>(10));
        QCOMPARE(ParseCreditsLine(QStringLiteral("&iX"), start).format.b, std::optional<int>(3));

        const auto run = ParseCreditsLine(QStringLiteral("&c9,8,7;&s20;X"), start);
        QCOMPARE(run.format.r, std::optional<int>(9));
        QCOMPARE(run.format.b, std::optional<int>(7));
        QCOMPARE(run.format.sizePoints, std::optional<int>(20));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
CORKWISE_TEST_MAIN(TestCreditsCodes)
#include "tst_creditscodes.moc"
