// The memo's text model: CR LF line breaks counted as two characters in
// every offset, the text kept as the file holds it, appending at the end.
#include "TestMain.h"

#include "platform/core/Errors.h"
#include "platform/standard/TMemo.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Cuts the selection out of Text() with the memo's own offsets, so the result is right only while
// SelStart() and SelLength() count a CR LF as two, as Text() does.
QString SelectedPart(const TMemo& memo) { return memo.Text().mid(memo.SelStart(), memo.SelLength()); }

} // namespace

// Qt Test runs the private slots, and fills the table from the slot named with "_data" before it
// calls the matching test once per row. The pairing is by name alone, so both must be renamed
// together. Every test builds its own TMemo, so no row depends on an earlier one.
class TestMemo : public QObject {
    Q_OBJECT

private slots:
    void textKeepsItsForm_data();
    void textKeepsItsForm();
    void offsetsCountBreaksAsTwo_data();
    void offsetsCountBreaksAsTwo();
    void selectionRoundTrip_data();
    void selectionRoundTrip();
    void appendAtTheEnd_data();
    void appendAtTheEnd();
    void appendToALongText();
    void keyPressMayChangeOrDrop_data();
    void keyPressMayChangeOrDrop();
    void clickEvent();
    void keptTextReachesTheDocumentWhenShown_data();
    void keptTextReachesTheDocumentWhenShown();
    void findInKeptAndShownText_data();
    void findInKeptAndShownText();
    void scrollBarsNamedAreAlwaysThere_data();
    void scrollBarsNamedAreAlwaysThere();
};

void TestMemo::textKeepsItsForm_data() {
    // QFETCH looks a column up by this name and needs the same type, and the values streamed into
    // a row follow the order of the columns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("endsWithBreak");

    // An empty text has no lines at all, whereas a lone CR LF has one empty line: a break ends a
    // line and does not open another.
    QTest::newRow("empty") << "" << QStringList{} << false;
    QTest::newRow("one line, no break") << "abc" << QStringList{"abc"} << false;
    QTest::newRow("one line with break") << "abc\r\n" << QStringList{"abc"} << true;
    QTest::newRow("two lines, no final break") << "a\r\nb" << QStringList{"a", "b"} << false;
    QTest::newRow("two lines, final break") << "a\r\nb\r\n" << QStringList{"a", "b"} << true;
    QTest::newRow("only a break") << "\r\n" << QStringList{""} << true;
    // The first break ends "a" and the second ends an empty line, which gives two lines and not
    // three; EndsWithLineBreak() is what tells this text from "a\r\n".
    QTest::newRow("empty last line") << "a\r\n\r\n" << QStringList{"a", ""} << true;
    // QTextDocument::toPlainText() turns U+00A0 into a plain space, so a memo that handed that
    // result on unchanged would fail here.
    QTest::newRow("non-breaking space and tab")
        << QString("a\u00A0b\tc") << QStringList{QString("a\u00A0b\tc")} << false;
}

void TestMemo::textKeepsItsForm() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(bool, endsWithBreak);

    TMemo memo;
    memo.SetText(text);
    QCOMPARE(memo.Text(), text);
    QCOMPARE(memo.GetTextLen(), text.size());
    QCOMPARE(memo.Lines(), lines);
    QCOMPARE(memo.LineCount(), lines.size());
    QCOMPARE(memo.EndsWithLineBreak(), endsWithBreak);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(memo.Line(i), lines[i]);
    const QString outside = QStringLiteral("List index out of bounds (%1)").arg(lines.size());
    try {
        // QFAIL returns from the test, so it is reached only when Line() comes back without
        // throwing.
        memo.Line(int(lines.size()));
        QFAIL("no error for a line outside the text");
    } catch (const platform::EPlatformError& e) {
        QCOMPARE(e.Message(), outside);
    }
}

void TestMemo::offsetsCountBreaksAsTwo_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");

    // "ab\r\ncd\r\n\r\nef": lines start at 0, 4, 8 and 10.
    QTest::newRow("start") << 0 << 0;
    // Offset 2 stands before the CR and still belongs to the line that the break ends.
    QTest::newRow("end of the first line") << 2 << 0;
    QTest::newRow("start of the second") << 4 << 1;
    QTest::newRow("inside the second") << 5 << 1;
    QTest::newRow("empty third line") << 8 << 2;
    QTest::newRow("start of the last") << 10 << 3;
    // Offset 12 is the length of the text: a valid caret place, though no character stands there.
    QTest::newRow("end of the text") << 12 << 3;
}

void TestMemo::offsetsCountBreaksAsTwo() {
    QFETCH(int, offset);
    QFETCH(int, line);

    TMemo memo;
    memo.SetText("ab\r\ncd\r\n\r\nef");
    QCOMPARE(memo.LineFromOffset(offset), line);
    const QList<int> starts{0, 4, 8, 10};
    QCOMPARE(memo.LineStart(line), starts[line]);
    // The lines run from 0 to 3. Past them LineStart() answers -1, where Line() throws.
    QCOMPARE(memo.LineStart(4), -1);

    memo.SetSelStart(offset);
    QCOMPARE(memo.SelStart(), offset);
    QCOMPARE(memo.SelLength(), 0);
}

void TestMemo::selectionRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<QString>("selected");

    // The first line has 28 characters and a break, so the second starts at 30; that one has 11
    // and a break, so "third" starts at 43, and the whole text is 50 long.
    const QString log = "JAN/05/2024  3:07:09 PM  PAY\r\nSECOND LINE\r\nthird\r\n";
    QTest::newRow("inside a line") << log << 13 << 10 << 13 << "3:07:09 PM";
    QTest::newRow("a whole second line") << log << 30 << 11 << 30 << "SECOND LINE";
    QTest::newRow("across a break") << log << 25 << 8 << 25 << "PAY\r\nSEC";
    QTest::newRow("to the end") << log << 43 << 7 << 43 << "third\r\n";
    // From 43 only 7 characters are left, so a length of 100 comes back as 7.
    QTest::newRow("past the end is cut") << log << 43 << 100 << 43 << "third\r\n";
    // Offset 3 falls inside the break, where no caret can stand, and moves back to 2, before the
    // CR.
    QTest::newRow("start between CR and LF") << "ab\r\ncd" << 3 << 0 << 2 << "";
    QTest::newRow("start past the end") << "ab" << 9 << 0 << 2 << "";
}

void TestMemo::selectionRoundTrip() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, expectedStart);
    QFETCH(QString, selected);

    TMemo memo;
    memo.SetText(text);
    // The start goes first because the length is counted from it.
    memo.SetSelStart(start);
    memo.SetSelLength(length);
    QCOMPARE(memo.SelStart(), expectedStart);
    // Compared with the expected text and not with the length asked for, which may be cut at the
    // end.
    QCOMPARE(memo.SelLength(), selected.size());
    QCOMPARE(SelectedPart(memo), selected);
    QCOMPARE(memo.Text(), text); // selecting changes nothing
}

void TestMemo::appendAtTheEnd_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("lines");

    QTest::newRow("into an empty memo") << ""
                                        << "LINE 1\r\n"
                                        << 1;
    QTest::newRow("after a final break") << "a\r\n"
                                         << "b\r\n"
                                         << 2;
    // The added text brings the break that ends "a"; the memo puts none of its own between the old
    // text and the new.
    QTest::newRow("break first, none at the end") << "a"
                                                  << "\r\nb" << 2;
    QTest::newRow("several lines at once") << "a\r\n"
                                           << "b\r\nc\r\n"
                                           << 3;
}

void TestMemo::appendAtTheEnd() {
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(int, lines);

    TMemo memo;
    memo.SetText(before);
    // Moves the caret away from the end, so that an append made at the caret would show: "b\r\n"
    // would land before "a\r\n".
    memo.SetSelStart(0);
    memo.AppendText(added);
    const QString text = before + added;
    QCOMPARE(memo.Text(), text);
    QCOMPARE(memo.LineCount(), lines);
    QCOMPARE(memo.EndsWithLineBreak(), text.endsWith("\r\n"));
    QCOMPARE(memo.SelStart(), text.size()); // the caret after the added text
    QCOMPARE(memo.SelLength(), 0);
}

void TestMemo::appendToALongText() {
    // Offsets far into a long log, after appends that did not rebuild it.
    TMemo memo;
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines.append(QStringLiteral("LINE %1").arg(i));
    memo.SetText(lines.join("\r\n") + "\r\n");
    QString expected = memo.Text();
    for (int i = 0; i < 100; ++i) {
        const QString line = QStringLiteral("ADDED %1\r\n").arg(i);
        memo.AppendText(line);
        expected += line;
    }
    QCOMPARE(memo.Text(), expected);
    QCOMPARE(memo.GetTextLen(), expected.size());
    QCOMPARE(memo.LineCount(), 5100);
    QCOMPARE(memo.Line(5099), QStringLiteral("ADDED 99"));
    const int at = int(expected.indexOf("ADDED 50"));
    QCOMPARE(memo.LineStart(5050), at);
    QCOMPARE(memo.LineFromOffset(at + 3), 5050);
}

void TestMemo::keyPressMayChangeOrDrop_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals") << "abc"
                              << "ABC";
    QTest::newRow("digit dropped") << "a1b"
                                   << "AB";
    QTest::newRow("other characters pass") << "a-b"
                                           << "A-B";
}

void TestMemo::keyPressMayChangeOrDrop() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    TMemo memo;
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // The character comes by reference, so what the handler leaves in it is what gets typed; a
    // null QChar drops the key. With "a1b" the memo receives "A", nothing, "B".
    connect(&memo, &TMemo::OnKeyPress, [](QChar& ch) {
        if (ch.isDigit())
            ch = QChar();
        else if (ch >= 'a' && ch <= 'z')
            ch = ch.toUpper();
    });
    QTest::keyClicks(&memo, typed);
    // Return is neither a digit nor a small letter, so the handler lets it through, and it adds
    // two characters to Text().
    QTest::keyClick(&memo, Qt::Key_Return);
    QCOMPARE(memo.Text(), expected + "\r\n");
}

void TestMemo::clickEvent() {
    TMemo memo;
    memo.SetText("one\r\ntwo");
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // The spy records only signals sent after it is made, so it must exist before the click.
    QSignalSpy clicks(&memo, &TMemo::OnClick);
    // A scroll area takes its mouse events on the viewport, so the click is sent there. The point
    // is near the top left corner, on the first line.
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(memo.LineFromOffset(memo.SelStart()), 0);
}

// The caret column counts in the text after its line ends are made CR LF, not in the text as
// given. "a\r\r\nb" becomes "a\r\n\r\nb", where offset 5 is just before "b".
void TestMemo::keptTextReachesTheDocumentWhenShown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("caret");
    QTest::newRow("final break") << "a\r\nb\r\n"
                                 << "c\r\n"
                                 << 3;
    QTest::newRow("no final break") << "a\r\nb"
                                    << "\r\nc" << 1;
    QTest::newRow("lone line ends") << "a\nb\rc"
                                    << "\r\nd" << 4;
    QTest::newRow("CR LF, then a lone LF") << "a\r\nb\nc"
                                           << "\r\nd" << 3;
    QTest::newRow("lone LF first") << "\na\r\nb"
                                   << "\r\nc" << 2;
    QTest::newRow("lone CR last") << "a\r\nb\r"
                                  << "c" << 3;
    QTest::newRow("CR before CR LF") << "a\r\r\nb"
                                     << "\r\nc" << 5;
    QTest::newRow("empty") << ""
                           << "x\r\n"
                           << 0;
    // Kept one byte a character in the code page, high characters too.
    QTest::newRow("code page characters") << "CAF\u00C9 20\u20AC\u0081\r\n"
                                          << "\u00FF\u2122\r\n"
                                          << 3;
}

void TestMemo::keptTextReachesTheDocumentWhenShown() {
    QFETCH(QString, text);
    QFETCH(QString, added);
    QFETCH(int, caret);
    QWidget window;
    // The memo is a child on the stack and must be declared after its parent. It is then destroyed
    // first and leaves the parent's list; in the other order the window would delete it.
    TMemo memo(&window);
    memo.SetText(text); // hidden: kept as text until shown
    memo.AppendText(added);
    QString expected = text + added;
    // Pairs are folded first, so that the CR of a CR LF is not counted as a break of its own; only
    // then is each single LF widened to CR LF.
    expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    QCOMPARE(memo.Text(), expected);
    QCOMPARE(memo.GetTextLen(), expected.size());
    // Set while the memo is still hidden, and it must survive the move into the document.
    memo.SetSelStart(caret);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(memo.Text(), expected);
    // Joining puts breaks between lines only, so the final one comes from EndsWithLineBreak().
    // This checks that the two agree.
    QCOMPARE(memo.Lines().join("\r\n") + (memo.EndsWithLineBreak() ? "\r\n" : ""), expected);
    QCOMPARE(memo.SelStart(), caret);
    memo.AppendText("z");
    QCOMPARE(memo.Text(), expected + "z");
}

// Find in a text kept while hidden and in the same text shown: the same
// offsets, CR LF counted as two; a needle beyond the code page is nowhere.
void TestMemo::findInKeptAndShownText_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("at");
    QTest::newRow("first line") << "AB" << 0 << 0;
    QTest::newRow("after a break") << "C\u20ACD" << 0 << 4;
    // The search starts at 1, past the "A" at 0. The second "AB" is at 9: 2 + 2 for the first line
    // and its break, 3 + 2 for the next.
    QTest::newRow("from past the first") << "AB" << 1 << 9;
    QTest::newRow("beyond the code page") << "\u03A9" << 0 << -1;
    QTest::newRow("missing") << "ZZ" << 0 << -1;
}

void TestMemo::findInKeptAndShownText() {
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(int, at);
    QWidget window;
    TMemo memo(&window);
    memo.SetText(QStringLiteral("AB\r\nC\u20ACD\r\nAB"));
    QCOMPARE(memo.Find(needle, from), at); // hidden: kept as text
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(memo.Find(needle, from), at);
}

// A scroll bar the memo is given is always shown, and disabled while there
// is nothing to scroll; one it is not given is never shown.
void TestMemo::scrollBarsNamedAreAlwaysThere_data() {
    QTest::addColumn<int>("scrollBars");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vertical"); // "hidden", "disabled" or "enabled"
    QTest::addColumn<QString>("horizontal");
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QStringLiteral("line %1").arg(i);
    const QString manyLines = many.join("\r\n");
    const QString longLine(300, QLatin1Char('x'));
    QTest::newRow("both, empty") << int(TMemo::ssBoth) << ""
                                 << "disabled"
                                 << "disabled";
    QTest::newRow("both, two short lines") << int(TMemo::ssBoth) << "one\r\ntwo"
                                           << "disabled"
                                           << "disabled";
    QTest::newRow("both, many lines") << int(TMemo::ssBoth) << manyLines << "enabled"
                                      << "disabled";
    QTest::newRow("both, one long line") << int(TMemo::ssBoth) << longLine << "disabled"
                                         << "enabled";
    QTest::newRow("vertical, one long line") << int(TMemo::ssVertical) << longLine << "disabled"
                                             << "hidden";
    QTest::newRow("horizontal, many lines") << int(TMemo::ssHorizontal) << manyLines << "hidden"
                                            << "disabled";
    // The long line joins the last short one with no break between. The text overflows both ways,
    // and still neither bar may appear.
    QTest::newRow("none, many long lines") << int(TMemo::ssNone) << manyLines + longLine << "hidden"
                                           << "hidden";
}

void TestMemo::scrollBarsNamedAreAlwaysThere() {
    QFETCH(int, scrollBars);
    QFETCH(QString, text);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QWidget window;
    TMemo memo(&window);
    // The fixed size decides the rows: two short lines fit into it, while 100 lines or 300
    // characters in a line do not.
    memo.setGeometry(0, 0, 240, 120);
    // With wrapping on, the long line would be folded to the width and leave nothing to scroll
    // sideways.
    memo.SetWordWrap(false);
    memo.SetScrollBars(scrollBars);
    memo.SetText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Handles the events still queued after the show, so that the bars are read in their settled
    // state.
    QCoreApplication::processEvents();
    auto state = [](const QScrollBar* bar) {
        // Visibility is asked first, since a hidden bar may still count as enabled. isVisible()
        // also needs the parent window shown, so this works only after show().
        return !bar->isVisible()  ? QStringLiteral("hidden")
               : bar->isEnabled() ? QStringLiteral("enabled")
                                  : QStringLiteral("disabled");
    };
    QCOMPARE(state(memo.verticalScrollBar()), vertical);
    QCOMPARE(state(memo.horizontalScrollBar()), horizontal);
    // The text may grow or shrink later: the bars follow.
    memo.SetText(QString());
    QCoreApplication::processEvents();
    // With the text gone, an enabled bar must become disabled but stay in view, and a hidden one
    // must stay hidden.
    QCOMPARE(state(memo.verticalScrollBar()), vertical == "hidden" ? "hidden" : "disabled");
    QCOMPARE(state(memo.horizontalScrollBar()), horizontal == "hidden" ? "hidden" : "disabled");
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included below, after
// the class; without it the meta-object code would be missing at link time.
CORKWISE_TEST_MAIN(TestMemo)
#include "tst_memo.moc"
