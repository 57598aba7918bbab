// Editing in the memo as the user does it: the caret keys and selection at
// line ends and at the ends of the text, edits across CR LF line breaks,
// undo and redo, the clipboard and drops, the mouse on a line scrolled
// sideways, the context menu, and a log as long as the heavy data set's.
#include "TestMain.h"
#include "TextInput.h"
#include "platform/standard/TMemo.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>

#include <cmath>
#include <memory>

namespace {

// A memo on a window of its own, shown, with the focus, lines unfolded and
// both scroll bars.
struct ShownMemo {
    // The setup comes before show(), so the memo's first appearance already has its text, size and
    // scroll bars. The window is activated before setFocus() because a widget gets keyboard focus
    // only in an active window. The result of the wait is kept in `ready` instead of being
    // verified here: a QVERIFY that fails returns from the function it stands in, which would end
    // this constructor and let the test run on. Each test that makes a ShownMemo therefore starts
    // with QVERIFY(m.ready).
    explicit ShownMemo(const QString& text, QSize size = QSize(400, 200)) {
        memo = new TMemo(&window);
        memo->setGeometry(QRect(QPoint(0, 0), size));
        memo->SetWordWrap(false);
        memo->SetScrollBars(TMemo::ssBoth);
        memo->SetText(text);
        window.resize(size);
        window.show();
        ready = QTest::qWaitForWindowExposed(&window);
        window.activateWindow();
        memo->setFocus();
    }
    // The start goes first because the length counts from it. A length of 0 places the caret
    // alone.
    void select(int start, int length) {
        memo->SetSelStart(start);
        memo->SetSelLength(length);
    }
    // Start and length do not tell which end the caret is at, so Shift+Right and Shift+Left over
    // the same break both read as {2, 2}.
    QPair<int, int> selection() const { return {memo->SelStart(), memo->SelLength()}; }
    // The string may hold several chords parted by ", ", as in "Down, Down", and each is sent as a
    // click of its own. A QKeySequence holds at most four chords, which bounds the length of a
    // row's key list. An empty string gives a count of 0 and sends nothing; the rows that just
    // type text rely on that.
    void keys(const QString& sequence) {
        const QKeySequence keys = QKeySequence::fromString(sequence);
        for (uint i = 0; i < uint(keys.count()); ++i)
            QTest::keyClick(memo, keys[i].key(), keys[i].keyboardModifiers());
    }

    // The window is the memo's parent and deletes it when the ShownMemo goes out of scope, so
    // `memo` must not be deleted by hand.
    QWidget window;
    TMemo* memo = nullptr;
    bool ready = false;
};

using Selection = QPair<int, int>;

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Positions are offsets into the text with CR and LF
// counted as two characters. Each test builds its own memo, so the state they share is the system
// clipboard, and the tests that look at it set it first.
class TestMemoEditing : public QObject {
    Q_OBJECT

private slots:
    // The caret keys, alone and with Shift, at line ends, on the first and
    // the last line and in an empty text: a line break is passed whole.
    void caretKeys_data() {
        // "before" and "after" are pairs of selection start and length, as ShownMemo::select()
        // takes them and selection() returns them.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Selection>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Selection>("after");
        const QString two = "ab\r\ncd"; // lines at 0 and 4
        // The caret goes from 2 to 4 in one press. Offset 3, between CR and LF, is no place for a
        // caret.
        QTest::newRow("Right at a line's end") << two << Selection{2, 0} << "Right" << Selection{4, 0};
        QTest::newRow("Left at a line's start") << two << Selection{4, 0} << "Left" << Selection{2, 0};
        QTest::newRow("Shift+Right selects the break") << two << Selection{2, 0} << "Shift+Right" << Selection{2, 2};
        QTest::newRow("Shift+Left selects the break") << two << Selection{4, 0} << "Shift+Left" << Selection{2, 2};
        QTest::newRow("Left at the start") << two << Selection{0, 0} << "Left" << Selection{0, 0};
        QTest::newRow("Right at the end") << two << Selection{6, 0} << "Right" << Selection{6, 0};
        // On the first line Up keeps the column instead of jumping to the start of the text, and
        // Down on the last line likewise does not jump to the end.
        QTest::newRow("Up on the first line") << two << Selection{1, 0} << "Up" << Selection{1, 0};
        QTest::newRow("Down on the last line") << two << Selection{5, 0} << "Down" << Selection{5, 0};
        QTest::newRow("Down, then Up") << two << Selection{1, 0} << "Down, Up" << Selection{1, 0};
        // The lines start at 0, 8 and 12. From column 5 the first Down can go no further than the
        // end of "ab", yet the second lands on 12 + 5 = 17, so the memo must remember the column
        // it set out from and not take the one it was held to.
        QTest::newRow("Down keeps the column past a short line")
            << "abcdef\r\nab\r\nabcdef" << Selection{5, 0} << "Down, Down" << Selection{17, 0};
        // From offset 2 the caret goes to column 2 of the second line, 4 + 2 = 6, so the selection
        // is 4 long: the break and "cd".
        QTest::newRow("Shift+Down from a line's end") << two << Selection{2, 0} << "Shift+Down" << Selection{2, 4};
        QTest::newRow("End on the last line") << two << Selection{5, 0} << "End" << Selection{6, 0};
        QTest::newRow("Home on the second line") << two << Selection{5, 0} << "Home" << Selection{4, 0};
        QTest::newRow("Shift+Home") << two << Selection{5, 0} << "Shift+Home" << Selection{4, 1};
        QTest::newRow("Ctrl+Home") << two << Selection{5, 0} << "Ctrl+Home" << Selection{0, 0};
        QTest::newRow("Ctrl+Shift+End") << two << Selection{1, 0} << "Ctrl+Shift+End" << Selection{1, 5};
        // A line's end is a stop of its own: from 0 the caret halts at 2, and the next row shows
        // that a second press is needed to get over the break to 4.
        QTest::newRow("Ctrl+Right stops at the line's end")
            << two << Selection{0, 0} << "Ctrl+Right" << Selection{2, 0};
        QTest::newRow("Ctrl+Right over the break") << two << Selection{2, 0} << "Ctrl+Right" << Selection{4, 0};
        // The "t" of "two" is at offset 5. Had the first press gone there already, the second
        // would have moved on, so the comma and its blank make a step of their own.
        QTest::newRow("Ctrl+Right by words")
            << "one, two" << Selection{0, 0} << "Ctrl+Right, Ctrl+Right" << Selection{5, 0};
        QTest::newRow("Ctrl+Left over the break") << two << Selection{4, 0} << "Ctrl+Left" << Selection{2, 0};
        QTest::newRow("Ctrl+Shift+Left selects a word")
            << "one two" << Selection{7, 0} << "Ctrl+Shift+Left" << Selection{4, 3};
        // The selection runs from 1 to 5. Left and Right collapse it to the matching end and do
        // not move a character further, to 0 or 6.
        QTest::newRow("Left ends a selection at its start") << two << Selection{1, 4} << "Left" << Selection{1, 0};
        QTest::newRow("Right ends a selection at its end") << two << Selection{1, 4} << "Right" << Selection{5, 0};
        // The three lines start at 0, 4 and 8. All of them fit in the view, so a page goes as far
        // as the last line and keeps column 1: 8 + 1 = 9.
        QTest::newRow("Page Down to the last line")
            << "ab\r\ncd\r\nef" << Selection{1, 0} << "PgDown" << Selection{9, 0};
        QTest::newRow("Page Up to the first line") << "ab\r\ncd\r\nef" << Selection{9, 0} << "PgUp" << Selection{1, 0};
        QTest::newRow("Ctrl+A") << two << Selection{1, 0} << "Ctrl+A" << Selection{0, 6};
        // The text is four characters long, and the caret may stand at offset 4, after the final
        // break, although LineCount() does not count the empty line there.
        QTest::newRow("a final break: the empty last line") << "ab\r\n" << Selection{0, 0} << "Down" << Selection{4, 0};
        // In an empty text no key has anywhere to go; each must leave the caret at 0 with nothing
        // selected, Ctrl+A included.
        for (const char* keys : {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Ctrl+Left",
                                 "Ctrl+Right", "Shift+Right", "Ctrl+A"})
            QTest::addRow("empty text, %s", keys) << "" << Selection{0, 0} << keys << Selection{0, 0};
    }
    void caretKeys() {
        QFETCH(QString, text);
        QFETCH(Selection, before);
        QFETCH(QString, keys);
        ShownMemo m(text);
        QVERIFY(m.ready);
        m.select(before.first, before.second);
        m.keys(keys);
        QTEST(m.selection(), "after");
        // Moving and selecting must not edit: the text has to come back exactly as given, line
        // breaks included.
        QCOMPARE(m.memo->Text(), text);
    }

    // Edits across line breaks: a break goes whole, and offsets stay in
    // CR LF units.
    void editsAcrossLineBreaks_data() {
        // "keys" are pressed first and "typed" is entered after them; each row fills one of the
        // two and leaves the other empty. "caret" is where the caret ends, with nothing selected.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Selection>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        const QString two = "ab\r\ncd";
        // One press removes both CR and LF. Taking the LF alone would leave a stray CR and a
        // length of 5 instead of 4.
        QTest::newRow("Backspace after a break") << two << Selection{4, 0} << "Backspace"
                                                 << ""
                                                 << "abcd" << 2;
        QTest::newRow("Delete before a break") << two << Selection{2, 0} << "Delete"
                                               << ""
                                               << "abcd" << 2;
        // At either end of the text there is nothing to remove, so text and caret stay as they
        // are.
        QTest::newRow("Backspace at the start") << two << Selection{0, 0} << "Backspace"
                                                << "" << two << 0;
        QTest::newRow("Delete at the end") << two << Selection{6, 0} << "Delete"
                                           << "" << two << 6;
        QTest::newRow("Backspace, a final break") << "ab\r\n"
                                                  << Selection{4, 0} << "Backspace"
                                                  << ""
                                                  << "ab" << 2;
        // The first press takes the "c" and leaves the caret at 4, the start of the line; the
        // second takes the whole break and leaves it at 2.
        QTest::newRow("Backspace twice over a break") << two << Selection{5, 0} << "Backspace, Backspace"
                                                      << ""
                                                      << "abd" << 2;
        // Backwards the blank before the word stays, while Ctrl+Delete below takes the blank after
        // the word along with it.
        QTest::newRow("Ctrl+Backspace, a word") << "one two" << Selection{7, 0} << "Ctrl+Backspace"
                                                << ""
                                                << "one " << 4;
        QTest::newRow("Ctrl+Backspace at a line's start") << two << Selection{4, 0} << "Ctrl+Backspace"
                                                          << ""
                                                          << "abcd" << 2;
        QTest::newRow("Ctrl+Delete, a word and its blank") << "one two" << Selection{0, 0} << "Ctrl+Delete"
                                                           << ""
                                                           << "two" << 0;
        QTest::newRow("Ctrl+Delete at a line's end") << two << Selection{2, 0} << "Ctrl+Delete"
                                                     << ""
                                                     << "abcd" << 2;
        // The break is inserted as two characters, so the caret goes from 2 to 4.
        QTest::newRow("Enter") << "abcd" << Selection{2, 0} << "Return"
                               << ""
                               << "ab\r\ncd" << 4;
        // "Return" and "Enter" are different key codes in Qt, the second being the keypad's, so
        // both need a row.
        QTest::newRow("Enter on the keypad") << "abcd" << Selection{4, 0} << "Enter"
                                             << ""
                                             << "abcd\r\n"
                                             << 6;
        // The selection "bc" goes first, then the break enters at 1, which puts the caret at 1 + 2
        // = 3.
        QTest::newRow("Enter over a selection") << "abcd" << Selection{1, 2} << "Return"
                                                << ""
                                                << "a\r\nd" << 3;
        QTest::newRow("Backspace, a selection over a break") << two << Selection{1, 4} << "Backspace"
                                                             << ""
                                                             << "ad" << 1;
        // The first character typed replaces "b", the break and "c" together; the second goes in
        // after it. The caret ends at 1 + 2 = 3.
        QTest::newRow("typing over a selection with a break") << two << Selection{1, 4} << ""
                                                              << "XY"
                                                              << "aXYd" << 3;
        QTest::newRow("typing after a break") << two << Selection{4, 0} << ""
                                              << "Z"
                                              << "ab\r\nZcd" << 5;
        QTest::newRow("typing into an empty text") << "" << Selection{0, 0} << ""
                                                   << "a b"
                                                   << "a b" << 3;
    }
    void editsAcrossLineBreaks() {
        QFETCH(QString, text);
        QFETCH(Selection, before);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ShownMemo m(text);
        QVERIFY(m.ready);
        m.select(before.first, before.second);
        m.keys(keys);
        QTest::keyClicks(m.memo, typed);
        QCOMPARE(m.memo->Text(), expected);
        // The length has to agree with the text just compared, with each break counted as two
        // characters. A memo that kept its breaks as single characters inside and did not convert
        // would fail here.
        QCOMPARE(m.memo->GetTextLen(), expected.size());
        QTEST(m.memo->SelStart(), "caret");
        QCOMPARE(m.memo->SelLength(), 0);
        // An empty line after a final break is not counted, and an empty text has no lines at all.
        // So "ab\r\ncd" gives 1 + 1 = 2, "abcd\r\n" gives 1 + 0 = 1, and "" would give 0 + 1 - 1 =
        // 0.
        QCOMPARE(m.memo->LineCount(),
                 int(expected.count("\r\n")) + (expected.endsWith("\r\n") ? 0 : 1) - (expected.isEmpty() ? 1 : 0));
    }

    // Undo brings back the text and the selection of before the step; redo
    // (Ctrl+Y or Ctrl+Shift+Z) makes the step again.
    void undoAndRedo_data() {
        // "action" is a list of steps parted by ", ". A step that starts with type, paste, caret,
        // drop or append is a command with its argument after one blank; anything else is pressed
        // as a key. An argument must not contain ", " itself, or it would be split.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("afterAction");
        QTest::addColumn<QString>("afterOneUndo");
        QTest::addColumn<QString>("redo");
        // Each starts on "one\r\ntwo" with "two" selected, or the caret after
        // "one" where nothing is selected.
        QTest::newRow("typing in a row: one step") << "type abc"
                                                   << "one\r\nabc"
                                                   << "one\r\ntwo"
                                                   << "Ctrl+Y";
        // The first undo takes back just the "b". The break typed in between closes the first run
        // of typing, so it does not merge with the second.
        QTest::newRow("typing, Enter, typing: three steps") << "type a, Return, type b"
                                                            << "one\r\na\r\nb"
                                                            << "one\r\na\r\n"
                                                            << "Ctrl+Shift+Z";
        QTest::newRow("a paste over a selection") << "paste X\nY"
                                                  << "one\r\nX\r\nY"
                                                  << "one\r\ntwo"
                                                  << "Ctrl+Y";
        // The three deletions undo together, so one Ctrl+Z brings back all of "one".
        QTest::newRow("Delete in a row: one step") << "caret 0, Delete, Delete, Delete"
                                                   << "\r\ntwo"
                                                   << "one\r\ntwo"
                                                   << "Ctrl+Y";
        // Offset 6 is just after the "t" of "two". The presses remove "t", then the break, then
        // the "e", and still undo as one step even though a line end was crossed.
        QTest::newRow("Backspace in a row over a break") << "caret 6, Backspace, Backspace, Backspace"
                                                         << "onwo"
                                                         << "one\r\ntwo"
                                                         << "Ctrl+Shift+Z";
        QTest::newRow("a cut") << "Ctrl+X"
                               << "one\r\n"
                               << "one\r\ntwo"
                               << "Ctrl+Y";
        // The drop lands where the pointer is, at the start of the first line, and not on the
        // selection: "two" stays in the text.
        QTest::newRow("a drop") << "drop D"
                                << "Done\r\ntwo"
                                << "one\r\ntwo"
                                << "Ctrl+Y";
        // Text added by AppendText() goes into the history like an edit by the user, so Ctrl+Z
        // takes it out again and the selection comes back.
        QTest::newRow("a line the program adds") << "append \r\nADDED"
                                                 << "one\r\ntwo\r\nADDED"
                                                 << "one\r\ntwo"
                                                 << "Ctrl+Y";
    }
    void undoAndRedo() {
        QFETCH(QString, action);
        QFETCH(QString, afterAction);
        QFETCH(QString, afterOneUndo);
        QFETCH(QString, redo);
        const QString text = "one\r\ntwo";
        ShownMemo m(text);
        QVERIFY(m.ready);
        // "two" starts at 3 + 2 = 5. The selection is read back here so that the undo can be held
        // against what the memo really had.
        m.select(5, 3);
        const Selection before = m.selection();
        // The length passed to mid() is that of the command word with its blank, 5 for "type " and
        // 7 for "append ", so blanks and breaks in the argument reach the memo unchanged.
        for (const QString& step : action.split(QStringLiteral(", "))) {
            if (step.startsWith("type "))
                QTest::keyClicks(m.memo, step.mid(5));
            else if (step.startsWith("paste "))
                Paste(m.memo, step.mid(6));
            else if (step.startsWith("caret "))
                m.select(step.mid(6).toInt(), 0);
            else if (step.startsWith("drop "))
                Drop(m.memo->viewport(), step.mid(5), QPoint(2, 8));
            else if (step.startsWith("append "))
                m.memo->AppendText(step.mid(7));
            else
                m.keys(step);
        }
        QCOMPARE(m.memo->Text(), afterAction);
        // Taken before the undo, since the redo further down is held against it.
        const QPair<int, int> afterSelection = m.selection();
        QVERIFY(m.memo->CanUndo());
        m.keys("Ctrl+Z");
        QCOMPARE(m.memo->Text(), afterOneUndo);
        // The starting selection can be expected just where one undo leads back to the starting
        // text, and where the action did not first move the caret itself. After "caret 0, Delete,
        // ..." the state before the step is a caret at 0, not "two" selected.
        if (afterOneUndo == text && !action.startsWith("caret"))
            QCOMPARE(m.selection(), before);
        // However many steps a row made, one for a paste or three for typing, Enter and typing,
        // undoing them all must give the starting text, and redoing them all the edited one.
        while (m.memo->CanUndo())
            m.keys("Ctrl+Z");
        QCOMPARE(m.memo->Text(), text);
        while (m.memo->CanRedo())
            m.keys(redo);
        QCOMPARE(m.memo->Text(), afterAction);
        // After a redo the caret stands behind the text with nothing selected. The sum is the end
        // of whatever selection the action itself may have left; where it left just a caret the
        // length is 0 and the sum is the caret.
        QCOMPARE(m.selection(), Selection(afterSelection.first + afterSelection.second, 0));
        // A new edit after an undo leaves nothing to redo.
        m.keys("Ctrl+Z");
        QTest::keyClicks(m.memo, "q");
        QVERIFY(!m.memo->CanRedo());
        // With nothing to redo the key must do nothing; the "q" still being there shows that no
        // older state came back over it.
        m.keys("Ctrl+Y");
        QVERIFY(m.memo->Text().contains('q'));
        // A new text has no history.
        m.memo->SetText("new");
        QVERIFY(!m.memo->CanUndo());
        m.keys("Ctrl+Z");
        QCOMPARE(m.memo->Text(), QStringLiteral("new"));
    }

    // The clipboard takes the selection as other programs expect it (LF
    // line ends, the code page's characters as they are); what comes in is
    // held to the code page and gets CR LF line breaks.
    void clipboard_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QString>("textAfter");
        // "A\u20AC\r\nB\u00E9" with "\u20AC\r\nB" selected; the clipboard
        // holds "\u0141\u00F3d\u017A\r\nx\ny\rz" before.
        const QString held = QString::fromUtf8("Łódź\r\nx\ny\rz");
        // The selection runs from offset 1 to 5, the euro sign, CR, LF and "B". On the clipboard
        // the break is a single LF, while the memo keeps its CR LF.
        QTest::newRow("Ctrl+C") << "Ctrl+C" << QString::fromUtf8("€\nB") << QString::fromUtf8("A€\r\nBé");
        QTest::newRow("Ctrl+Insert") << "Ctrl+Ins" << QString::fromUtf8("€\nB") << QString::fromUtf8("A€\r\nBé");
        QTest::newRow("Ctrl+X") << "Ctrl+X" << QString::fromUtf8("€\nB") << QString::fromUtf8("Aé");
        QTest::newRow("Shift+Delete") << "Shift+Del" << QString::fromUtf8("€\nB") << QString::fromUtf8("Aé");
        // The two letters outside the code page become "?", and the accented "o", which it has,
        // stays. CR LF, a lone LF and a lone CR each turn into one CR LF. The clipboard itself is
        // left as it was.
        QTest::newRow("Ctrl+V") << "Ctrl+V" << held << QString::fromUtf8("A?ód?\r\nx\r\ny\r\nzé");
        QTest::newRow("Shift+Insert") << "Shift+Ins" << held << QString::fromUtf8("A?ód?\r\nx\r\ny\r\nzé");
    }
    void clipboard() {
        QFETCH(QString, keys);
        ShownMemo m(QString::fromUtf8("A€\r\nBé"));
        QVERIFY(m.ready);
        // This must be the same string as `held` in the table, which the paste rows expect to find
        // unchanged. For the copy and cut rows it makes sure that a key doing nothing shows up as
        // a mismatch.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Łódź\r\nx\ny\rz"));
        m.select(1, 4);
        m.keys(keys);
        QTEST(QGuiApplication::clipboard()->text(), "clipboardAfter");
        QTEST(m.memo->Text(), "textAfter");
    }

    // An input method's text enters held to the code page, over the
    // selection; text it is still composing is shown, not kept.
    void inputMethod() {
        ShownMemo m("ab\r\ncd");
        QVERIFY(m.ready);
        m.select(1, 4); // "b\r\nc"
        // The event carries a preedit string and no commit string. Even with a selection up the
        // text must stay whole, as the input method may still drop what it is composing.
        QInputMethodEvent composing(QString::fromUtf8("ź"), {});
        QApplication::sendEvent(m.memo, &composing);
        QCOMPARE(m.memo->Text(), QStringLiteral("ab\r\ncd"));
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("źé"));
        QApplication::sendEvent(m.memo, &commit);
        // The four selected characters give way to the two committed ones, the first of which
        // becomes "?". The caret ends behind them at 1 + 2 = 3.
        QCOMPARE(m.memo->Text(), QString::fromUtf8("a?éd"));
        QCOMPARE(m.selection(), Selection(3, 0));
        // Input methods read the position relative to the surrounding text they are given. With
        // one line left, both start at the same place and the position equals the caret's offset.
        QCOMPARE(m.memo->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
        QCOMPARE(m.memo->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("a?éd"));
        // Replacing the selection is one step: a single undo takes out the new text and puts the
        // old back. The composing before it left no step of its own.
        m.keys("Ctrl+Z");
        QCOMPARE(m.memo->Text(), QStringLiteral("ab\r\ncd"));
    }

    // The caret shows while the memo has the focus, in the text's colour,
    // and blinks at the platform's flash time; without the focus it is gone.
    void caretShowsWhileFocused() {
        // With an empty text no letter can add pixels of the text colour to the column that is
        // counted.
        ShownMemo m("");
        QVERIFY(m.ready);
        QTRY_VERIFY(m.memo->hasFocus());
        const QRect caret = m.memo->CaretRect();
        // Draws the viewport as it is at that moment and counts the pixels of the text colour down
        // the caret's left edge. The result depends on the phase of the blinking: near the caret's
        // height when it is on, 0 when it is off.
        auto caretPixels = [&] {
            const QImage shot = m.memo->viewport()->grab().toImage();
            int n = 0;
            for (int y = caret.top(); y <= caret.bottom(); ++y)
                n += shot.pixelColor(caret.left(), y) == m.memo->palette().color(QPalette::Text);
            return n;
        };
        m.memo->SetSelStart(0); // the caret shown anew
        QVERIFY(caretPixels() > caret.height() / 2);
        // The flash time covers a full cycle, shown and hidden, so each half lasts flash / 2.
        // Waiting up to two cycles leaves room for a slow machine in both directions.
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        QTRY_COMPARE_WITH_TIMEOUT(caretPixels(), 0, 2 * flash);
        QTRY_VERIFY_WITH_TIMEOUT(caretPixels() > 0, 2 * flash);
        m.memo->clearFocus();
        // The caret has to go at once with the focus. The second look, a little over half a cycle
        // later, would catch a blink timer that still ran and switched it on again.
        QCOMPARE(caretPixels(), 0);
        QTest::qWait(flash / 2 + 50);
        QCOMPARE(caretPixels(), 0);
    }

    // Copying with nothing selected leaves the clipboard as it was.
    void copyWithoutASelection() {
        ShownMemo m("abc");
        QVERIFY(m.ready);
        // A marker: an empty selection put on the clipboard would replace it. Ctrl+X must also
        // leave the text alone when nothing is selected.
        QGuiApplication::clipboard()->setText("kept");
        m.keys("Ctrl+C");
        m.keys("Ctrl+X");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(m.memo->Text(), QStringLiteral("abc"));
    }

    // On a long line scrolled sideways a click lands on the character under
    // the pointer; Shift extends the selection, a double-click takes a word.
    void mouseOnALineScrolledSideways_data() {
        QTest::addColumn<QString>("scroll"); // where the line is scrolled to
        QTest::addColumn<int>("delta");      // the column clicked, from the first in sight
        QTest::newRow("not scrolled") << "start" << 7;
        QTest::newRow("scrolled to the end") << "end" << 12;
        QTest::newRow("scrolled to the middle") << "middle" << 25;
    }
    void mouseOnALineScrolledSideways() {
        QFETCH(QString, scroll);
        QFETCH(int, delta);
        // Sixty words of six characters make a line of 360, far wider than the view. With words of
        // equal length the word under a column can be worked out by arithmetic.
        QString line;
        for (int i = 0; i < 60; ++i)
            line += QStringLiteral("word%1 ").arg(i % 10); // six characters a word
        ShownMemo m(QStringLiteral("first\r\n") + line + QStringLiteral("\r\nlast"));
        QVERIFY(m.ready);
        // All characters are equally wide in this font, which the reckoning from column to pixel
        // below depends on. It is set before the caret is placed, so that the scrolling already
        // goes by the final widths.
        m.memo->setFont(QFont(QStringLiteral("Liberation Mono"), 12));
        QScrollBar* bar = m.memo->horizontalScrollBar();
        // The long line starts at 7, after "first" and its break. Placing the caret at its end
        // makes the memo scroll there by itself; for "middle" the scroll bar is moved by hand
        // afterwards.
        m.select(7 + (scroll == "end" ? int(line.size()) : 0), 0);
        if (scroll == "middle")
            bar->setValue(bar->maximum() / 2);
        QCoreApplication::processEvents();
        QVERIFY(scroll == "start" ? bar->value() == 0 : bar->value() > 0);
        // The pointer a quarter of a character into the column: the caret
        // goes before it.
        const qreal width = QFontMetricsF(m.memo->font()).horizontalAdvance(QLatin1Char('w'));
        // Rounding up gives the first column wholly in sight. With a width of 10 and the bar at 95
        // that is column 10, and a delta of 12 makes it 22.
        const int column = int(std::ceil(bar->value() / width)) + delta;
        const int y = m.memo->CaretRect().center().y();
        // Column 0 begins 4 pixels into the unscrolled line. With the numbers above, column 22
        // gives int(4 + 222.5) - 95 = 131.
        const int x = int(4 + (column + 0.25) * width) - bar->value();
        // The Shift+click goes three characters further right, so there must be room for that
        // within the viewport as well; otherwise it would test scrolling and not hitting.
        QVERIFY(x >= 0 && x + 4 * width < m.memo->viewport()->width());
        const int value = bar->value();
        QTest::mouseClick(m.memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCOMPARE(m.memo->SelStart(), 7 + column);
        QCOMPARE(bar->value(), value); // a caret in sight does not scroll
        // The first click set the anchor at the column, and three character widths on the
        // selection is three long.
        QTest::mouseClick(m.memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(x + int(3 * width), y));
        QCOMPARE(m.selection(), Selection(7 + column, 3));
        QTest::mouseDClick(m.memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        // Before a blank the word before it.
        const int wordStart = (column % 6 == 5 ? column - 1 : column) / 6 * 6;
        QCOMPARE(m.memo->SelText(), line.mid(wordStart, 5));
        QCOMPARE(bar->value(), value);
    }

    // A drag with the button held selects; below the view the memo scrolls
    // towards the pointer.
    void dragSelectsAndScrolls() {
        QStringList lines;
        for (int i = 0; i < 50; ++i)
            lines << QStringLiteral("line %1").arg(i);
        ShownMemo m(lines.join("\r\n"));
        QVERIFY(m.ready);
        QWidget* view = m.memo->viewport();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        // A move during a drag names no changed button but has the left one in its held buttons.
        // The position lies 20 pixels below the viewport, which is what calls for scrolling.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, view->height() + 20), view->mapToGlobal(QPointF(30, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        // No further move is sent. The waiting macro keeps the event loop running, so scrolling
        // that goes on while the pointer rests can get there.
        QTRY_VERIFY(m.memo->verticalScrollBar()->value() >= 3);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(30, view->height() - 2));
        // The anchor stays where the button went down, in the first line, even after that line has
        // scrolled out of sight.
        QCOMPARE(m.memo->SelStart(), 0);
        QVERIFY(m.memo->LineFromOffset(m.memo->SelStart() + m.memo->SelLength()) >= 5);
        QVERIFY(CaretInViewOf(m.memo));
    }

    // AppendText with a selection up: the selection gives way to the caret
    // after the added text, in view.
    void appendWhileASelectionIsUp() {
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines << QStringLiteral("line %1").arg(i);
        const QString text = lines.join("\r\n") + "\r\n";
        ShownMemo m(text);
        QVERIFY(m.ready);
        m.select(5, 12);
        // The view is put back to the top, so the end of the text is out of sight and the memo has
        // to scroll to bring the caret into view.
        m.memo->verticalScrollBar()->setValue(0);
        m.memo->AppendText("ADDED\r\n");
        QCOMPARE(m.memo->Text(), text + "ADDED\r\n");
        // "ADDED" and its break are 5 + 2 = 7 characters, and the caret stands after them.
        QCOMPARE(m.selection(), Selection(int(text.size()) + 7, 0));
        QVERIFY(CaretInViewOf(m.memo));
        // Lines count from 0. The text ended with a break, so the added text fills the empty line
        // with index 100 and does not lengthen the line before it.
        QCOMPARE(m.memo->Line(100), QStringLiteral("ADDED"));
    }

    // Undoing a long paste while the view is far down makes the text much
    // shorter at once: the caret stays in view where the undo puts it.
    void caretInViewAfterUndoingALongPaste_data() {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("unwrapped") << false;
        QTest::newRow("wrapped") << true;
    }
    void caretInViewAfterUndoingALongPaste() {
        QFETCH(bool, wrap);
        QStringList lines, pasted;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("line %1").arg(i);
        for (int i = 0; i < 200; ++i)
            pasted << QStringLiteral("pasted %1").arg(i);
        ShownMemo m(lines.join("\r\n"));
        QVERIFY(m.ready);
        m.memo->SetWordWrap(wrap);
        const int at = m.memo->LineStart(10);
        m.select(at, 0);
        Paste(m.memo, pasted.join("\n") + "\n");
        // Makes sure the view really is far down; without that the undo would have nothing to
        // bring back into view.
        QVERIFY(m.memo->verticalScrollBar()->value() > 150);
        m.keys("Ctrl+Z");
        QCOMPARE(m.memo->SelStart(), at);
        // Lets layout and scrolling that wait for the event loop take place before the caret's
        // position is looked at.
        QCoreApplication::processEvents();
        QVERIFY(CaretInViewOf(m.memo));
    }

    // The context menu offers what a text field offers, each entry enabled
    // when it can act.
    void contextMenu_data() {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("nothing selected, nothing to paste") << Selection{1, 0} << false << ""
                                                            << "Select All";
        QTest::newRow("a selection") << Selection{1, 2} << false << ""
                                     << "Cut|Copy|Delete|Select All";
        QTest::newRow("text to paste, after an edit") << Selection{1, 0} << true << "x"
                                                      << "Undo|Paste|Select All";
    }
    void contextMenu() {
        QFETCH(Selection, selection);
        QFETCH(bool, edited);
        QFETCH(QString, clipboard);
        ShownMemo m("abcd");
        QVERIFY(m.ready);
        // Typing comes before the selection is set, since typing would replace a selection and
        // move the caret. It also gives Undo something to act on.
        if (edited)
            QTest::keyClicks(m.memo, "e");
        m.select(selection.first, selection.second);
        // With the clipboard cleared there is no text to paste, which is what must turn Paste off.
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), m.memo->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m.memo->viewport(), &e);
        // The menu is looked up among the memo's children after sendEvent() has returned, so it
        // has to be opened without blocking and must still exist then.
        auto* menu = m.memo->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList all, enabled;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // An entry's text may carry its shortcut after a tab and an "&" marking the mnemonic.
            // Both are cut off, so "Cu&t\tCtrl+X" compares as "Cut".
            const QString name = a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            all << name;
            if (a->isEnabled())
                enabled << name;
        }
        QCOMPARE(all, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
        QTEST(enabled.join(QLatin1Char('|')), "enabled");
        // Delete takes the selection away, as the key does.
        if (selection.second > 0) {
            // The index counts separators too: Delete is at 5 among the names, and one separator
            // before it makes it 6. An entry or separator added further up shifts this number.
            menu->actions()[6]->trigger();
            QCOMPARE(m.memo->Text(), QStringLiteral("ad"));
        }
        menu->close();
    }

    // WordWrap folds long lines on the screen only: the lines stay the
    // text's own, Up and Down go by screen rows, Home and End to a row's
    // ends, and there is nothing to scroll sideways.
    void wordWrapFoldsTheScreenOnly() {
        // Forty words of six characters, blank included, make 240 characters, so the offset of
        // each word's start divides by 6.
        QString line;
        for (int i = 0; i < 40; ++i)
            line += QStringLiteral("word%1 ").arg(i % 10);
        ShownMemo m(line + QStringLiteral("\r\nsecond"));
        QVERIFY(m.ready);
        m.memo->SetWordWrap(true);
        QCoreApplication::processEvents();
        // The folded rows are not lines: there are still just the two that the text's own break
        // makes.
        QCOMPARE(m.memo->LineCount(), 2);
        QCOMPARE(m.memo->Line(0), line);
        QCOMPARE(m.memo->horizontalScrollBar()->maximum(), 0);
        m.select(2, 0);
        // The caret's rectangle on the first row serves twice: to see that Down went lower on the
        // screen, and to reckon where the second row is for the click.
        const QRect firstRow = m.memo->CaretRect();
        m.keys("Down");
        const int below = m.memo->SelStart();
        // The caret has left the first word yet is still inside the first line, so Down went to
        // the next row and not on to "second".
        QVERIFY2(below > 6 && below < line.size(), qPrintable(QString::number(below)));
        QVERIFY(m.memo->CaretRect().top() >= firstRow.bottom());
        m.keys("Home");
        const int rowStart = m.memo->SelStart();
        QVERIFY(rowStart > 0 && rowStart <= below && rowStart % 6 == 0); // a row starts with a word
        m.keys("End");
        // End stops short of the line's end at 240, since it goes to the end of the row the caret
        // is on.
        QVERIFY(m.memo->SelStart() > below && m.memo->SelStart() < line.size());
        m.keys("Up");
        QCOMPARE(m.memo->LineFromOffset(m.memo->SelStart()), 0);
        QVERIFY(m.memo->SelStart() < rowStart);
        // A click on the second row lands in the first line.
        QTest::mouseClick(m.memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, firstRow.center().y() + firstRow.height()));
        QCOMPARE(m.memo->SelStart(), rowStart);
        m.keys("Ctrl+End");
        // The break and "second" add 2 + 6 = 8 to the length of the first line.
        QCOMPARE(m.memo->SelStart(), int(line.size()) + 8);
        QVERIFY(CaretInViewOf(m.memo));
    }

    // Text, font, folding and scroll bars given while the memo is out of
    // sight (never shown yet, or hidden again) and then shown: the memo
    // scrolls, pages, places the caret and paints exactly as one given the
    // same while shown. Also a text that replaces one scrolled down: it is
    // shown from its start.
    void setOutOfSightActsAsSetInSight_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("step"); // what both memos do once shown
        const char* steps[] = {"",
                               "keys PgDown",
                               "keys PgDown, PgDown, PgUp",
                               "keys Ctrl+End",
                               "keys Down, Down, Down, End",
                               "caret 40",
                               "click",
                               "append"};
        // Four ways of setting up, two foldings and eight steps make 64 rows. The empty step
        // compares the memos just as they come into view.
        for (const char* how : {"before the first show", "font while hidden again", "new text while scrolled",
                                "new text while scrolled and hidden"})
            for (const bool wrap : {false, true})
                for (const char* step : steps)
                    QTest::addRow("%s, %s, %s", how, wrap ? "wrapped" : "unwrapped", *step ? step : "shown")
                        << QString(how) << wrap << QString(step);
    }
    void setOutOfSightActsAsSetInSight() {
        QFETCH(QString, how);
        QFETCH(bool, wrap);
        QFETCH(QString, step);
        QStringList lines;
        // Every seventh line, from index 3 on, is long, so that folding changes the number of rows
        // and the unfolded text has something to scroll sideways.
        for (int i = 0; i < 60; ++i)
            lines << (i % 7 == 3 ? QStringLiteral("a long line %1 ").arg(i).repeated(8)
                                 : QStringLiteral("line %1").arg(i));
        const QString text = lines.join("\r\n");
        // The same 60 lines with 200 more after them, so the text that later replaces it is much
        // shorter than the position the view was scrolled to.
        QStringList longer = lines;
        for (int i = 0; i < 200; ++i)
            longer << QStringLiteral("earlier text %1 ").arg(i).repeated(i % 5 + 1);
        const QFont font(QStringLiteral("Liberation Mono"), 15); // not the memo's first font
        const QRect geometry(10, 10, 300, 170);

        // The reference: everything given while shown.
        QWidget referenceWindow;
        referenceWindow.resize(340, 200);
        auto* reference = new TMemo(&referenceWindow);
        reference->setGeometry(geometry);
        reference->setFocusPolicy(Qt::NoFocus); // no caret blinking in the pictures
        referenceWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&referenceWindow));
        reference->setFont(font);
        reference->SetWordWrap(wrap);
        reference->SetScrollBars(TMemo::ssBoth);
        reference->SetText(text);

        QWidget window;
        window.resize(340, 200);
        auto* memo = new TMemo(&window);
        memo->setGeometry(geometry);
        memo->setFocusPolicy(Qt::NoFocus);
        // Gives the same things in the same order as the reference got them; what differs between
        // the cases is whether the memo is in sight at that time.
        auto giveAll = [&] {
            memo->setFont(font);
            memo->SetWordWrap(wrap);
            memo->SetScrollBars(TMemo::ssBoth);
            memo->SetText(text);
        };
        if (how == "before the first show") {
            giveAll();
            window.show();
        } else if (how == "font while hidden again") {
            // Everything except the font is given while shown. The font arrives while the memo is
            // hidden, so the layout made for the first font must not outlive the next show.
            window.show();
            memo->SetWordWrap(wrap);
            memo->SetScrollBars(TMemo::ssBoth);
            memo->SetText(text);
            memo->hide();
            memo->setFont(font);
            memo->show();
        } else {
            window.show();
            giveAll();
            memo->SetText(longer.join("\r\n"));
            // Moving the caret to the end takes the view down with it; the check after it confirms
            // that there is an old position which the new text could wrongly keep.
            memo->SetSelStart(memo->GetTextLen()); // scrolled to the end
            QVERIFY(memo->verticalScrollBar()->value() > 100);
            const bool hidden = how.endsWith("hidden");
            if (hidden)
                memo->hide();
            memo->SetText(text);
            if (hidden)
                memo->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        // Both memos get the same step one after the other, so a difference afterwards comes from
        // how they were set up.
        for (TMemo* m : {reference, memo}) {
            if (step.startsWith("keys ")) {
                const QKeySequence keys = QKeySequence::fromString(step.mid(5));
                for (uint i = 0; i < uint(keys.count()); ++i)
                    QTest::keyClick(m, keys[i].key(), keys[i].keyboardModifiers());
            } else if (step.startsWith("caret ")) {
                m->SetSelStart(m->LineStart(step.mid(6).toInt()) + 3);
            } else if (step == "click") {
                QTest::mouseClick(m->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 75));
            } else if (step == "append") {
                m->AppendText(QStringLiteral("\r\nadded at the end"));
            }
        }
        QCoreApplication::processEvents();
        // Puts caret, selection and both scroll bars into one string, so a failed comparison shows
        // all the values of both memos at once.
        auto state = [](TMemo* m) {
            const QScrollBar* v = m->verticalScrollBar();
            const QScrollBar* h = m->horizontalScrollBar();
            return QStringLiteral("caret %1+%2 at %3,%4 %5x%6; v %7 of %8 by %9; h %10 of %11")
                .arg(m->SelStart())
                .arg(m->SelLength())
                .arg(m->CaretRect().x())
                .arg(m->CaretRect().y())
                .arg(m->CaretRect().width())
                .arg(m->CaretRect().height())
                .arg(v->value())
                .arg(v->maximum())
                .arg(v->pageStep())
                .arg(h->value())
                .arg(h->maximum());
        };
        QCOMPARE(state(memo), state(reference));
        // Compared pixel by pixel after the numbers, to catch stale painting that leaves caret and
        // scroll bars right.
        QCOMPARE(memo->viewport()->grab().toImage(), reference->viewport()->grab().toImage());
    }

    // A log as long as the heavy data set's: lines and offsets right at
    // both ends, and Find to the last character.
    void aLogOfTwoHundredThousandLines() {
        // Byte 0x80 is the euro sign in the code page. One byte gives one character, so offsets
        // found in `bytes` hold for the memo's text too and can be used as the expected values.
        QByteArray bytes;
        const int lines = 200000;
        // The longest line takes 56 bytes, so the buffer does not have to grow while the loop
        // fills it.
        bytes.reserve(lines * 72);
        for (int i = 0; i < lines; ++i)
            bytes += "JAN/05/2024  3:07:09 PM  A LOGGED ITEM NUMBER " + QByteArray::number(i) + " \x80\r\n";
        QWidget window;
        // Declared after its parent window, the memo on the stack is destroyed first and takes
        // itself off the window's list of children. The other way round the window would try to
        // delete an object it does not own.
        TMemo memo(&window);
        memo.SetTextBytes(bytes);
        const int size = int(bytes.size());
        const int lastStart = int(bytes.lastIndexOf("JAN/05"));
        QCOMPARE(memo.GetTextLen(), size);
        QCOMPARE(memo.LineCount(), lines);
        QCOMPARE(memo.LineFromOffset(0), 0);
        QCOMPARE(memo.LineFromOffset(size), lines); // the empty line after the final break
        // The last character is the LF of the final break, and a break belongs to the line it
        // ends. The same holds for lastStart - 1, which ends the line before.
        QCOMPARE(memo.LineFromOffset(size - 1), lines - 1);
        QCOMPARE(memo.LineFromOffset(lastStart), lines - 1);
        QCOMPARE(memo.LineFromOffset(lastStart - 1), lines - 2);
        QCOMPARE(memo.LineStart(lines - 1), lastStart);
        // The empty line after the final break has a start, equal to the text's length, although
        // LineCount() leaves it out. One index further there is no line, and the answer is -1.
        QCOMPARE(memo.LineStart(lines), size);
        QCOMPARE(memo.LineStart(lines + 1), -1);
        QCOMPARE(memo.Line(lines - 1), QStringLiteral("JAN/05/2024  3:07:09 PM  A LOGGED ITEM NUMBER 199999 \u20AC"));
        // The word begins 39 characters into its line: 25 for date, time and blanks, 14 for "A
        // LOGGED ITEM ". The text looked for includes the break, so a search by single lines would
        // miss it.
        QCOMPARE(memo.Find(QStringLiteral("NUMBER 199999 \u20AC\r\n"), 0), lastStart + 39);
        // One character past the match there is no other, and the search does not start again from
        // the top.
        QCOMPARE(memo.Find(QStringLiteral("NUMBER 199999"), lastStart + 40), -1);
        QCOMPARE(memo.Find(QStringLiteral("JAN/05"), 0), 0);
        QCOMPARE(memo.Find(QStringLiteral("JAN/05"), 1), int(bytes.indexOf("JAN/05", 1)));
        // The last three characters of the text, searched for from exactly where they begin: a
        // match may end at the very end of the text.
        QCOMPARE(memo.Find(QStringLiteral("\u20AC\r\n"), size - 3), size - 3);
        QCOMPARE(memo.Find(QStringLiteral("\r\n"), size), -1);
        memo.SetSelStart(size);
        memo.AppendText(QStringLiteral("ONE MORE"));
        // The added text fills the empty last line, which now counts, so the number of lines rises
        // by one though no break was added.
        QCOMPARE(memo.LineCount(), lines + 1);
        QCOMPARE(memo.Line(lines), QStringLiteral("ONE MORE"));
        QCOMPARE(memo.Find(QStringLiteral("ONE MORE"), size - 1), size);
        QCOMPARE(memo.Text().size(), size + 8);
        QCOMPARE(memo.Text().left(11), QStringLiteral("JAN/05/2024"));
    }

    // Bytes from a file with lone line ends, or none at the end.
    void bytesFromAFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
        QTest::newRow("lone LF and CR") << QByteArray("a\nb\rc") << "a\r\nb\r\nc";
        // The first CR is followed by another CR and so is a break of its own; the second belongs
        // to the LF. That makes two breaks with an empty line between.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\r\n\r\nb";
        // Byte 0x81 comes through as the character with the same number and is not replaced by
        // "?".
        QTest::newRow("code page bytes") << QByteArray("\x80\x81\xFF") << QString::fromUtf8("€\u0081ÿ");
        QTest::newRow("empty") << QByteArray() << "";
    }
    void bytesFromAFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        TMemo memo;
        memo.SetTextBytes(bytes);
        QCOMPARE(memo.Text(), text);
        // The length is that of the text after its breaks are made whole: the five bytes "a\nb\rc"
        // become seven characters.
        QCOMPARE(memo.GetTextLen(), text.size());
        QCOMPARE(memo.SelStart(), 0);
    }

private:
    // Looks at the caret's centre, so one cut off slightly at the edge of the view still passes.
    static bool CaretInViewOf(TMemo* memo) { return memo->viewport()->rect().contains(memo->CaretRect().center()); }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below;
// without it the class's meta-object, by which Qt Test finds the slots, would be undefined.
CORKWISE_TEST_MAIN(TestMemoEditing)
#include "tst_memoediting.moc"
