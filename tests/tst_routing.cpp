// Clicks on the item lists of the real window: the item into the bottom bar
// and onto the clipboard, copies to the ticked lists and the log, the boxes
// unticked afterwards, and a routed list ignoring clicks until its page is
// chosen on the tab strip again. Also the INCLUDE page's target boxes.
#include "WindowFixture.h"

#include "platform/standard/TCheckBox.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QTabBar>

namespace {

// The position in this table is the page number: kLists[page] names the list shown on that page,
// so "LB1" sits on page 2 and "LB5" on page 6. Reordering the entries would make the tests click
// one list while another page is showing.
const char* const kLists[] = {"Listshow", "Listinclude", "LB1", "LB2", "LB3", "LB4", "LB5"};
// UNCHECK is left out, so changes of that box are not recorded by the test that connects to these.
const char* const kIncludeBoxes[] = {"Showcheck",  "List1check", "List2check", "List3check",
                                     "List4check", "List5check", "inccheck",   "inclog"};

// Every list but the clicked one holds these, then a hundred more after them
// in sorted order.
QStringList BaseItems() {
    // Mixed case is deliberate: "Kiwi" belongs between "apple" and "Mango" only when case is
    // ignored, which is the place the sorted rows of everyRoute expect.
    QStringList items = {"apple", "Mango", "zebra"};
    // The number is padded to three digits, as in "zz filler 007", so that text order equals
    // number order. The 103 items in total also make the list long enough to scroll.
    for (int i = 0; i < 100; ++i)
        items << QStringLiteral("zz filler %1").arg(i, 3, 10, QLatin1Char('0'));
    return items;
}
// Sixty distinct items, so the last index is 59, the one everyRoute scrolls to before the click.
QStringList ShowItems() {
    QStringList items;
    for (int i = 0; i < 60; ++i)
        items << QStringLiteral("SHOW %1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// "JAN/05/2024": the en_US short date in capitals.
QString LogDate(const QDate& d) {
    // The names are spelled out rather than taken from QLocale, so the expected date does not
    // depend on the locale under test. QDate counts months from 1, hence the index less one.
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(months[d.month() - 1]))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// One log line for `item` written at some moment between `before` and now.
bool IsLogLineOf(const QString& line, const QString& item, const QDate& before, QString* why) {
    // Group 1 is the date, group 2 the time and group 3 the item, with two blanks between them.
    // The item may be empty, and because the dot also matches line breaks, a break inside it ends
    // up in group 3 and fails the comparison instead of being cut off.
    static const QRegularExpression shape(
        QStringLiteral("^([A-Z]{3}/\\d\\d/\\d{4})  (\\d{1,2}:\\d\\d:\\d\\d [AP]M)  (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = shape.match(line);
    *why = line;
    // The line has already been copied to `why`, so a failing caller can print it whether the
    // shape or the contents were wrong.
    if (!m.hasMatch())
        return false;
    const QString date = m.captured(1);
    // Two dates are accepted because midnight may pass between taking `before` and writing the
    // line. The time is checked for its shape only.
    return (date == LogDate(before) || date == LogDate(QDate::currentDate())) && m.captured(3) == item;
}

// Adds lookup by object name and mouse helpers to the fixture. Its open() hides the one of the
// base, so tests must call it through a Board to get the en_US locale.
struct Board : BoardFixture {
    bool open() {
        // Set before the window opens, so that a default QLocale made during opening is already
        // en_US. The default belongs to the whole process, which is why cleanup() puts it back.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        return BoardFixture::open();
    }
    // The name must be the widget's object name: findChild returns null for an unknown one, and
    // the tests use the result without checking it.
    TListBox* list(const QString& name) const { return w->findChild<TListBox*>(name); }
    TCheckBox* box(const QString& name) const { return w->findChild<TCheckBox*>(name); }
    void clickItem(TListBox* l, int row, Qt::KeyboardModifiers mods = {}) {
        // ItemRect is used as a position in the viewport, so the row has to be scrolled into view
        // before its rectangle is taken. The click goes to the viewport because that is the widget
        // of an item view that receives mouse events.
        l->scrollTo(l->model()->index(row, 0));
        Click(l->viewport(), l->ItemRect(row).center(), mods);
    }
    void clickBox(const QString& name) {
        TCheckBox* b = box(name);
        Click(b, b->rect().center());
    }
    // The result follows the order of `names`, not the order of ticking, so expected lists must be
    // written in the argument's order. Clicking UNCHECK and then inccheck still gives {"inccheck",
    // "UNCHECK"} when UNCHECK is named last.
    QStringList ticked(std::initializer_list<const char*> names) const {
        QStringList on;
        for (const char* n : names)
            if (box(QLatin1String(n))->isChecked())
                on << QLatin1String(n);
        return on;
    }
};

} // namespace

// Each test, and each data row, builds a Board of its own, so armed lists, ticked boxes and log
// text do not carry over. The clipboard and the default locale belong to the process: tests set
// the clipboard before relying on it.
class TestRouting : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, also when a failed QVERIFY or
    // QCOMPARE has returned early. A reset at the end of a test body would be skipped in that
    // case.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every route of the board: the clicked item lands in its target at its
    // place, the clicked list keeps it, the box ends unticked and the list
    // ignores clicks from then on.
    void everyRoute_data() {
        // `page` serves both as the tab to click and as the index into kLists. `target` is a
        // list's object name, or "log" for the memo, which is no list and is checked in a branch
        // of its own.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("SHOW list to the log") << 0 << "SHOWCBLOG"
                                              << "log" << false;
        QTest::newRow("INCLUDE to SHOW") << 1 << "Showcheck"
                                         << "Listshow" << false;
        // For n = 3 this gives the box "List3check" and the target "LB3", both reached from page
        // 1.
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("INCLUDE to LIST_%d", n)
                << 1 << QStringLiteral("List%1check").arg(n) << QStringLiteral("LB%1").arg(n) << false;
        QTest::newRow("INCLUDE to sorted LIST_3") << 1 << "List3check"
                                                  << "LB3" << true;
        QTest::newRow("INCLUDE to the log") << 1 << "inclog"
                                            << "log" << false;
        // The numbered lists start at page 2, so LIST_n is on page 1 + n: n = 5 gives page 6 and
        // the boxes LB5SHOW, LB5INCLUDE and LB5LOG.
        for (int n = 1; n <= 5; ++n) {
            const QString lb = QStringLiteral("LB%1").arg(n);
            QTest::addRow("LIST_%d to SHOW", n) << 1 + n << lb + "SHOW"
                                                << "Listshow" << false;
            QTest::addRow("LIST_%d to INCLUDE", n) << 1 + n << lb + "INCLUDE"
                                                   << "Listinclude" << false;
            QTest::addRow("LIST_%d to the log", n) << 1 + n << lb + "LOG"
                                                   << "log" << false;
        }
        QTest::newRow("LIST_4 to sorted INCLUDE") << 5 << "LB4INCLUDE"
                                                  << "Listinclude" << true;
    }
    void everyRoute() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, target);
        QFETCH(bool, sorted);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        const QString clickedName = QLatin1String(kLists[page]);
        TListBox* clicked = b.list(clickedName);
        // The other lists are all filled, so that an item sent to a wrong list shows up as a
        // difference and an append can be told from an insertion at the top.
        for (const char* name : kLists)
            if (QLatin1String(name) != clickedName)
                b.list(QLatin1String(name))
                    ->SetItems(QLatin1String(name) == QLatin1String("Listshow") ? ShowItems() : BaseItems());
        // Row 1 is the one clicked. Its mixed case shows which places keep the text as it is and
        // which turn it into capitals.
        clicked->SetItems({"apple", "Kiwi", "zebra"});
        if (page != 0) {
            // SHOW: two selected items, scrolled to its end.
            w->Listshow->SetSelected(5, true);
            w->Listshow->SetSelected(7, true);
            w->Listshow->SetTopIndex(59);
        }
        // Starts at the top so that a TopIndex above 0 after the click can only come from the
        // route itself.
        w->Listinclude->SetTopIndex(0);
        // Sorting is switched on before the snapshot below, so `before` already holds the order
        // the sorted list works with.
        if (sorted)
            b.list(target)->SetSorted(true);
        w->MEMOLOG->SetText(QStringLiteral("EARLIER LINE\r\n"));
        QMap<QString, QStringList> before;
        QMap<QString, int> focusBefore;
        for (const char* name : kLists) {
            before[QLatin1String(name)] = b.list(QLatin1String(name))->Items();
            focusBefore[QLatin1String(name)] = b.list(QLatin1String(name))->ItemIndex();
        }
        // Another page is chosen first so that the second click is a real change of page on the
        // tab strip, which is what arms a list.
        b.clickTab(page == 0 ? 1 : 0);
        b.clickTab(page);
        b.box(box)->setChecked(true);
        // Taken before the click, for the midnight case in IsLogLineOf.
        const QDate day = QDate::currentDate();

        b.clickItem(clicked, 1);

        QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));
        QCOMPARE(w->STAT->Caption(), QStringLiteral("Kiwi"));
        // This one shows the item in capitals, while STAT and `hiding` keep its case.
        QCOMPARE(w->fix->Text(), QStringLiteral("KIWI"));
        QCOMPARE(w->hiding->Text(), QStringLiteral("Kiwi"));
        QCOMPARE(w->hiding->selectedText(), QStringLiteral("Kiwi"));
        QVERIFY(!b.box(box)->isChecked());
        QVERIFY(!w->ClickArmed(page));
        QCOMPARE(clicked->Items(), QStringList({"apple", "Kiwi", "zebra"}));

        // For a "log" target no list name matches, so every list except the clicked one is
        // compared. The clicked one was checked just above.
        for (const char* name : kLists) {
            const QString n = QLatin1String(name);
            if (n != target && n != clickedName)
                QCOMPARE(b.list(n)->Items(), before[n]);
        }
        if (target == "log") {
            QVERIFY(w->MEMOLOG->Text().startsWith(QStringLiteral("EARLIER LINE\r\n")));
            QVERIFY(w->MEMOLOG->Text().endsWith(QStringLiteral("\r\n")));
            // The earlier line and the new one: the break at the very end does not count as a
            // third line.
            QCOMPARE(w->MEMOLOG->LineCount(), 2);
            QString why;
            QVERIFY2(IsLogLineOf(w->MEMOLOG->Line(1), QStringLiteral("Kiwi"), day, &why), qPrintable(why));
            // The caret must stand behind the new text with nothing selected.
            QCOMPARE(w->MEMOLOG->SelStart(), w->MEMOLOG->GetTextLen());
            QCOMPARE(w->MEMOLOG->SelLength(), 0);
            // The memo's page has to be showing before the caret's visibility means anything, and
            // pending events are run so that layout and scrolling have settled.
            w->Pager->SetActivePageIndex(9);
            QCoreApplication::processEvents();
            QVERIFY(CaretInView(w->MEMOLOG));
        } else if (target == "Listshow") {
            // SHOW takes new items at its top, unlike the other lists, which append or sort them
            // in.
            QStringList expected = before["Listshow"];
            expected.prepend(QStringLiteral("Kiwi"));
            QCOMPARE(w->Listshow->Items(), expected);
            QCOMPARE(w->Listshow->ItemIndex(), 0);
            QCOMPARE(w->Listshow->TopIndex(), 0);
            // The insertion at index 0 moves the earlier selection down by one: 5 and 7 become 6
            // and 8. The new item has the focus but is not selected.
            for (int i = 0; i < expected.size(); ++i)
                QVERIFY2(w->Listshow->Selected(i) == (i == 6 || i == 8), qPrintable(QString::number(i)));
        } else {
            TListBox* t = b.list(target);
            QStringList expected = before[target];
            // Sorted, "Kiwi" goes to index 1, between "apple" and "Mango". Unsorted, it goes
            // behind the 103 base items, at index 103.
            expected.insert(sorted ? 1 : expected.size(), QStringLiteral("Kiwi"));
            QCOMPARE(t->Items(), expected);
            // Unlike SHOW, these targets keep their focus index when an item arrives.
            QCOMPARE(t->ItemIndex(), focusBefore[target]);
            if (target == "Listinclude") {
                // Scrolled to its end: seen so once its page shows (the page
                // selected by the program, so nothing else scrolls it).
                QVERIFY(t->TopIndex() > 0);
                w->Pager->SetActivePageIndex(1);
                // In the sorted case the last row is "zz filler 099" and not the new item: the
                // list goes to its end wherever the item landed.
                QVERIFY(RowInView(t, t->Count() - 1));
            }
        }
    }

    // The boxes of a click run in the route table's order and are unticked in
    // it; those with click handling run it as they change, inside the click.
    void untickingAndItsHandlers_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("uncheckAll");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("appendEnabled");
        QTest::addColumn<QStringList>("stillTicked");
        // inccheck is ticked with the others, yet it reports no change and stays ticked, since a
        // click on this list does not use it up.
        QTest::newRow("all seven and INCLUDE")
            << QStringList{"Showcheck",  "List1check", "List2check", "List3check",
                           "List4check", "List5check", "inclog",     "inccheck"}
            << false
            << QStringList{"Showcheck", "List1check", "List2check", "List3check", "List4check", "List5check", "inclog"}
            << true << QStringList{"inccheck"};
        QTest::newRow("LOG alone leaves Append File off")
            << QStringList{"inclog"} << false << QStringList{"inclog"} << false << QStringList{};
        // The item click unticks inclog but leaves UNCHECK alone, and Append File stays off.
        QTest::newRow("UNCHECK ALL stays ticked")
            << QStringList{"inclog"} << true << QStringList{"inclog"} << false << QStringList{"UNCHECK"};
    }
    void untickingAndItsHandlers() {
        QFETCH(QStringList, ticked);
        QFETCH(bool, uncheckAll);
        QFETCH(QStringList, changes);
        QFETCH(bool, appendEnabled);
        QFETCH(QStringList, stillTicked);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->Listinclude->SetItems({"PASSPORT RENEWAL"});
        for (const char* n : {"LB1", "LB2", "LB3", "LB4", "LB5"})
            b.list(QLatin1String(n))->SetItems({"OLD"});
        w->Listshow->SetItems({"OLD"});
        b.clickTab(1);
        // UNCHECK has to be clicked before the others: ticking it clears INCLUDE and LOG, so
        // clicked last it would leave no route to run.
        if (uncheckAll)
            b.clickBox(QStringLiteral("UNCHECK"));
        for (const QString& n : ticked)
            b.clickBox(n);
        // Append File off, to see the box handlers run inside the click.
        w->FOPEN->setEnabled(false);
        // The connections are made only after the boxes were ticked, so the list holds just the
        // changes made during the item click, in the order they happen.
        QStringList recorded;
        for (const char* n : kIncludeBoxes)
            QObject::connect(b.box(QLatin1String(n)), &TCheckBox::OnClick, w,
                             [&recorded, n] { recorded << QLatin1String(n); });

        b.clickItem(w->Listinclude, 0);

        QCOMPARE(recorded, changes);
        QCOMPARE(w->FOPEN->isEnabled(), appendEnabled);
        // SOUND is ticked from the start and no row touches it, so it is expected every time. It
        // is named last to match its place at the end of the expected list.
        QCOMPARE(b.ticked({"Showcheck", "List1check", "List2check", "List3check", "List4check", "List5check",
                           "inccheck", "inclog", "UNCHECK", "COP", "SOUND"}),
                 stillTicked + QStringList{"SOUND"});
        QVERIFY(!w->ClickArmed(1));
        // Only the first row ticks more than LOG. In the others no list is a target, so there is
        // nothing to compare.
        if (ticked.size() > 1) {
            QCOMPARE(w->Listshow->Items(), QStringList({"PASSPORT RENEWAL", "OLD"}));
            for (const char* n : {"LB1", "LB2", "LB3", "LB4", "LB5"})
                QCOMPARE(b.list(QLatin1String(n))->Items(), QStringList({"OLD", "PASSPORT RENEWAL"}));
        }
        // Every row ticks inclog, so exactly one line is written to the empty log.
        QCOMPARE(w->MEMOLOG->LineCount(), 1);
    }

    // The INCLUDE page's boxes by the user's clicks.
    void includeBoxes_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("appendEnabled");
        // With a list box among those cleared, UNCHECK itself ends unticked. With only INCLUDE and
        // LOG, as in the next row, it stays ticked.
        QTest::newRow("UNCHECK ALL with LIST_3 ticked")
            << QStringList{"List3check", "inccheck", "inclog", "UNCHECK"} << QStringList{} << false;
        QTest::newRow("UNCHECK ALL with INCLUDE and LOG ticked")
            << QStringList{"inccheck", "inclog", "UNCHECK"} << QStringList{"UNCHECK"} << false;
        // Ticking a list box while UNCHECK is on leaves both off. The next row repeats the click:
        // UNCHECK is off by then, so the tick holds and Append File comes on.
        QTest::newRow("LIST_1 after UNCHECK ALL is undone")
            << QStringList{"inccheck", "UNCHECK", "List1check"} << QStringList{} << false;
        QTest::newRow("LIST_1 the second time stays")
            << QStringList{"inccheck", "UNCHECK", "List1check", "List1check"} << QStringList{"List1check"} << true;
        // INCLUDE does not clash with UNCHECK the way a list box does: both stay ticked and Append
        // File is enabled.
        QTest::newRow("INCLUDE while UNCHECK ALL is ticked")
            << QStringList{"UNCHECK", "inccheck"} << QStringList{"inccheck", "UNCHECK"} << true;
        // Unticking UNCHECK clears the boxes too, and it turns off the Append File that inccheck
        // had enabled.
        QTest::newRow("UNCHECK ALL unticked by hand")
            << QStringList{"UNCHECK", "inccheck", "inclog", "UNCHECK"} << QStringList{} << false;
        // Unticking the box again does not take Append File back: it stays enabled with nothing
        // ticked.
        QTest::newRow("LIST_4 ticked and unticked") << QStringList{"List4check", "List4check"} << QStringList{} << true;
        QTest::newRow("LOG alone") << QStringList{"inclog"} << QStringList{"inclog"} << false;
        QTest::newRow("SHOW") << QStringList{"Showcheck"} << QStringList{"Showcheck"} << true;
    }
    void includeBoxes() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, ticked);
        QFETCH(bool, appendEnabled);
        Board b;
        QVERIFY(b.open());
        b.clickTab(1);
        for (const QString& n : clicks)
            b.clickBox(n);
        QCOMPARE(b.ticked({"Showcheck", "List1check", "List2check", "List3check", "List4check", "List5check",
                           "inccheck", "inclog", "UNCHECK"}),
                 ticked);
        QCOMPARE(b.w->FOPEN->isEnabled(), appendEnabled);
        QVERIFY(b.t.errors.isEmpty());
    }

    // A routed list ignores clicks until its own page is chosen on the tab
    // strip; the SHOW list comes back with any change by tab.
    void disarmingAndRearming_data() {
        // `steps` is a small script split at blanks: "tab:N" clicks tab N, "page:N" changes the
        // page from the program and "home" clicks BAK. `armed` is the state expected after the
        // last step.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("armed");
        // Tab 5 is not the SHOW list's own page, yet choosing it is enough for that list.
        QTest::newRow("SHOW list, any tab") << 0 << "SHOWCBLOG"
                                            << "tab:5" << true;
        QTest::newRow("SHOW list, Home") << 0 << "SHOWCBLOG"
                                         << "home" << false;
        QTest::newRow("SHOW list, program's page change") << 0 << "SHOWCBLOG"
                                                          << "page:5 page:0" << false;
        QTest::newRow("SHOW list, nothing") << 0 << "SHOWCBLOG"
                                            << "" << false;
        QTest::newRow("INCLUDE, its tab") << 1 << "Showcheck"
                                          << "tab:0 tab:1" << true;
        // Page 1 is showing again at the end, but neither Home nor the program's page change
        // counts as choosing the tab.
        QTest::newRow("INCLUDE, Home") << 1 << "List2check"
                                       << "home page:1" << false;
        QTest::newRow("LIST_2, another tab") << 3 << "LB2SHOW"
                                             << "tab:4" << false;
        // Several pages are visited, but never page 3, so LIST_2 stays disarmed.
        QTest::newRow("LIST_2, other tabs and Home") << 3 << "LB2INCLUDE"
                                                     << "tab:4 home tab:1 tab:0" << false;
        QTest::newRow("LIST_2, its own tab") << 3 << "LB2LOG"
                                             << "tab:4 tab:3" << true;
        QTest::newRow("LIST_5, its own tab") << 6 << "LB5LOG"
                                             << "tab:9 tab:6" << true;
    }
    void disarmingAndRearming() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, steps);
        QFETCH(bool, armed);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        TListBox* list = b.list(QLatin1String(kLists[page]));
        list->SetItems({"ONE", "TWO", "THREE"});
        b.clickTab(page == 0 ? 1 : 0);
        b.clickTab(page);
        b.box(box)->setChecked(true);
        // Routes "ONE" through the ticked box, which is what disarms the list. Without a ticked
        // box it would stay armed and the steps would prove nothing.
        b.clickItem(list, 0);
        QVERIFY(!w->ClickArmed(page));

        // Empty parts are skipped so that an empty script runs no step. An empty step would fall
        // through to the last branch, where mid(5).toInt() gives 0, and select page 0.
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step == "home")
                Click(w->BAK, w->BAK->rect().center());
            else if (step.startsWith("tab:"))
                b.clickTab(step.mid(4).toInt());
            else
                w->Pager->SetActivePageIndex(step.mid(5).toInt());
        }
        // Checked before the page is brought back below. That change is made by the program, so it
        // does not arm the list for the second click.
        QCOMPARE(w->ClickArmed(page), armed);

        // What the next click does.
        w->Pager->SetActivePageIndex(page);
        // Caption and clipboard get marker texts, so a click that is ignored can be told from one
        // that happens to write the same value.
        w->STAT->SetCaption(QStringLiteral("before"));
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        w->COP->setChecked(true);
        // The first click unticked the box. It is ticked again so that it shows whether the second
        // click ran the route: unticked if so, still ticked if not.
        b.box(box)->setChecked(true);
        const QStringList show = w->Listshow->Items();
        b.t.player.played.clear();
        b.clickItem(list, 2);
        // A disarmed list still selects the clicked row as usual. Only the routing and copying are
        // held back.
        QVERIFY(list->Selected(2));
        QCOMPARE(w->STAT->Caption(), armed ? QStringLiteral("THREE") : QStringLiteral("before"));
        QCOMPARE(QGuiApplication::clipboard()->text(), armed ? QStringLiteral("THREE") : QStringLiteral("clip"));
        QCOMPARE(b.box(box)->isChecked(), !armed);
        // COP and SOUND are both on, so a live click copies the item and plays sound 1 once. An
        // ignored click is silent.
        QCOMPARE(b.t.player.played, armed ? QList<int>{1} : QList<int>{});
        // Page 0 is left out because SHOW is then the clicked list itself, not a possible target.
        if (!armed && page != 0)
            QCOMPARE(w->Listshow->Items(), show);
        QVERIFY(b.t.errors.isEmpty());
    }

    // An arrow key routes the new focus item and disarms the list, so the
    // next key routes nothing.
    void arrowKeyRoutesOnce() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->LB1->SetItems({"ONE", "TWO", "THREE"});
        w->Listshow->SetItems({"OLD"});
        b.clickTab(2);
        w->LB1->setFocus();
        w->LB1SHOW->setChecked(true);

        // The focus moves from index 0 to 1, so "TWO" is the item routed.
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QCOMPARE(w->LB1->ItemIndex(), 1);
        QCOMPARE(w->Listshow->Items(), QStringList({"TWO", "OLD"}));
        QCOMPARE(w->STAT->Caption(), QStringLiteral("TWO"));
        QVERIFY(!w->LB1SHOW->isChecked());
        QVERIFY(!w->ClickArmed(2));

        // The box is ticked again by hand. The second key still moves the focus to index 2, but
        // the list is disarmed, so "THREE" goes nowhere and the box stays ticked.
        w->LB1SHOW->setChecked(true);
        QTest::keyClick(w->LB1, Qt::Key_Down);
        QCOMPARE(w->LB1->ItemIndex(), 2);
        QCOMPARE(w->Listshow->Items(), QStringList({"TWO", "OLD"}));
        QCOMPARE(w->STAT->Caption(), QStringLiteral("TWO"));
        QVERIFY(w->LB1SHOW->isChecked());
    }

    // Only the focus item counts, selected or not.
    void focusItemIsRoutedNotTheSelection() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->Listinclude->SetItems({"A", "B", "C", "D"});
        b.clickTab(1);
        // No target box is ticked yet, so this click and the next run no route and the list stays
        // armed for the key press further down.
        b.clickItem(w->Listinclude, 0);
        b.clickItem(w->Listinclude, 2, Qt::ControlModifier);
        QCOMPARE(w->STAT->Caption(), QStringLiteral("C"));
        w->List2check->setChecked(true);
        w->Listinclude->setFocus();
        // Ctrl with an arrow key moves the focus without changing the selection: "D" gets the
        // focus unselected, and it is "D" that arrives in LIST_2.
        QTest::keyClick(w->Listinclude, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w->Listinclude->ItemIndex(), 3);
        QVERIFY(!w->Listinclude->Selected(3));
        QCOMPARE(w->STAT->Caption(), QStringLiteral("D"));
        QCOMPARE(w->LB2->Items(), QStringList({"D"}));
    }

    void emptyListDoesNothing() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        b.clickTab(1);
        // Copying and two routes are switched on, so that any handling of the click or key would
        // leave a trace in the values checked below.
        w->COP->setChecked(true);
        w->Showcheck->setChecked(true);
        w->inclog->setChecked(true);
        w->STAT->SetCaption(QStringLiteral("before"));
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        b.t.player.played.clear();

        // The point lies near the top left, where a first row would be if there were one.
        Click(w->Listinclude->viewport(), QPoint(20, 10));
        QTest::keyClick(w->Listinclude, Qt::Key_Down);

        QCOMPARE(w->STAT->Caption(), QStringLiteral("before"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        QVERIFY(w->Showcheck->isChecked() && w->inclog->isChecked());
        QVERIFY(b.t.player.played.isEmpty());
        // With no focus item the boxes stay ticked and the list stays armed, so the next real
        // click still works.
        QVERIFY(w->ClickArmed(1));
        QCOMPARE(w->Listshow->Count(), 0);
        QCOMPARE(w->MEMOLOG->GetTextLen(), 0);
        QVERIFY(b.t.errors.isEmpty());
    }

    // COPY and SOUND on a click that runs no route: the list stays armed.
    void copyAndSound_data() {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("sounds");
        QTest::newRow("COPY and SOUND") << true << true << "pay the Gas bill" << QList<int>{1};
        QTest::newRow("COPY, no SOUND") << true << false << "pay the Gas bill" << QList<int>{};
        // The sound goes with the copy: SOUND alone plays nothing.
        QTest::newRow("SOUND, no COPY") << false << true << "clip" << QList<int>{};
        QTest::newRow("neither") << false << false << "clip" << QList<int>{};
    }
    void copyAndSound() {
        QFETCH(bool, copy);
        QFETCH(bool, sound);
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, sounds);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->LB4->SetItems({"first", "pay the Gas bill"});
        b.clickTab(5);
        w->COP->setChecked(copy);
        w->SOUND->setChecked(sound);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        b.t.player.played.clear();

        b.clickItem(w->LB4, 1);

        QCOMPARE(w->STAT->Caption(), QStringLiteral("pay the Gas bill"));
        QCOMPARE(w->fix->Text(), QStringLiteral("PAY THE GAS BILL"));
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(b.t.player.played, sounds);
        // Disarming belongs to routing, not to clicking. With no target box ticked, the click on
        // row 0 that follows is handled as well.
        QVERIFY(w->ClickArmed(5));
        b.clickItem(w->LB4, 0);
        QCOMPARE(w->STAT->Caption(), QStringLiteral("first"));
    }

    void emptyItemWithCopy() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->Listinclude->SetItems({"FULL", ""});
        w->Listshow->SetItems({"OLD"});
        w->LB1->SetItems({"OLD"});
        b.clickTab(1);
        // Puts "FULL" into the bottom bar first, so that the empty item has something visible to
        // replace. No box is ticked, so the list stays armed.
        b.clickItem(w->Listinclude, 0);
        QCOMPARE(w->STAT->Caption(), QStringLiteral("FULL"));
        w->COP->setChecked(true);
        w->Showcheck->setChecked(true);
        w->List1check->setChecked(true);
        w->inclog->setChecked(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        b.t.player.played.clear();
        const QDate day = QDate::currentDate();

        b.clickItem(w->Listinclude, 1);

        QCOMPARE(w->STAT->Caption(), QString());
        QCOMPARE(w->fix->Text(), QString());
        QCOMPARE(w->hiding->Text(), QString());
        // An empty item does not overwrite the clipboard, although COPY is on and its sound is
        // still played. The routes treat it like any other item and add an empty entry.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        QCOMPARE(b.t.player.played, QList<int>{1});
        QCOMPARE(w->Listshow->Items(), QStringList({"", "OLD"}));
        QCOMPARE(w->LB1->Items(), QStringList({"OLD", ""}));
        QString why;
        QVERIFY2(IsLogLineOf(w->MEMOLOG->Line(0), QString(), day, &why), qPrintable(why));
        // With an empty item the line ends right after the two blanks that follow AM or PM.
        QVERIFY(w->MEMOLOG->Text().endsWith(QStringLiteral("M  \r\n")));
    }

    // The log line's pieces, and where it goes: after the last line break, or
    // after a line break of its own when the text ends without one.
    void logLine_data() {
        // After the click the whole text must be `head`, one log line and `tail`. An empty `month`
        // keeps the window's own month names.
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("logShown");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        QTest::newRow("empty log") << "" << false << ""
                                   << "Pay the Gas bill"
                                   << ""
                                   << "\r\n";
        QTest::newRow("empty log, shown before") << "" << true << ""
                                                 << "Pay the Gas bill"
                                                 << ""
                                                 << "\r\n";
        QTest::newRow("ends with a break") << "A\r\nB\r\n"
                                           << false << ""
                                           << "x"
                                           << "A\r\nB\r\n"
                                           << "\r\n";
        QTest::newRow("ends with a break, shown before") << "A\r\nB\r\n"
                                                         << true << ""
                                                         << "x"
                                                         << "A\r\nB\r\n"
                                                         << "\r\n";
        // Without a final break, one is added in front of the new line and none after it, so
        // `head` gains "\r\n" and `tail` is empty.
        QTest::newRow("typed line without a break") << "A\r\nB" << false << ""
                                                    << "x"
                                                    << "A\r\nB\r\n"
                                                    << "";
        QTest::newRow("typed line, shown before") << "A\r\nB" << true << ""
                                                  << "x"
                                                  << "A\r\nB\r\n"
                                                  << "";
        // Only the plain letters are put in capitals: "déc" becomes "DéC". The item "éa" is
        // written unchanged.
        QTest::newRow("accented month") << "" << false << QStringLiteral("déc") << "éa"
                                        << ""
                                        << "\r\n";
    }
    void logLine() {
        QFETCH(QString, log);
        QFETCH(bool, logShown);
        QFETCH(QString, month);
        QFETCH(QString, item);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->MEMOLOG->SetText(log);
        // Shows the log page once and leaves the caret at the very start, so a line written at the
        // caret and not at the end would fail the test.
        if (logShown) {
            b.clickTab(9);
            w->MEMOLOG->SetSelStart(0);
        }
        // Every month gets the same name, so the result does not depend on the month the test runs
        // in.
        if (!month.isEmpty())
            w->Dates.shortMonthNames.fill(month);
        w->Listshow->SetItems({item});
        b.clickTab(0);
        w->SHOWCBLOG->setChecked(true);
        const QDate day = QDate::currentDate();

        b.clickItem(w->Listshow, 0);

        const QString text = w->MEMOLOG->Text();
        QVERIFY2(text.startsWith(head) && text.endsWith(tail), qPrintable(text));
        // What remains between the two ends is the new line. For "A\r\nB" the head is 6 characters
        // long and the tail 0, so the line runs from index 6 to the end.
        const QString line = text.mid(head.size(), text.size() - head.size() - tail.size());
        QVERIFY2(!line.contains('\r') && !line.contains('\n'), qPrintable(line));
        if (month.isEmpty()) {
            QString why;
            QVERIFY2(IsLogLineOf(line, item, day, &why), qPrintable(why));
        } else {
            // IsLogLineOf cannot be used for this row, because its pattern wants three letters
            // from A to Z. Only the two ends of the line are compared.
            QVERIFY2(line.startsWith(QStringLiteral("DéC/")), qPrintable(line));
            QVERIFY2(line.endsWith(QStringLiteral("M  éa")), qPrintable(line));
        }
        // Positions count both characters of each "\r\n", so the caret at the end equals the size
        // of the whole text.
        QCOMPARE(w->MEMOLOG->SelStart(), int(text.size()));
        QCOMPARE(w->MEMOLOG->SelLength(), 0);
        QCOMPARE(w->MEMOLOG->GetTextLen(), int(text.size()));
        w->Pager->SetActivePageIndex(9);
        QCoreApplication::processEvents();
        QVERIFY(CaretInView(w->MEMOLOG));
    }

    void sameItemTwiceGivesTwoCopies() {
        Board b;
        QVERIFY(b.open());
        TMWform* w = b.w;
        w->Listinclude->SetItems({"MILK"});
        // The first click disarms the list and unticks both boxes, so each round has to visit
        // another tab, come back and tick them again.
        for (int round = 0; round < 2; ++round) {
            b.clickTab(0);
            b.clickTab(1);
            w->List1check->setChecked(true);
            w->Showcheck->setChecked(true);
            b.clickItem(w->Listinclude, 0);
        }
        // Nothing filters out an item the target already holds, and the source list keeps its
        // single copy.
        QCOMPARE(w->LB1->Items(), QStringList({"MILK", "MILK"}));
        QCOMPARE(w->Listshow->Items(), QStringList({"MILK", "MILK"}));
        QCOMPARE(w->Listinclude->Items(), QStringList({"MILK"}));
    }
};

CORKWISE_TEST_MAIN(TestRouting)
#include "tst_routing.moc"
