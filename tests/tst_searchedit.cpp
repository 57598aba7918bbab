// The SEARCH/EDIT page in the real window: the radio buttons loading the
// search list, Find and its Find Next walk, the status label, Copy
// Selection, Sort Items, and the list editor with Escape and Save. Input
// goes through the window as the platform delivers it: mouse clicks, the
// search list's menu opened with the right button, keys typed into the
// focus widget, the find dialog's own field and button.
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace {

constexpr int SearchPage = 8;
const QString NoMore = QStringLiteral("   No More Matches for ");

// The radio rows as the page shows them: the radio button's name, the page
// of its list.
struct RadioRow {
    const char* radio;
    int page;
};
const RadioRow kRadios[] = {{"searchshow", 0}, {"RadioButton1", 1}, {"search1", 2}, {"search2", 3},
                            {"search3", 4},    {"search4", 5},      {"search5", 6}};

struct Board : BoardFixture {
    // The board with these item lists (index = page), on the SEARCH/EDIT
    // page entered by its tab, the sounds so far forgotten.
    bool start(const QList<QStringList>& lists, const QByteArray& settings = SettingsBytes()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        writeFiles(lists, settings);
        if (!open())
            return false;
        clickTab(SearchPage);
        t.player.played.clear();
        return w->PageIndex() == SearchPage;
    }
    TRadioButton* radio(int page) const {
        for (const RadioRow& r : kRadios)
            if (r.page == page)
                return w->findChild<TRadioButton*>(QLatin1String(r.radio));
        return nullptr;
    }
    void load(int page) { Click(radio(page), radio(page)->rect().center()); }
    void clickButton(QWidget* b) { Click(b, b->rect().center()); }

    // Find, then the text typed into the dialog's field.
    void find(const QString& typed) {
        clickButton(w->itemfind);
        TypeFindText(w->FINDER, typed);
    }
    void findNext() { PressFindNext(w->FINDER); }
    // Chooses an entry of the search list's menu, opened by the right button.
    void choose(const QString& caption) {
        Click(w->SCHLST->viewport(), QPoint(10, 5), {}, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions()) {
            if (a->text() == caption) {
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        }
        menu->close();
        QFAIL(qPrintable("no entry " + caption));
    }
    void type(const QString& text) { TypeText(QApplication::focusWidget(), text); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    bool editorOpen() const { return w->edpanel->isVisible(); }
};

QStringList Fruit() { return {"apple pie", "Banana", "PINEAPPLE"}; }

} // namespace

class TestSearchEdit : public QObject {
    Q_OBJECT

private slots:
    // Each radio button copies its own list; the top bar names it.
    void radioLoadsItsList_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::newRow("SHOW") << 0 << "SHOW";
        QTest::newRow("INCLUDE") << 1 << "INCLUDE";
        QTest::newRow("LIST_1, renamed") << 2 << "BILLS";
        QTest::newRow("LIST_2, name typed but not confirmed") << 3 << "TYPED";
        QTest::newRow("LIST_5") << 6 << "LIST_5";
    }
    void radioLoadsItsList() {
        QFETCH(int, page);
        QFETCH(QString, name);
        QList<QStringList> lists;
        for (int p = 0; p < 7; ++p)
            lists << QStringList{QStringLiteral("P%1 FIRST").arg(p), QStringLiteral("P%1 SECOND").arg(p)};
        lists[page] << "LAST";
        Board b;
        QVERIFY(b.start(lists, SettingsBytes({"BILLS"}, 3)));
        if (page == 3)
            b.w->EP2->SetText("TYPED");

        b.load(page);
        QCOMPARE(b.w->SCHLST->Items(), lists[page]);
        QCOMPARE(b.w->ITEMSCNT->Caption(), QStringLiteral("3"));
        QCOMPARE(b.w->PIMP->Caption(), name);
        QVERIFY(b.w->PIMP->isVisible());
        QCOMPARE(b.w->SCHLST->ItemIndex(), -1);
        QCOMPARE(b.t.player.played, QList<int>{1});

        // A click on the radio button that is on reloads nothing.
        b.w->ListForPage(page)->Add("ADDED LATER");
        b.load(page);
        QCOMPARE(b.w->SCHLST->Items(), lists[page]);
        QCOMPARE(b.t.player.played, QList<int>{1});
        QVERIFY(b.t.errors.isEmpty());
    }

    // The walk of Find Next through a copy: matches counted, the message at
    // the end, again at every further press, until Find starts anew.
    void findNextWalksThroughTheCopy() {
        Board b;
        QVERIFY(b.start({{}, {}, Fruit()}));
        b.load(2);
        b.clickRows(b.w->SCHLST, {1});
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("Banana"));
        b.t.player.played.clear();

        b.find("app");
        QCOMPARE(b.t.player.played, QList<int>{0});
        QCOMPARE(b.w->SCHLST->ItemIndex(), -1);
        struct Step {
            int selected;
            const char* found;
            int messages;
        };
        const Step walk[] = {{0, "1", 0}, {2, "2", 0}, {2, "0", 1}, {2, "0", 2}};
        for (const Step& s : walk) {
            b.findNext();
            QCOMPARE(b.w->SCHLST->ItemIndex(), s.selected);
            QCOMPARE(b.w->ALLFOUND->Caption(), QString::fromLatin1(s.found));
            QCOMPARE(b.t.questions.size(), s.messages);
            QCOMPARE(b.w->FindPos, s.messages ? 3 : s.selected + 1);
        }
        QCOMPARE(b.t.questions, QStringList({NoMore + "APP", NoMore + "APP"}));
        QCOMPARE(b.w->FINDER->FindText(), QStringLiteral("APP"));
        // A match is selected and has the focus, but the status label shows
        // only what the user clicks.
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("Banana"));

        b.clickButton(b.w->itemfind);
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("0"));
        QCOMPARE(b.w->FindPos, 0);
        b.findNext();
        QCOMPARE(b.w->SCHLST->ItemIndex(), 0);
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("1"));
        QTRY_VERIFY(b.w->SCHLST->hasFocus());
        b.clickRows(b.w->SCHLST, {0});
        QCOMPARE(b.w->STAT->Caption(), QStringLiteral("apple pie"));
        QVERIFY(b.t.errors.isEmpty());
    }

    // What matches: letters a to z in either case, everything else exactly;
    // and the text the message quotes.
    void findNextCompares_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("match"); // -1: the message
        QTest::addColumn<QString>("message");
        const QString cafe = QString::fromUtf8("CAFÉ");
        QTest::newRow("e acute does not find E acute")
            << QStringList{cafe} << QString::fromUtf8("café") << -1 << NoMore + QString::fromUtf8("CAFé");
        QTest::newRow("E acute finds itself")
            << QStringList{cafe.toLower(), cafe} << QString::fromUtf8("cafÉ") << 1 << QString();
        QTest::newRow("a piece inside a word") << QStringList{"x", "THE APPLEs"} << "pLe" << 1 << QString();
        QTest::newRow("an empty copy quotes the text as typed") << QStringList{} << "app" << -1 << NoMore + "app";
        QTest::newRow("an empty search text matches nothing") << QStringList{"a", ""} << "" << -1 << NoMore;
        QTest::newRow("longer than every item") << QStringList{"ab"} << "abc" << -1 << NoMore + "ABC";
        QTest::newRow("digits and blanks as they are")
            << QStringList{"room 12", "ROOM  12"} << "m  1" << 1 << QString();
    }
    void findNextCompares() {
        QFETCH(QStringList, items);
        QFETCH(QString, typed);
        QFETCH(int, match);
        QFETCH(QString, message);
        Board b;
        QVERIFY(b.start({{}, {}, items}));
        b.load(2);
        b.find(typed);
        b.findNext();
        QCOMPARE(b.w->SCHLST->ItemIndex(), match);
        QCOMPARE(b.t.questions, match < 0 ? QStringList{message} : QStringList{});
        QCOMPARE(b.w->ALLFOUND->Caption(), match < 0 ? QStringLiteral("0") : QStringLiteral("1"));
    }

    // Another list loaded between two presses: the search goes on at the
    // next index of the new copy, and the count goes on.
    void loadingAnotherListContinuesTheSearch() {
        Board b;
        QVERIFY(b.start({{}, {}, {"A ONE", "B", "A TWO"}, {"A THREE", "A FOUR", "A FIVE"}}));
        b.load(2);
        b.find("a");
        b.findNext();
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("1"));
        b.load(3);
        QCOMPARE(b.w->SCHLST->ItemIndex(), -1);
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("1"));
        b.findNext();
        QCOMPARE(b.w->SCHLST->Item(b.w->SCHLST->ItemIndex()), QStringLiteral("A FOUR"));
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("2"));
    }

    // The find dialog stays open on other pages: a Find Next there selects
    // and counts the match, shows no error and leaves the focus alone.
    void findNextWithThePageHidden() {
        Board b;
        QVERIFY(b.start({{}, {}, Fruit()}));
        b.load(2);
        b.find("banana");
        b.clickTab(0);
        QWidget* focus = b.w->focusWidget();
        b.findNext();
        QVERIFY(b.t.errors.isEmpty());
        QCOMPARE(b.w->SCHLST->ItemIndex(), 1);
        QCOMPARE(b.w->FindCount, 1);
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("1"));
        QCOMPARE(b.w->focusWidget(), focus);
        QCOMPARE(QApplication::activeWindow(), b.w->FINDER->Dialog());
        QCOMPARE(b.w->PageIndex(), 0);
    }

    void copySelection_data() {
        QTest::addColumn<bool>("copyTicked");
        QTest::addColumn<int>("row"); // -1: nothing selected
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("COPY ticked") << true << 1 << "Banana";
        QTest::newRow("COPY not ticked") << false << 1 << "before";
        QTest::newRow("nothing selected") << true << -1 << "before";
        QTest::newRow("an empty item") << true << 3 << "before";
    }
    void copySelection() {
        QFETCH(bool, copyTicked);
        QFETCH(int, row);
        QFETCH(QString, clipboard);
        Board b;
        QVERIFY(b.start({{}, {}, Fruit() << ""}));
        b.w->COP->setChecked(copyTicked);
        b.load(2);
        if (row >= 0)
            b.clickRows(b.w->SCHLST, {row});
        QGuiApplication::clipboard()->setText("before");
        b.t.player.played.clear();
        b.choose("Copy Selection");
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(b.t.player.played.isEmpty());
        QCOMPARE(b.w->SCHLST->Items(), Fruit() << "");
    }

    // Sorting sorts the copy only, keeps the selected index and the top
    // index as numbers, and every later copy comes sorted; Print writes the
    // sorted order, the editor the list's own.
    void sortItemsSortsTheCopyForGood() {
        QStringList many;
        for (int i = 0; i < 60; ++i)
            many << QStringLiteral("item %1").arg(59 - i, 2, 10, QLatin1Char('0'));
        Board b;
        QVERIFY(b.start({{}, {"pear", "Apple", "fig"}, many}));
        b.load(2);
        b.w->SCHLST->SetTopIndex(20);
        b.clickRows(b.w->SCHLST, {b.w->SCHLST->TopIndex() + 1});
        const int selected = b.w->SCHLST->ItemIndex();
        const QString status = b.w->STAT->Caption();
        b.t.player.played.clear();

        b.choose("Sort Items");
        QVERIFY(b.t.player.played.isEmpty());
        QStringList sorted = many;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(b.w->SCHLST->Items(), sorted);
        QCOMPARE(b.w->SCHLST->ItemIndex(), selected);
        QCOMPARE(b.w->SCHLST->TopIndex(), 20);
        QCOMPARE(b.w->STAT->Caption(), status);
        QCOMPARE(b.w->LB1->Items(), many);

        b.load(1);
        const QStringList include = {"Apple", "fig", "pear"};
        QCOMPARE(b.w->SCHLST->Items(), include);
        b.clickButton(b.w->itemprint);
        QCOMPARE(ReadBytes(b.folder.file("prnitem.txt")), data::ListToBytes(include));
        b.choose("Editor");
        QCOMPARE(b.w->editmemo->Text(), QStringLiteral("pear\r\nApple\r\nfig\r\n"));
    }

    // The editor shows the list itself, every line ended; saved unchanged,
    // the list comes back the same.
    void editorRoundTrip_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("memo");
        QTest::newRow("an empty item in the middle") << QStringList{"A", "", "B"} << "A\r\n\r\nB\r\n";
        QTest::newRow("an empty item last") << QStringList{"A", ""} << "A\r\n\r\n";
        QTest::newRow("an empty list") << QStringList{} << "";
        QTest::newRow("blanks and small letters") << QStringList{" x ", "small"} << " x \r\nsmall\r\n";
    }
    void editorRoundTrip() {
        QFETCH(QStringList, items);
        QFETCH(QString, memo);
        Board b;
        QVERIFY(b.start({{}, {}, items}));
        b.load(2);
        b.t.player.played.clear();
        b.choose("Editor");
        QVERIFY(b.editorOpen());
        QCOMPARE(b.w->editmemo->Text(), memo);
        QVERIFY(b.w->editmemo->hasFocus());
        QVERIFY(b.w->Panel1->isVisible());
        QVERIFY(b.w->saving->isEnabled());
        QVERIFY(!b.w->itemfind->isEnabled());
        QVERIFY(!b.w->itemprint->isEnabled());
        QCOMPARE(b.t.player.played, QList<int>{1});

        b.clickButton(b.w->saving);
        QCOMPARE(b.w->LB1->Items(), items);
        QVERIFY(!b.editorOpen());
        QVERIFY(b.t.errors.isEmpty());
    }

    // Typed letters a to z become capitals; pasted text and other
    // characters enter as they are; the saved items keep what the memo holds.
    void editorTyping() {
        Board b;
        QVERIFY(b.start({{}, {}, {"OLD"}}));
        b.load(2);
        b.choose("Editor");
        b.w->editmemo->SetSelStart(b.w->editmemo->GetTextLen());
        b.type(QString::fromUtf8("abc é1"));
        QTest::keyClick(b.w->editmemo, Qt::Key_C, Qt::ControlModifier); // Ctrl with a letter types nothing
        Paste(b.w->editmemo, "abc");
        QCOMPARE(b.w->editmemo->Text(), QString::fromUtf8("OLD\r\nABC é1abc"));
        b.clickButton(b.w->saving);
        QCOMPARE(b.w->LB1->Items(), QStringList({"OLD", QString::fromUtf8("ABC é1abc")}));
    }

    // Escape closes the editor and keeps the list; the next opening shows
    // the list again, not the dropped text.
    void escapeDropsTheChanges() {
        Board b;
        QVERIFY(b.start({{}, {}, {"KEEP ME"}}));
        b.load(2);
        b.choose("Editor");
        b.type("more");
        b.t.player.played.clear();
        b.key(Qt::Key_Escape);
        QVERIFY(!b.editorOpen());
        QVERIFY(!b.w->Panel1->isVisible());
        QVERIFY(!b.w->saving->isEnabled());
        QVERIFY(b.w->itemfind->isEnabled() && b.w->itemprint->isEnabled());
        QCOMPARE(b.t.player.played, QList<int>{1});
        QCOMPARE(b.w->LB1->Items(), QStringList{"KEEP ME"});
        QCOMPARE(b.w->SCHLST->Items(), QStringList{"KEEP ME"});
        b.choose("Editor");
        QCOMPARE(b.w->editmemo->Text(), QStringLiteral("KEEP ME\r\n"));
    }

    // Save into LIST_2: the list holds the memo's lines and is shown on its
    // own page, made by the program; the search list is empty afterwards.
    void saveIntoAList() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {"ONE", "TWO"}}, SettingsBytes({"BILLS"}, 4)));
        // LIST_2 disarmed by a routed click, to see that Save does not arm it.
        b.clickTab(3);
        b.w->LB2SHOW->setChecked(true);
        b.clickRows(b.w->LB2, {0});
        QVERIFY(!b.w->ClickArmed(3));
        b.clickTab(SearchPage);
        b.load(3);
        b.find("o");
        b.findNext();
        b.choose("Editor");
        b.w->editmemo->SetSelStart(b.w->editmemo->GetTextLen());
        b.type("three");
        b.key(Qt::Key_Return);
        b.t.player.played.clear();

        b.clickButton(b.w->saving);
        const QStringList saved = {"ONE", "TWO", "THREE"};
        QCOMPARE(b.w->LB2->Items(), saved);
        QCOMPARE(b.w->PageIndex(), 3);
        QCOMPARE(b.w->CAPSHOW->Caption(), QStringLiteral("BILLS"));
        QVERIFY(b.w->PIMP->isVisible());
        QCOMPARE(b.w->PIMP->Caption(), QStringLiteral("BILLS"));
        QCOMPARE(b.w->LB2->ItemIndex(), 0); // the focus item
        QVERIFY(SelectedRows(b.w->LB2).isEmpty());
        QVERIFY(!b.w->ClickArmed(3));
        QCOMPARE(b.t.player.played, QList<int>({1, 1})); // Save, and the reload
        QVERIFY(!b.w->saving->isEnabled());
        QCOMPARE(b.w->FindPos, 1);
        QCOMPARE(b.w->ALLFOUND->Caption(), QStringLiteral("1"));

        b.clickTab(SearchPage);
        QCOMPARE(b.w->SCHLST->Count(), 0);
        QCOMPARE(b.w->ITEMSCNT->Caption(), QStringLiteral("3"));
        for (const RadioRow& r : kRadios)
            QVERIFY(!b.radio(r.page)->isChecked());
        QVERIFY(b.t.errors.isEmpty());
    }

    // What Save writes into the list the editor was filled from.
    void saveWritesTheLines_data() {
        QTest::addColumn<bool>("sortedList");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("an empty memo empties the list") << false << "" << QStringList{};
        QTest::newRow("a sorted list sorts the lines")
            << true << "pear\r\nApple\r\nfig" << QStringList{"Apple", "fig", "pear"};
        QTest::newRow("no final line break") << false << "X\r\nY" << QStringList{"X", "Y"};
        QTest::newRow("empty lines") << false << "\r\nX\r\n\r\n" << QStringList{"", "X", ""};
    }
    void saveWritesTheLines() {
        QFETCH(bool, sortedList);
        QFETCH(QString, memo);
        QFETCH(QStringList, items);
        Board b;
        QVERIFY(b.start({{}, {}, {"Z", "OLD"}}));
        if (sortedList)
            b.w->SortItems3Click(nullptr); // the list's own Sort Items
        b.load(2);
        b.choose("Editor");
        b.w->editmemo->SetText(memo);
        b.clickButton(b.w->saving);
        QCOMPARE(b.w->LB1->Items(), items);
        QCOMPARE(b.w->ITEMSCNT->Caption(), QString::number(items.size()));
    }

    // The editor open, the page left and entered again by the tabs: every
    // radio button is off now, and Save still writes into the list the
    // editor was filled from.
    void saveAfterReenteringThePage() {
        Board b;
        QVERIFY(b.start({{}, {}, {}, {"ONE"}}));
        b.load(3);
        b.choose("Editor");
        b.w->editmemo->SetSelStart(b.w->editmemo->GetTextLen());
        b.type("two");
        b.clickTab(9);
        b.clickTab(SearchPage);
        QVERIFY(!b.radio(3)->isChecked());
        QVERIFY(b.editorOpen());

        b.clickButton(b.w->saving);
        QCOMPARE(b.w->LB2->Items(), QStringList({"ONE", "TWO"}));
        QCOMPARE(b.w->PageIndex(), 3);
        QCOMPARE(b.w->CAPSHOW->Caption(), QStringLiteral("LIST_2"));
        QCOMPARE(b.w->ITEMSCNT->Caption(), QStringLiteral("2"));
        QCOMPARE(b.w->SCHLST->Count(), 0);
    }

    // A memo that no list filled goes nowhere: after Escape, the page entered
    // again and the editor opened with no radio button on, it still holds
    // the dropped text; Save changes no list and stays on the page.
    void saveOfTextNoListFilled() {
        Board b;
        QVERIFY(b.start({{}, {}, {"ONE"}}));
        b.load(2);
        b.choose("Editor");
        b.type("dropped");
        b.key(Qt::Key_Escape);
        b.clickTab(0);
        b.clickTab(SearchPage);
        QCOMPARE(b.w->SCHLST->Count(), 1);
        b.choose("Editor");
        QCOMPARE(b.w->editmemo->Text(), QStringLiteral("DROPPEDONE\r\n"));
        b.clickButton(b.w->saving);
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.w->ListForPage(p)->Items(), p == 2 ? QStringList{"ONE"} : QStringList{});
        QCOMPARE(b.w->PageIndex(), SearchPage);
        QCOMPARE(b.w->SCHLST->Count(), 0);
        QVERIFY(!b.editorOpen());
    }
};

CORKWISE_TEST_MAIN(TestSearchEdit)
#include "tst_searchedit.moc"
