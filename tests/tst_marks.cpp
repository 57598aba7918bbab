// The mark list and the Mark button in the real window: the entries' order,
// typing and pasting, Add and Del, picking a mark or a phrase, marking the
// selected items of a page, the button's hint, and the files written after.
#include "WindowFixture.h"
#include "platform/services/Hints.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>

namespace {

enum Page { SHOW = 0, INCLUDE = 1, LIST_1 = 2, LIST_2 = 3, CONFIGURE = 7, LOG = 9 };

QByteArray Lines(const QStringList& lines) { return data::ListToBytes(lines); }

struct Board : BoardFixture {
    // The item lists (index = page) and the mark list file as given; the
    // board uncovered, on `page`, the start's sounds forgotten.
    bool start(const QList<QStringList>& lists, const QByteArray& vips, int page = INCLUDE) {
        writeFiles(lists);
        WriteBytes(folder.file("VIPS.TXT"), vips);
        return openOn(page);
    }
    void clickButton(QWidget* button) { Click(button, button->rect().center()); }
    // Clicks into the drop-down's field (which takes the focus), opens its
    // list and picks an entry with the mouse.
    void pick(const QString& entry) {
        Click(w->VIPER, QPoint(20, w->VIPER->height() / 2));
        QVERIFY(w->VIPER->hasFocus());
        PickFromList(w->VIPER, entry);
    }
    void select(TListBox* list, const QList<int>& rows) {
        for (int r : rows)
            list->SetSelected(r, true);
    }
};

const QStringList kMarks = {"<DONE>", "<PENDING>", "call Bob"};

} // namespace

class TestMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // Every line of the file is an entry, repeated lines too, and every
    // order of the lines gives the same alphabetical list, letter case
    // ignored; the field starts with the first entry.
    void entriesInOrder_data() {
        QTest::addColumn<QStringList>("fileLines");
        const QStringList lines = {"call Bob", "<PENDING>", "Banana", "apple", "2 PM", "<DONE>", "call Bob"};
        QTest::newRow("as they came") << lines;
        QStringList reversed(lines.rbegin(), lines.rend());
        QTest::newRow("reversed") << reversed;
        QTest::newRow("mixed") << QStringList{"apple", "call Bob", "<DONE>", "Banana", "call Bob", "2 PM", "<PENDING>"};
    }
    void entriesInOrder() {
        QFETCH(QStringList, fileLines);
        Board b;
        QVERIFY(b.start({}, Lines(fileLines)));
        const QStringList order = {"<DONE>", "<PENDING>", "2 PM", "apple", "Banana", "call Bob", "call Bob"};
        QCOMPARE(b.w->VIPER->Items(), order);
        QCOMPARE(b.w->VIPER->Text(), QStringLiteral("<DONE>"));
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("VIPS.TXT")), Lines(order));
    }

    // Add: the sound, then the text is added unless it fails the blank test
    // or equals an entry to the last character. Typed a to z become
    // capitals; pasted text stays as it was pasted.
    void add_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("typed small letters meet <DONE>") << "typed"
                                                         << "<done>"
                                                         << "<DONE>" << kMarks;
        QTest::newRow("pasted small letters are a new entry")
            << "pasted"
            << "<done>"
            << "<done>" << QStringList{"<DONE>", "<done>", "<PENDING>", "call Bob"};
        QTest::newRow("typed accents stay small")
            << "typed" << QString::fromUtf8("<fé>") << QString::fromUtf8("<Fé>")
            << QStringList{"<DONE>", QString::fromUtf8("<Fé>"), "<PENDING>", "call Bob"};
        QTest::newRow("a trailing blank makes a new entry")
            << "pasted"
            << "<DONE> "
            << "<DONE> " << QStringList{"<DONE>", "<DONE> ", "<PENDING>", "call Bob"};
        QTest::newRow("a phrase takes its place") << "typed"
                                                  << "buy "
                                                  << "BUY " << QStringList{"<DONE>", "<PENDING>", "BUY ", "call Bob"};
        QTest::newRow("empty field") << "set"
                                     << ""
                                     << "" << kMarks;
        QTest::newRow("one blank") << "set"
                                   << " "
                                   << " " << kMarks;
        QTest::newRow("two blanks pass the blank test") << "set"
                                                        << "  "
                                                        << "  " << QStringList{"  ", "<DONE>", "<PENDING>", "call Bob"};
    }
    void add() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QStringList, entries);
        Board b;
        QVERIFY(b.start({}, Lines(kMarks)));
        TComboBox* viper = b.w->VIPER;
        viper->SetText(QString());
        viper->setFocus();
        if (way == "typed") {
            TypeLetters(b.w, text);
        } else if (way == "pasted") {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(b.w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        } else {
            viper->SetText(text);
        }
        QCOMPARE(viper->Text(), field);

        b.clickButton(b.w->addbutt);

        QCOMPARE(viper->Items(), entries);
        QCOMPARE(viper->Text(), field);
        QCOMPARE(b.t.player.played, QList<int>{1});
        QVERIFY(!b.w->new9->isVisible());
        QVERIFY(b.t.errors.isEmpty());
    }

    // Del deletes the entry last picked, with no question; then none is
    // chosen, so a second Del deletes nothing. The field keeps its text.
    void del_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("once") << "<PENDING>" << 1 << QStringList{"<DONE>", "call Bob"};
        QTest::newRow("twice in a row") << "<PENDING>" << 2 << QStringList{"<DONE>", "call Bob"};
        QTest::newRow("after an Add before it") << "call Bob" << -1 << QStringList{"<A>", "<DONE>", "<PENDING>"};
        QTest::newRow("nothing picked") << "" << 1 << kMarks;
    }
    void del() {
        QFETCH(QString, picked);
        QFETCH(int, clicks);
        QFETCH(QStringList, entries);
        Board b;
        QVERIFY(b.start({}, Lines(kMarks)));
        TComboBox* viper = b.w->VIPER;
        if (!picked.isEmpty())
            b.pick(picked);
        if (clicks < 0) { // an entry added ahead of the picked one
            viper->SetText(QStringLiteral("<A>"));
            b.clickButton(b.w->addbutt);
            clicks = 1;
        }
        const QString field = viper->Text();
        b.t.player.played.clear();

        for (int i = 0; i < clicks; ++i)
            b.clickButton(b.w->delbutt);

        QCOMPARE(viper->Items(), entries);
        QCOMPARE(viper->Text(), field);
        QCOMPARE(b.t.player.played, QList<int>(clicks, 1));
        QVERIFY(b.t.questions.isEmpty());
    }

    // Picking: the entry in the field and the status label, the editor
    // open; a mark leaves the editor's field and the focus alone, a phrase
    // goes into the field in capitals with the caret at its start.
    void pick_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("fixAfter");
        QTest::addColumn<bool>("focusInFix");
        QTest::newRow("a mark") << "<DONE>"
                                << "KEPT TEXT" << false;
        QTest::newRow("a phrase") << "call Bob"
                                  << "CALL BOB" << true;
        QTest::newRow("a phrase starting with a blank") << " at noon"
                                                        << " AT NOON" << true;
    }
    void pick() {
        QFETCH(QString, entry);
        QFETCH(QString, fixAfter);
        QFETCH(bool, focusInFix);
        Board b;
        QVERIFY(b.start({}, Lines(kMarks + QStringList{" at noon"})));
        TMWform* w = b.w;
        w->fix->SetText(QStringLiteral("kept text"));
        QVERIFY(!w->new9->isVisible());

        b.pick(entry);

        QCOMPARE(w->VIPER->Text(), entry);
        QCOMPARE(w->STAT->Caption(), entry);
        QVERIFY(w->new9->isVisible());
        QCOMPARE(w->fix->Text(), fixAfter);
        QCOMPARE(b.t.player.played, QList<int>{1});
        if (focusInFix) {
            QVERIFY(w->fix->hasFocus());
            QCOMPARE(w->fix->cursorPosition(), 0);
            QVERIFY(!w->fix->hasSelectedText());
        } else {
            QVERIFY(w->VIPER->hasFocus());
        }
        QVERIFY(b.t.errors.isEmpty());
    }

    // Text typed or pasted that equals an entry is no pick: leaving the
    // field (or the window closing) runs nothing.
    void leavingTheFieldPicksNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("typed, then Tab") << "typed";
        QTest::newRow("pasted, then Tab") << "pasted";
        QTest::newRow("typed, then the window closes") << "closed";
    }
    void leavingTheFieldPicksNothing() {
        QFETCH(QString, way);
        Board b;
        QVERIFY(b.start({}, Lines(kMarks)));
        TMWform* w = b.w;
        w->VIPER->SetText(QString());
        w->VIPER->setFocus();
        if (way == "pasted") {
            QGuiApplication::clipboard()->setText(QStringLiteral("call Bob"));
            QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeLetters(w, QStringLiteral("call bob"));
        }
        if (way == "closed") {
            b.t.destroy();
            QVERIFY(b.t.errors.isEmpty());
            return;
        }
        const QString typed = w->VIPER->Text();
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QVERIFY(!w->VIPER->hasFocus());
        QCOMPARE(w->VIPER->Text(), typed);
        QCOMPARE(w->STAT->Caption(), QString());
        QVERIFY(!w->new9->isVisible());
        QVERIFY(b.t.player.played.isEmpty());
        b.clickButton(w->delbutt); // nothing was chosen
        QCOMPARE(w->VIPER->Items(), kMarks);
    }

    // Mark appends a blank and the field's text to every selected item of
    // the page's list, each in its place and unselected; the sound once. On
    // a page without a list, or under the cover, nothing at all.
    void mark_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rounds"); // per click: "s" the same rows selected again, "-" as left
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("sounds");
        const QStringList five = {"A", "B", "C", "D", "E"};
        QTest::newRow("three selected") << int(LIST_2) << five << QList<int>{0, 2, 3} << "<DONE>"
                                        << "s" << QStringList{"A <DONE>", "B", "C <DONE>", "D <DONE>", "E"}
                                        << QList<int>{1};
        QTest::newRow("selected again and marked again")
            << int(LIST_2) << five << QList<int>{0, 2, 3} << "<DONE>"
            << "ss" << QStringList{"A <DONE> <DONE>", "B", "C <DONE> <DONE>", "D <DONE> <DONE>", "E"}
            << QList<int>{1, 1};
        QTest::newRow("twice in a row marks once")
            << int(LIST_2) << five << QList<int>{0, 2, 3} << "<DONE>"
            << "s-" << QStringList{"A <DONE>", "B", "C <DONE>", "D <DONE>", "E"} << QList<int>{1, 1};
        QTest::newRow("empty text: one trailing blank")
            << int(SHOW) << five << QList<int>{1, 4} << ""
            << "s" << QStringList{"A", "B ", "C", "D", "E "} << QList<int>{1};
        QTest::newRow("any text, not only a mark")
            << int(INCLUDE) << five << QList<int>{4} << "call Bob"
            << "s" << QStringList{"A", "B", "C", "D", "E call Bob"} << QList<int>{1};
        QTest::newRow("nothing selected: only the sound") << int(LIST_1) << five << QList<int>{} << "<DONE>"
                                                          << "s" << five << QList<int>{1};
        QTest::newRow("empty list: only the sound") << int(LIST_1) << QStringList{} << QList<int>{} << "<DONE>"
                                                    << "s" << QStringList{} << QList<int>{1};
        QTest::newRow("LOG page: nothing") << int(LOG) << five << QList<int>{0, 1} << "<DONE>"
                                           << "s" << five << QList<int>{};
        QTest::newRow("CONFIGURE page: nothing") << int(CONFIGURE) << five << QList<int>{0} << "<DONE>"
                                                 << "s" << five << QList<int>{};
        QTest::newRow("covered: nothing") << int(LIST_2) << five << QList<int>{0, 1} << "<DONE>"
                                          << "c" << five << QList<int>{};
    }
    void mark() {
        QFETCH(int, page);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, selected);
        QFETCH(QString, text);
        QFETCH(QString, rounds);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, sounds);
        Board b;
        // The items on LIST_2 when the page shows none of its own.
        const int listPage = page <= 6 ? page : int(LIST_2);
        QList<QStringList> lists(7);
        lists[listPage] = items;
        QVERIFY(b.start(lists, Lines(kMarks), page));
        TMWform* w = b.w;
        TListBox* list = w->ListForPage(listPage);
        w->VIPER->SetText(text);
        if (list->Count() > 2)
            list->SetItemIndex(2);
        const int focus = list->ItemIndex();
        w->STAT->SetCaption(QStringLiteral("STATUS"));
        w->fix->SetText(QStringLiteral("EDITOR"));
        if (rounds == "c") {
            QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::AltModifier);
            QVERIFY(w->Covered());
            rounds = "s";
        }
        const QString statBefore = w->STAT->Caption();
        const QString fixBefore = w->fix->Text();
        QWidget* focusBefore = QApplication::focusWidget();
        b.t.player.played.clear();

        for (QChar round : rounds) {
            if (round == u's')
                b.select(list, selected);
            b.clickButton(w->marc);
        }

        QCOMPARE(list->Items(), after);
        QCOMPARE(b.t.player.played, sounds);
        if (!w->Covered() && page <= 6) {
            QCOMPARE(SelectedRows(list), QList<int>{});
            QCOMPARE(list->ItemIndex(), focus);
        }
        QCOMPARE(w->STAT->Caption(), statBefore);
        QCOMPARE(w->fix->Text(), fixBefore);
        QCOMPARE(QApplication::focusWidget(), focusBefore);
        QCOMPARE(w->MEMOLOG->Text(), QString());
        QVERIFY(b.t.errors.isEmpty());
    }

    // The button's hint over the pages with a list, none elsewhere or under
    // the cover.
    void markHint_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("hint");
        const QString hint = QStringLiteral("Click to Mark\r\nSelected Item(s) ");
        for (int p = 0; p <= 10; ++p)
            QTest::addRow("page %d", p) << p << false << (p <= 6 ? hint : QString());
        QTest::newRow("covered on LIST_1") << int(LIST_1) << true << QString();
    }
    void markHint() {
        QFETCH(int, page);
        QFETCH(bool, covered);
        QFETCH(QString, hint);
        Board b;
        QVERIFY(b.start({}, QByteArray(), page));
        if (covered)
            QTest::keyClick(b.w->windowHandle(), Qt::Key_C, Qt::AltModifier);
        MoveOver(b.w->marc, QPoint(5, 5));
        MoveOver(b.w->marc, QPoint(10, 10));
        QCOMPARE(platform::Hint(b.w->marc), hint);
    }

    // The marked items and the changed mark list reach their files.
    void filesAfterMarking() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {"PAY THE GAS BILL", "CALL BOB", "KEYS"}}, Lines(kMarks), LIST_2));
        TMWform* w = b.w;
        b.select(w->LB2, {0, 2});
        w->VIPER->SetText(QString::fromUtf8("<ERLEDIGT ✓>")); // ✓ has no place in the code page
        b.clickButton(w->marc);
        b.clickTab(INCLUDE);
        b.clickButton(w->addbutt);
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("FOURTH.KLD")),
                 QByteArray("PAY THE GAS BILL <ERLEDIGT ?>\r\nCALL BOB\r\nKEYS <ERLEDIGT ?>\r\n"));
        QCOMPARE(ReadBytes(b.folder.file("VIPS.TXT")),
                 QByteArray("<DONE>\r\n<ERLEDIGT ?>\r\n<PENDING>\r\ncall Bob\r\n"));
    }
};

CORKWISE_TEST_MAIN(TestMarks)
#include "tst_marks.moc"
