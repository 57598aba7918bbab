// The item editor of the bottom bar in the real window: opening it, building
// a text from times, dates and the clock, Rep and Add on the current page's
// list, Clear, Exit and the bar's hint. Input goes through the window as the
// platform delivers it (mouse and keys on the window, double clicks as two
// clicks).
#include "WindowFixture.h"
#include "platform/services/Hints.h"
#include "window/data/DataFiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Notes, at each confirmation sound, whether the editor was open.
class EditorWatchingPlayer : public platform::ISoundPlayer {
public:
    explicit EditorWatchingPlayer(TMWform* w) : w_(w) {}
    // Looks at the editor at the very moment of the call, which is what reveals whether the sound
    // came before or after the opening. Sounds other than 1 are ignored.
    void PlayAsync(int soundIndex) override {
        if (soundIndex == 1)
            editorOpenAtSound.append(w_->new9->isVisible());
    }
    // One entry per confirmation sound, so the length also tells how many there were.
    QList<bool> editorOpenAtSound;

private:
    TMWform* w_;
};

// The board started with given item lists (index = page) and settings,
// uncovered, active, the sounds of the start forgotten.
struct Board : BoardFixture {
    // The files have to be in place before the window opens. A false return means the board did
    // not open and w must not be used, hence the QVERIFY around each call.
    bool start(const QList<QStringList>& lists = {}, const QByteArray& settings = SettingsBytes()) {
        writeFiles(lists, settings);
        if (!open())
            return false;
        w->Timer1->stop(); // the clock shows what a test puts there
        return true;
    }
    // Forgets the sounds of the page change, so that a test counts from zero. A failed QCOMPARE in
    // a helper like this one only leaves the helper: the test is marked as failed but runs on.
    void page(int p) {
        clickTab(p);
        QCOMPARE(w->PageIndex(), p);
        t.player.played.clear();
    }
    void doubleClickStatus() { DoubleClick(w->STAT, QPoint(20, w->STAT->height() / 2)); }
    void doubleClickClock() { DoubleClick(w->newans, w->newans->rect().center()); }
    void clickButton(QWidget* button) { Click(button, button->rect().center()); }

    // Picks an entry of the times drop-down from its open list.
    void pickTime(const QString& entry) { PickFromList(w->TSHOW, entry); }
    // Double-clicks a day of the calendar's shown month.
    void doubleClickDay(const QDate& date) {
        // Setting the date first brings its month into view, so that the search below goes through
        // the right grid.
        w->tolvy->SetDate(date);
        QCalendarWidget* calendar = w->tolvy->Calendar();
        auto* view = calendar->findChild<QAbstractItemView*>();
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        // The header cells are part of the calendar's model. Week numbers in column 0 would
        // otherwise be taken for days, and the row of day names holds no day at all.
        const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
        const int firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
        bool inMonth = false;
        for (int r = firstRow; r < model->rowCount(); ++r) {
            for (int c = firstColumn; c < model->columnCount(); ++c) {
                const int day = model->index(r, c).data().toInt();
                // The grid begins with the last days of the previous month, so matching starts
                // only at the first cell that shows 1. For 29 February 2024 the leading cells
                // include 29 January, which is passed over because no 1 has come yet. Days of the
                // next month do no harm, since the search returns at the first match.
                inMonth = inMonth || day == 1;
                if (inMonth && day == date.day()) {
                    DoubleClick(view->viewport(), view->visualRect(model->index(r, c)).center());
                    return;
                }
            }
        }
        QFAIL("day not shown");
    }
};

QStringList Items(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

// Each test starts a Board of its own, so no list, field text or sound carries over from one to
// the next. The usual course is to start, go to a page, select rows, open the editor, clear the
// recorded sounds, act, and then compare the field, the list, the sounds and the focus.
class TestItemEditor : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the windows are built under the same default locale
    // whatever the machine uses.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Every character entering the field becomes a capital where it stands.
    void fieldTakesCapitals_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("caret");
        // "ABCD" with the caret two steps back stands at 2. The four characters of "xy é" go in
        // there and leave the caret at 2 + 4 = 6, in front of "CD".
        QTest::newRow("typed") << "typed" << QString::fromUtf8("xy é") << QString::fromUtf8("ABXY ÉCD") << 6;
        QTest::newRow("pasted") << "pasted" << QString::fromUtf8("xy é") << QString::fromUtf8("ABXY ÉCD") << 6;
        // The caret of -1 is never compared, because this way returns early.
        QTest::newRow("set by a click on an item") << "routed"
                                                   << "buy milk"
                                                   << "BUY MILK" << -1;
    }
    void fieldTakesCapitals() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(int, caret);
        Board b;
        QVERIFY(b.start({{}, {}, {"buy milk"}}));
        b.page(2);
        if (way == "routed") {
            // No editor is opened here: a click on an item fills the field even while the editor
            // is closed.
            b.clickRows(b.w->LB1, {0});
            QCOMPARE(b.w->fix->Text(), field);
            return;
        }
        b.doubleClickStatus();
        QVERIFY(b.w->fix->hasFocus());
        TypeLetters(b.w, "abcd");
        QTest::keyClick(b.w->windowHandle(), Qt::Key_Left);
        QTest::keyClick(b.w->windowHandle(), Qt::Key_Left);
        if (way == "typed") {
            TypeLetters(b.w, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(b.w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(b.w->fix->Text(), field);
        // Guards against making capitals by setting the whole text anew, since QLineEdit::setText
        // would move the caret to the end, at 8.
        QCOMPARE(b.w->fix->cursorPosition(), caret);
    }

    void typingKeepsTheUndoHistory() {
        Board b;
        QVERIFY(b.start());
        b.doubleClickStatus();
        TypeLetters(b.w, "note");
        QCOMPARE(b.w->fix->Text(), QStringLiteral("NOTE"));
        // QLineEdit joins letters typed in a row into one undo step, so a single Ctrl+Z empties
        // the field. Had the capitals been made with setText, the history would be gone and NOTE
        // would stay.
        QTest::keyClick(b.w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b.w->fix->Text(), QString());
    }

    // Add and Rep act only on a text that orders after a single blank; the
    // sound comes either way.
    void addAndRepTestTheText_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        // Whether the list changes; the sound is expected in both cases.
        QTest::addColumn<bool>("acts");
        for (const char* button : {"Add", "Rep"}) {
            auto row = [&](const char* name, const QString& text, bool acts) {
                QTest::addRow("%s, %s", button, name) << QString::fromLatin1(button) << text << acts;
            };
            row("empty", QString(), false);
            row("one blank", QStringLiteral(" "), false);
            // Two blanks begin with the single blank and are longer, so they order after it and
            // count as a text.
            row("two blanks", QStringLiteral("  "), true);
            row("a blank and a letter", QStringLiteral(" X"), true);
            // The hex escape ends before the X only because X is no hex digit; a letter from A to
            // F in its place would become part of the character code.
            row("a control character first", QStringLiteral("\x01X"), false);
            row("a tab first", QStringLiteral("\tX"), false);
            // Shows that such a letter ranks above the blank; compared as a signed byte it would
            // be negative and rank below it.
            row("a letter above 127 first", QString::fromUtf8("ÉTÉ"), true);
        }
    }
    void addAndRepTestTheText() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, acts);
        Board b;
        QVERIFY(b.start({{}, {}, {}, {"A", "B", "C"}}));
        b.page(3);
        b.clickRows(b.w->LB2, {1});
        b.doubleClickStatus();
        // Replaces the text that opening the editor took from the status label, so the button sees
        // exactly the text of the row.
        b.w->fix->SetText(text);
        b.t.player.played.clear();

        const bool add = button == "Add";
        // The cast gives both branches of the conditional the common type QWidget*.
        b.clickButton(add ? static_cast<QWidget*>(b.w->addto) : b.w->fixbutt);

        QStringList expected = {"A", "B", "C"};
        if (acts) {
            if (add)
                expected << text;
            else
                expected[1] = text;
        }
        QCOMPARE(b.w->LB2->Items(), expected);
        QCOMPARE(b.t.player.played, QList<int>({1}));
        // Neither button closes the editor or empties the field, and the status label keeps the
        // old item: after Rep it still shows B although row 1 has a new text.
        QVERIFY(b.w->new9->isVisible());
        QCOMPARE(b.w->fix->Text(), text);
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("B"));
        QVERIFY(b.t.errors.isEmpty());
    }

    // Where Add and Rep put the text, and what stays selected and focused.
    // The first clicked row is a plain click, the others Ctrl-clicks.
    void addAndRepPlaces_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("after");
        // The rows left selected are listed apart from the focused row, because Rep acts on the
        // focused one and the two can differ afterwards.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("focus");
        const QStringList fruit = {"pear", "apple", "fig", "cherry"};
        QTest::newRow("Add goes last") << fruit << false << QList<int>{1, 2} << "Add" << QStringList{"banana"}
                                       << Items({"pear", "apple", "fig", "cherry", "BANANA"}) << QList<int>{1, 2} << 2;
        QTest::newRow("Add twice adds twice")
            << fruit << false << QList<int>{0} << "Add" << QStringList{"kiwi", "kiwi"}
            << Items({"pear", "apple", "fig", "cherry", "KIWI", "KIWI"}) << QList<int>{0} << 0;
        // Sorted, the list is apple, cherry, fig, pear, and the clicks select cherry and pear.
        // BANANA goes in at index 1, so the selection moves from 1 and 3 to 2 and 4 and the focus
        // stays on pear, now at 4.
        QTest::newRow("Add in a sorted list")
            << fruit << true << QList<int>{1, 3} << "Add" << QStringList{"banana"}
            << Items({"apple", "BANANA", "cherry", "fig", "pear"}) << QList<int>{2, 4} << 4;
        // The last click puts the focus on pear at index 3, and AARDVARK takes that place without
        // being sorted to the front. The replaced row loses its selection while cherry at 1 keeps
        // its own.
        QTest::newRow("Rep keeps the index in a sorted list")
            << fruit << true << QList<int>{1, 3} << "Rep" << QStringList{"aardvark"}
            << Items({"apple", "cherry", "fig", "AARDVARK"}) << QList<int>{1} << 3;
        // The first Rep deselects row 2 but leaves the focus there, so the second Rep finds the
        // same row: fig becomes ONE and then TWO.
        QTest::newRow("Rep twice replaces the same index")
            << fruit << false << QList<int>{0, 2} << "Rep" << QStringList{"one", "two"}
            << Items({"pear", "apple", "TWO", "cherry"}) << QList<int>{0} << 2;
        // Without a click nothing is selected, yet the focus index is 0, and Rep goes by that
        // index.
        QTest::newRow("Rep in an untouched list replaces the first")
            << fruit << false << QList<int>{} << "Rep" << QStringList{"first"}
            << Items({"FIRST", "apple", "fig", "cherry"}) << QList<int>{} << 0;
        // With no items the index is -1; Rep must then change nothing and raise no error.
        QTest::newRow("Rep in an empty list") << QStringList{} << false << QList<int>{} << "Rep" << QStringList{"lost"}
                                              << QStringList{} << QList<int>{} << -1;
    }
    void addAndRepPlaces() {
        QFETCH(QStringList, items);
        QFETCH(bool, sort);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, selected);
        QFETCH(int, focus);
        Board b;
        QVERIFY(b.start({{}, {}, {}, {}, items}));
        b.page(4);
        TListBox* list = b.w->LB3;
        // Sorting comes before the clicks, so the click rows in the table are positions in the
        // sorted list.
        if (sort)
            b.w->pop5lb3->findChild<QAction*>("SortItems5")->trigger();
        b.clickRows(list, clicks);
        b.doubleClickStatus();
        for (const QString& text : texts) {
            b.w->fix->SetText(text);
            b.clickButton(button == "Add" ? static_cast<QWidget*>(b.w->addto) : b.w->fixbutt);
        }
        QCOMPARE(list->Items(), after);
        QCOMPARE(SelectedRows(list), selected);
        QCOMPARE(list->ItemIndex(), focus);
        QVERIFY(b.t.errors.isEmpty());
    }

    // Each addition comes after one blank, in capitals, with a sound of its own.
    void appendedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("additions"); // "time:<entry>", "date:<yyyy-MM-dd>", "clock:<caption>"
        QTest::addColumn<QString>("field");
        // The separating blank is put in front even when the field is empty.
        QTest::newRow("a time into the empty field") << "" << QStringList{"time:0.15am"} << " 0.15AM";
        // A blank already at the end is not taken into account, so two blanks stand before the
        // time.
        QTest::newRow("a time after a trailing blank") << "lunch " << QStringList{"time:12.15pm"} << "LUNCH  12.15PM";
        QTest::newRow("text, NOON, then the calendar's date")
            << "dentist" << QStringList{"time:NOON", "date:2024-03-05"} << "DENTIST NOON MAR/05/2024";
        // Runs of blanks inside the clock's caption are kept as they are.
        QTest::newRow("the clock") << "call" << QStringList{"clock:Tuesday  Mar/05/2024   10:15:00 am"}
                                   << "CALL TUESDAY  MAR/05/2024   10:15:00 AM";
        QTest::newRow("the date into the empty field") << "" << QStringList{"date:2023-12-31"} << " DEC/31/2023";
    }
    void appendedTexts() {
        QFETCH(QString, typed);
        QFETCH(QStringList, additions);
        QFETCH(QString, field);
        Board b;
        QVERIFY(b.start());
        b.page(1);
        b.doubleClickStatus();
        TypeLetters(b.w, typed);
        b.t.player.played.clear();
        QString lastTime;
        for (const QString& addition : additions) {
            // Takes everything after the first colon, so a clock value such as "10:15:00 am" keeps
            // its own colons.
            const QString value = addition.section(':', 1);
            if (addition.startsWith("time:")) {
                b.pickTime(value);
                lastTime = value;
            } else if (addition.startsWith("date:")) {
                b.doubleClickDay(QDate::fromString(value, Qt::ISODate));
            } else {
                // The caption stays as set because Board::start stopped the timer.
                b.w->newans->SetCaption(value);
                b.doubleClickClock();
            }
        }
        QCOMPARE(b.w->fix->Text(), field);
        // Round brackets make a list of as many ones as there are additions; braces would make a
        // list of two numbers.
        QCOMPARE(b.t.player.played, QList<int>(additions.size(), 1));
        // The drop-down still shows the picked time, even when a date was added after it.
        if (!lastTime.isEmpty())
            QCOMPARE(b.w->TSHOW->Text(), lastTime);
        QVERIFY(b.t.errors.isEmpty());
    }

    // Typing into the drop-down's own field, Enter included, appends nothing:
    // also when the typed text is exactly one of the entries.
    void typingIntoTheTimesFieldAppendsNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        // Differs from the entry NOON only in case, and the typed text must also stay in small
        // letters: the drop-down's field makes no capitals.
        QTest::newRow("no entry, Return") << "noon" << int(Qt::Key_Return);
        // An editable QComboBox by itself treats Return on a text that matches an entry as
        // choosing it, which is why exact entries are tried as well.
        QTest::newRow("an entry, Return") << "NOON" << int(Qt::Key_Return);
        QTest::newRow("an entry with a point, Return") << "1.00pm" << int(Qt::Key_Return);
        QTest::newRow("an entry, keypad Enter") << "1.00pm" << int(Qt::Key_Enter);
    }
    void typingIntoTheTimesFieldAppendsNothing() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        Board b;
        QVERIFY(b.start());
        b.doubleClickStatus();
        TypeLetters(b.w, "memo");
        Click(b.w->TSHOW->lineEdit(), QPoint(5, 5));
        QVERIFY(b.w->TSHOW->hasFocus());
        // Empties the field of the drop-down first, so that it holds nothing but the typed text.
        b.w->TSHOW->lineEdit()->clear();
        b.t.player.played.clear();
        TypeLetters(b.w, typed);
        QCOMPARE(b.w->TSHOW->Text(), typed);
        QTest::keyClick(b.w->windowHandle(), Qt::Key(key));
        QCOMPARE(b.w->fix->Text(), QStringLiteral("MEMO"));
        QVERIFY(b.t.player.played.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    // The wheel over the closed drop-down turns its text to the next or the
    // previous entry, as typing would, and picks nothing.
    void wheelOverTheTimesChangesOnlyItsText_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        // A delta of 120 is one notch of a common wheel. Turning down gives a negative delta and
        // moves to the next entry, a quarter of an hour later.
        QTest::newRow("down from NOON") << "NOON" << -120 << "12.15pm";
        QTest::newRow("up from NOON") << "NOON" << 120 << "11.45am";
    }
    void wheelOverTheTimesChangesOnlyItsText() {
        QFETCH(QString, shown);
        QFETCH(int, delta);
        QFETCH(QString, after);
        Board b;
        QVERIFY(b.start());
        b.doubleClickStatus();
        TypeLetters(b.w, "memo");
        // This pick appends the time once; the checks after the wheel then show that the field
        // still holds that first time and no second one.
        b.pickTime(shown);
        QCOMPARE(b.w->fix->Text(), QStringLiteral("MEMO ") + shown.toUpper());
        b.t.player.played.clear();
        TComboBox* box = b.w->TSHOW;
        const QPointF at = box->rect().center();
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The event goes straight to the drop-down and is handled before the call returns, so the
        // checks need no waiting.
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->Text(), after);
        QCOMPARE(b.w->fix->Text(), QStringLiteral("MEMO ") + shown.toUpper());
        QVERIFY(b.t.player.played.isEmpty());
    }

    // The drop-downs are made from the same control; its key filter sees
    // what is typed into the field (the field is the drop-down's focus
    // proxy, so the keys reach the drop-down first).
    void dropDownKeyFilterSeesTypedCharacters() {
        QWidget window;
        auto* box = new TComboBox(&window);
        box->setEditable(true);
        box->setGeometry(10, 10, 150, 26);
        QString seen;
        // The filter gets the character by reference: a null QChar drops it, another value
        // replaces it. From "axb1" it sees all four characters, and the field receives "AB1".
        connect(box, &TComboBox::OnKeyPress, this, [&](QChar& ch) {
            seen += ch;
            ch = ch == u'x' ? QChar() : ch.toUpper();
        });
        window.show();
        window.activateWindow();
        // Keys sent to the window reach the field only once the window is active and the field has
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Click(box->lineEdit(), QPoint(5, 5));
        QVERIFY(box->hasFocus());
        TypeLetters(&window, "axb1");
        QCOMPARE(seen, QStringLiteral("axb1"));
        QCOMPARE(box->Text(), QStringLiteral("AB1"));
    }

    // Who opens the editor where, and whether the sound comes before or
    // after it opens.
    void openers_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<bool>("acts");
        // False where the sound comes first and the editor opens after it, true where the editor
        // is already open when the sound plays. It has no meaning in rows that do not act.
        QTest::addColumn<bool>("openAtSound");
        for (int p : {0, 4, 6})
            QTest::addRow("status label on page %d", p) << "status" << p << false << true << false;
        for (int p : {7, 8, 9, 10})
            QTest::addRow("status label on page %d", p) << "status" << p << false << false << false;
        for (int p : {0, 1, 3, 6})
            QTest::addRow("clock on page %d", p) << "clock" << p << false << true << true;
        for (int p : {7, 8, 9, 10})
            QTest::addRow("clock on page %d", p) << "clock" << p << false << false << false;
        QTest::newRow("clock while covered") << "clock" << 0 << true << false << false;
        QTest::newRow("calendar") << "calendar" << 1 << false << true << false;
    }
    void openers() {
        QFETCH(QString, opener);
        QFETCH(int, page);
        QFETCH(bool, covered);
        QFETCH(bool, acts);
        QFETCH(bool, openAtSound);
        Board b;
        QVERIFY(b.start());
        b.page(page);
        if (covered) {
            b.clickButton(b.w->conceal);
            QVERIFY(b.w->Covered());
        } else {
            b.w->STAT->SetCaption("dinner at eight");
            // Gives the field a text different from the label, so that replacing it (status label)
            // can be told from adding to it (clock and calendar).
            b.w->fix->SetText("OLD");
        }
        const QString fixBefore = b.w->fix->Text();
        QWidget* focusBefore = QApplication::focusWidget();
        EditorWatchingPlayer player(b.w);
        // From here on the sounds go to this player, and the fixture's own list of played sounds
        // says nothing about the opener.
        platform::SetSoundPlayer(&player);

        QString appended;
        if (opener == "status") {
            b.doubleClickStatus();
        } else if (opener == "clock") {
            b.w->newans->SetCaption("Friday  Jan/05/2024   3:07:09 PM");
            appended = " FRIDAY  JAN/05/2024   3:07:09 PM";
            b.doubleClickClock();
        } else {
            b.doubleClickDay(QDate(2024, 2, 29));
            appended = " FEB/29/2024";
        }

        QCOMPARE(b.w->new9->isVisible(), acts);
        if (!acts) {
            // An opener that is refused makes no sound either and leaves the field alone.
            QVERIFY(player.editorOpenAtSound.isEmpty());
            QCOMPARE(b.w->fix->Text(), fixBefore);
            return;
        }
        // Checks two things at once: exactly one confirmation sound, and the state of the editor
        // when it came.
        QCOMPARE(player.editorOpenAtSound, QList<bool>({openAtSound}));
        if (opener == "status") {
            // The label's text replaces OLD. The caret stands at the start with nothing selected,
            // so typing goes in front of the text instead of overwriting it.
            QCOMPARE(b.w->fix->Text(), QStringLiteral("DINNER AT EIGHT"));
            QVERIFY(b.w->fix->hasFocus());
            QCOMPARE(b.w->fix->cursorPosition(), 0);
            QVERIFY(!b.w->fix->hasSelectedText());
        } else {
            // Clock and calendar keep what the field holds and add after it: OLD becomes "OLD
            // FEB/29/2024".
            QCOMPARE(b.w->fix->Text(), fixBefore + appended);
            if (opener == "clock")
                QCOMPARE(QApplication::focusWidget(), focusBefore);
        }
        QVERIFY(b.t.errors.isEmpty());
    }

    // Opening an open editor changes nothing but the field.
    void openingAnOpenEditor() {
        Board b;
        QVERIFY(b.start({{}, {}, {"a", "b"}}));
        b.page(2);
        b.clickRows(b.w->LB1, {1});
        QTest::keyClick(b.w->windowHandle(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(b.w->new9->isVisible());
        b.doubleClickClock();
        QVERIFY(b.w->new9->isVisible());
        // The click on row 1 already put B into the field, and neither the shortcut nor the second
        // opener takes it away.
        QCOMPARE(b.w->fix->Text(), QStringLiteral("B ") + b.w->newans->Caption().toUpper());
        QCOMPARE(QApplication::focusWidget(), b.w->LB1);
    }

    void exitGivesTheFocus_data() {
        QTest::addColumn<int>("page");
        // False says only that the page's list is not focused after Exit, not where the focus goes
        // instead.
        QTest::addColumn<bool>("listGetsFocus");
        QTest::newRow("SHOW") << 0 << true;
        QTest::newRow("INCLUDE") << 1 << true;
        QTest::newRow("LIST_2") << 3 << false;
        QTest::newRow("LIST_5") << 6 << false;
    }
    void exitGivesTheFocus() {
        QFETCH(int, page);
        QFETCH(bool, listGetsFocus);
        const QStringList items = {"one", "two"};
        Board b;
        QVERIFY(b.start({items, items, items, items, items, items, items}));
        b.page(page);
        TListBox* list = b.w->ListForPage(page);
        b.clickRows(list, {1});
        b.doubleClickStatus();
        // Makes sure the focus has really left the list, or the check after Exit could pass
        // without Exit doing anything.
        QVERIFY(b.w->fix->hasFocus());
        b.t.player.played.clear();
        b.clickButton(b.w->utu);
        QVERIFY(!b.w->new9->isVisible());
        QCOMPARE(b.t.player.played, QList<int>({1}));
        QCOMPARE(list->hasFocus(), listGetsFocus);
        QCOMPARE(b.w->fix->Text(), QStringLiteral("TWO")); // closing keeps the text
    }

    void doubleClickInTheFieldClears() {
        Board b;
        QVERIFY(b.start({{"milk"}}));
        b.clickRows(b.w->Listshow, {0});
        b.doubleClickStatus();
        QCOMPARE(b.w->fix->Text(), QStringLiteral("MILK"));
        b.t.player.played.clear();
        DoubleClick(b.w->fix, b.w->fix->rect().center());
        QCOMPARE(b.w->fix->Text(), QString());
        // The status label is emptied together with the field, so opening the editor from it again
        // would not bring MILK back.
        QCOMPARE(b.w->STAT->Caption(), QString());
        QVERIFY(b.w->new9->isVisible());
        QVERIFY(b.t.player.played.isEmpty());
    }

    // The bar's hint after a mouse move over the bar: empty on the pages
    // without the editor and on a list page whose name is one of theirs.
    void bottomBarHint_data() {
        QTest::addColumn<QString>("listName"); // the name of LIST_1
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("hint");
        const QString editorHint = QStringLiteral("CTRL + i  for Item Editor");
        QTest::newRow("SHOW") << "LIST_1" << 0 << editorHint;
        QTest::newRow("LIST_1") << "LIST_1" << 2 << editorHint;
        for (int p : {7, 8, 9, 10})
            QTest::addRow("page %d", p) << "LIST_1" << p << QString();
        // Page 2 has the editor, yet with one of these names its hint is empty: the choice goes by
        // the name shown, not by the page number.
        for (const char* name : {"LOG", "HELP", "CONFIGURE", "SEARCH/EDIT"})
            QTest::addRow("a list named %s", name) << name << 2 << QString();
    }
    void bottomBarHint() {
        QFETCH(QString, listName);
        QFETCH(int, page);
        QFETCH(QString, hint);
        Board b;
        QVERIFY(b.start({}, SettingsBytes({listName}, 3)));
        // Until the mouse first moves over the bar, the hint is this form with a line break; the
        // move puts the one-line form or an empty text in its place.
        QCOMPARE(platform::Hint(b.w->MWpanel), QStringLiteral("CTRL + i  for\r\nItem Editor"));
        b.page(page);
        MoveOver(b.w->MWpanel, QPoint(2, b.w->MWpanel->height() / 2));
        QCOMPARE(platform::Hint(b.w->MWpanel), hint);
    }

    void fieldEmptiesTheBarHintUntilTheBarIsCrossedAgain() {
        Board b;
        QVERIFY(b.start());
        b.doubleClickStatus();
        // The field lies on the bar, and a move over it empties the bar's hint. The second move
        // shows that the hint stays empty while the mouse remains in the field, and only the move
        // over the bar itself sets it again.
        MoveOver(b.w->fix, QPoint(10, 10));
        QCOMPARE(platform::Hint(b.w->MWpanel), QString());
        MoveOver(b.w->fix, QPoint(30, 12));
        QCOMPARE(platform::Hint(b.w->MWpanel), QString());
        MoveOver(b.w->MWpanel, QPoint(2, 5));
        QCOMPARE(platform::Hint(b.w->MWpanel), QStringLiteral("CTRL + i  for Item Editor"));
    }
};

CORKWISE_TEST_MAIN(TestItemEditor)
#include "tst_itemeditor.moc"
