// Appending text files in the real window: the INCLUDE page's boxes choose
// the lists, Append File opens the open-file dialog (answered here in place
// of a person), the confirmed file's lines go to every ticked list, and the
// name is recorded in the recently appended files on the CONFIGURE page,
// whose click, Delete key and menu are tested too.
#include "WindowFixture.h"

#include "platform/dialogs/TOpenDialog.h"
#include "platform/standard/TCheckBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <optional>

#include <sys/stat.h>

namespace {

enum Page { INCLUDE = 1, CONFIGURE = 7 };

const char* const kBoxes[] = {"Showcheck",  "List1check", "List2check", "List3check", "List4check",
                              "List5check", "inccheck",   "inclog",     "UNCHECK"};
const char* const kLists[] = {"Listshow", "Listinclude", "LB1", "LB2", "LB3", "LB4", "LB5"};

// Stands in for the person at the open-file dialog: notes what each opening
// offers, then confirms the next name given, or cancels (no name left, or
// an empty optional).
struct OpenFilePerson {
    struct Offer {
        QString title, initialDir, fileName;
        int options;
    };
    QList<std::optional<QString>> answers;
    QList<Offer> offers;

    ScopedAnswerer<TOpenDialog> answerer{[this](TOpenDialog& d) {
        offers.append({d.Title(), d.InitialDir(), d.FileName(), d.Options()});
        if (answers.isEmpty())
            return false;
        const std::optional<QString> name = answers.takeFirst();
        if (!name)
            return false;
        d.SetFileName(*name);
        return true;
    }};
};

struct Board : BoardFixture {
    OpenFilePerson person;

    // The item lists (index = page) and the recently appended files as
    // given, uncovered, on `page`, the start's sounds forgotten.
    bool start(const QList<QStringList>& lists, const QStringList& recent = {}, int page = INCLUDE) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        writeFiles(lists);
        WriteBytes(folder.file("NINTH.KLD"), data::ListToBytes(recent));
        return openOn(page);
    }
    TCheckBox* box(const QString& name) const { return w->findChild<TCheckBox*>(name); }
    TListBox* list(const QString& name) const { return w->findChild<TListBox*>(name); }
    void clickBox(const QString& name) { Click(box(name), box(name)->rect().center()); }
    void clickButton(QWidget* button) { Click(button, button->rect().center()); }
    QStringList ticked() const {
        QStringList on;
        for (const char* n : kBoxes)
            if (box(QLatin1String(n))->isChecked())
                on << QLatin1String(n);
        return on;
    }
    QList<QStringList> allLists() const {
        QList<QStringList> all;
        for (const char* n : kLists)
            all << list(QLatin1String(n))->Items();
        return all;
    }
    // Ticks the boxes by clicks, clicks Append File and answers the dialog.
    void append(const QStringList& ticks, const std::optional<QString>& answer) {
        for (const QString& n : ticks)
            clickBox(n);
        person.answers << answer;
        QVERIFY(w->FOPEN->isEnabled());
        clickButton(w->FOPEN);
        QVERIFY(person.answers.isEmpty());
    }
    void chooseMenuEntry(TListBox* l, const QString& caption) {
        Click(l->viewport(), QPoint(10, 5), {}, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu, w->POPFILES);
        for (QAction* a : menu->actions())
            if (a->text() == caption) {
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        menu->close();
        QFAIL(qPrintable("no entry " + caption));
    }
};

// An entry recorded just now for `path`, in the en_US forms: the path, a
// blank, the short date (not in capitals), a blank, the long time.
bool IsEntryOf(const QString& entry, const QString& path) {
    static const QRegularExpression suffix(
        QStringLiteral("^ [A-Z][a-z]{2}/\\d\\d/\\d{4} \\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    if (!entry.startsWith(path))
        return false;
    const QString rest = entry.mid(path.size());
    const QString today = QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("MMM/dd/yyyy"));
    const QString yesterday =
        QLocale(QLocale::English).toString(QDate::currentDate().addDays(-1), QStringLiteral("MMM/dd/yyyy"));
    return suffix.match(rest).hasMatch() && (rest.mid(1, 11) == today || rest.mid(1, 11) == yesterday);
}

const QStringList kOld = {"OLD"};
QList<QStringList> OldLists() { return QList<QStringList>(7, kOld); }

} // namespace

class TestAppendFiles : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A confirmed file: its lines, a to z in capitals, at the end of every
    // ticked list (at the sorted place in a sorted one); the sound once;
    // the boxes unticked, Append File still enabled; the name recorded at
    // the top of the recently appended files as their focus item.
    void append_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<bool>("sortLB3");
        QTest::addColumn<QList<QStringList>>("after");
        auto with = [](QList<int> pages, const QStringList& lines) {
            QList<QStringList> lists = OldLists();
            for (int p : pages)
                lists[p] += lines;
            return lists;
        };
        QTest::newRow("LIST_2 and INCLUDE") << QByteArray("ab\r\nCd\r\n\r\n") << QStringList{"List2check", "inccheck"}
                                            << false << with({3, 1}, {"AB", "CD", ""});
        QTest::newRow("SHOW: at its end")
            << QByteArray("ab\r\nCd") << QStringList{"Showcheck"} << false << with({0}, {"AB", "CD"});
        QTest::newRow("every list") << QByteArray("x")
                                    << QStringList{"Showcheck",  "List1check", "List2check", "List3check",
                                                   "List4check", "List5check", "inccheck"}
                                    << false << with({0, 1, 2, 3, 4, 5, 6}, {"X"});
        QList<QStringList> sorted = OldLists();
        sorted[4] = QStringList{"apple", "BANANA", "mango", "OLD", "ZEBRA"};
        QTest::newRow("a sorted LIST_3") << QByteArray("zebra\nBanana\n") << QStringList{"List3check"} << true
                                         << sorted;
        QTest::newRow("lone CR and lone LF") << QByteArray("one\rtwo\nthree") << QStringList{"List1check"} << false
                                             << with({2}, {"ONE", "TWO", "THREE"});
        QTest::newRow("a NUL inside") << QByteArray("one\r\ntw\0o\r\nthree", 16) << QStringList{"List1check"} << false
                                      << with({2}, {"ONE", "TW"});
        QTest::newRow("accented letters and sharp s kept")
            << QByteArray("caf\xe9 stra\xdf"
                          "e\r\n")
            << QStringList{"List5check"} << false << with({6}, {QString::fromUtf8("CAFé STRAßE")});
        QTest::newRow("a line of 5000 characters whole") << QByteArray(5000, 'q') + "\r\nz" << QStringList{"List1check"}
                                                         << false << with({2}, {QString(5000, u'Q'), "Z"});
        QTest::newRow("an empty file") << QByteArray() << QStringList{"List1check", "inccheck"} << false << OldLists();
        QTest::newRow("no box ticked") << QByteArray("ab") << QStringList{"List4check", "List4check"} << false
                                       << OldLists();
        QTest::newRow("LOG is no target")
            << QByteArray("ab") << QStringList{"inclog", "inccheck"} << false << with({1}, {"AB"});
    }
    void append() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, ticks);
        QFETCH(bool, sortLB3);
        QFETCH(QList<QStringList>, after);
        Board b;
        QList<QStringList> lists = OldLists();
        if (sortLB3)
            lists[4] = QStringList{"mango", "OLD", "apple"};
        const QStringList recent = {"/old/one.txt Jan/05/2024 3:07:09 PM", "/old/two.txt Jan/04/2024 9:00:00 AM"};
        QVERIFY(b.start(lists, recent));
        TMWform* w = b.w;
        if (sortLB3)
            w->pop5lb3->findChild<QAction*>("SortItems5")->trigger();
        w->LISTFILES->SetSelected(1, true);
        const QString file = b.folder.file("my list.txt");
        WriteBytes(file, bytes);

        b.append(ticks, file);

        QCOMPARE(b.allLists(), after);
        QCOMPARE(b.t.player.played, QList<int>({0, 1})); // the camera, then the confirmation once
        QCOMPARE(b.ticked(), ticks.contains("inclog") ? QStringList{"inclog"} : QStringList{});
        QVERIFY(w->FOPEN->isEnabled());
        QCOMPARE(w->LISTFILES->Count(), 3);
        QVERIFY2(IsEntryOf(w->LISTFILES->Item(0), file), qPrintable(w->LISTFILES->Item(0)));
        QCOMPARE(w->LISTFILES->Items().mid(1), recent);
        QCOMPARE(w->LISTFILES->ItemIndex(), 0);
        QCOMPARE(SelectedRows(w->LISTFILES), QList<int>{2});
        QCOMPARE(b.person.offers.size(), 1);
        QCOMPARE(b.person.offers[0].title, QStringLiteral("Open Text Type Files"));
        QCOMPARE(b.person.offers[0].initialDir, platform::ProgramFolder());
        QCOMPARE(b.person.offers[0].fileName, QString());
        QCOMPARE(b.person.offers[0].options, ofHideReadOnly | ofEnableSizing);
        QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));
    }

    // A name that is no regular file: no list changes and no confirmation
    // sound, but the boxes are unticked and the name is recorded.
    void noFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("names no file") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a device") << "device";
    }
    void noFile() {
        QFETCH(QString, kind);
        Board b;
        QVERIFY(b.start(OldLists()));
        QString name = b.folder.file("x");
        if (kind == "folder")
            QVERIFY(QDir(b.folder.path()).mkdir("x"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else if (kind == "device")
            name = QStringLiteral("/dev/zero");

        b.append({"List1check", "inccheck"}, name);

        QCOMPARE(b.allLists(), OldLists());
        QCOMPARE(b.t.player.played, QList<int>{0});
        QCOMPARE(b.ticked(), QStringList{});
        QVERIFY(b.w->FOPEN->isEnabled());
        QCOMPARE(b.w->LISTFILES->Count(), 1);
        QVERIFY2(IsEntryOf(b.w->LISTFILES->Item(0), name), qPrintable(b.w->LISTFILES->Item(0)));
        QVERIFY(b.t.errors.isEmpty());
    }

    // A file that cannot be read when a target's turn comes: the error is
    // shown and ends the append there. Targets filled before keep their
    // lines; no further target, no sound, no entry; the dialog closes and
    // the boxes are unticked all the same.
    void unreadableFile_data() {
        QTest::addColumn<QString>("becomes");
        QTest::newRow("replaced by a folder") << "folder";
        QTest::newRow("replaced by a FIFO") << "fifo";
    }
    void unreadableFile() {
        QFETCH(QString, becomes);
        Board b;
        QVERIFY(b.start(OldLists(), {"/old/one.txt Jan/05/2024 3:07:09 PM"}));
        TMWform* w = b.w;
        const QString file = b.folder.file("list.txt");
        WriteBytes(file, "ab\r\ncd\r\n");
        // Once LIST_1 has its lines, the name stops being a readable file.
        bool swapped = false;
        QObject::connect(w->LB1->model(), &QAbstractItemModel::rowsInserted, w, [&] {
            if (swapped)
                return;
            swapped = true;
            QVERIFY(QFile::remove(file));
            if (becomes == "folder")
                QVERIFY(QDir(b.folder.path()).mkdir("list.txt"));
            else
                QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        });

        b.append({"List1check", "List2check", "inccheck", "Showcheck"}, file);

        QList<QStringList> expected = OldLists();
        expected[2] += QStringList{"AB", "CD"};
        QCOMPARE(b.allLists(), expected);
        QCOMPARE(b.t.errors, QStringList{"Cannot open file " + file + "."});
        QCOMPARE(b.t.player.played, QList<int>{0});
        QCOMPARE(b.ticked(), QStringList{});
        QVERIFY(w->FOPEN->isEnabled());
        QCOMPARE(w->LISTFILES->Items(), QStringList{"/old/one.txt Jan/05/2024 3:07:09 PM"});
    }

    // Cancel: no entry, no list changes, the targets unticked (LOG stays).
    void cancel() {
        Board b;
        QVERIFY(b.start(OldLists()));
        b.append({"List1check", "inccheck", "inclog"}, std::nullopt);
        QCOMPARE(b.allLists(), OldLists());
        QCOMPARE(b.ticked(), QStringList{"inclog"});
        QVERIFY(b.w->FOPEN->isEnabled());
        QCOMPARE(b.w->LISTFILES->Count(), 0);
        QCOMPARE(b.t.player.played, QList<int>{0});
        QVERIFY(b.t.errors.isEmpty());
    }

    // The same file twice: two entries, and the dialog offers the name
    // confirmed last when it opens again, also after a cancel.
    void sameFileTwice() {
        Board b;
        QVERIFY(b.start(OldLists()));
        const QString file = b.folder.file("a.txt");
        WriteBytes(file, "x\r\n");
        b.append({"List1check"}, file);
        b.append({"List1check"}, std::nullopt);
        b.append({"List1check"}, file);
        QCOMPARE(b.w->LB1->Items(), QStringList({"OLD", "X", "X"}));
        QCOMPARE(b.w->LISTFILES->Count(), 2);
        QVERIFY(IsEntryOf(b.w->LISTFILES->Item(0), file));
        QVERIFY(IsEntryOf(b.w->LISTFILES->Item(1), file));
        QCOMPARE(b.person.offers.size(), 3);
        QCOMPARE(b.person.offers[1].fileName, file);
        QCOMPARE(b.person.offers[2].fileName, file);
    }

    // The INCLUDE page's boxes from a given state: every change runs its
    // box's handler at once, inside the code that made it, so handlers
    // nest. `runs` lists the handlers in the order they ended, inner ones
    // before the one whose change started them.
    void boxCascade_data() {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<bool>("appendEnabled");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("appendAfter");
        QTest::newRow("UNCHECK ALL with LIST_3 ticked")
            << QStringList{"List3check"} << true << "UNCHECK" << QStringList{"UNCHECK", "List3check", "UNCHECK"}
            << QStringList{} << false;
        QTest::newRow("UNCHECK ALL with SHOW, LIST_2 and LIST_5 ticked")
            << QStringList{"Showcheck", "List2check", "List5check"} << true << "UNCHECK"
            << QStringList{"List2check", "List5check", "UNCHECK", "Showcheck", "UNCHECK"} << QStringList{} << false;
        QTest::newRow("UNCHECK ALL with INCLUDE and LOG ticked: stays ticked")
            << QStringList{"inccheck", "inclog"} << true << "UNCHECK" << QStringList{"inccheck", "inclog", "UNCHECK"}
            << QStringList{"UNCHECK"} << false;
        QTest::newRow("LIST_1 under UNCHECK ALL is undone")
            << QStringList{"UNCHECK"} << false << "List1check" << QStringList{"List1check", "UNCHECK", "List1check"}
            << QStringList{} << false;
        QTest::newRow("LIST_1 with UNCHECK ALL clear stays")
            << QStringList{} << false << "List1check" << QStringList{"List1check"} << QStringList{"List1check"} << true;
        QTest::newRow("INCLUDE under UNCHECK ALL stays")
            << QStringList{"UNCHECK"} << false << "inccheck" << QStringList{"inccheck"}
            << QStringList{"inccheck", "UNCHECK"} << true;
        QTest::newRow("UNCHECK ALL unticked by hand")
            << QStringList{"inccheck", "inclog", "UNCHECK"} << true << "UNCHECK"
            << QStringList{"inccheck", "inclog", "UNCHECK"} << QStringList{} << false;
        QTest::newRow("LIST_4 unticked leaves Append File enabled")
            << QStringList{"List4check"} << true << "List4check" << QStringList{"List4check"} << QStringList{} << true;
        QTest::newRow("LOG alone enables nothing")
            << QStringList{} << false << "inclog" << QStringList{"inclog"} << QStringList{"inclog"} << false;
    }
    void boxCascade() {
        QFETCH(QStringList, start);
        QFETCH(bool, appendEnabled);
        QFETCH(QString, click);
        QFETCH(QStringList, runs);
        QFETCH(QStringList, ticked);
        QFETCH(bool, appendAfter);
        Board b;
        QVERIFY(b.start({}));
        TMWform* w = b.w;
        for (const QString& n : start) {
            const QSignalBlocker quiet(b.box(n));
            b.box(n)->setChecked(true);
        }
        w->FOPEN->setEnabled(appendEnabled);
        QStringList ran;
        for (const char* n : kBoxes)
            QObject::connect(b.box(QLatin1String(n)), &TCheckBox::OnClick, w, [&ran, n] { ran << QLatin1String(n); });

        b.clickBox(click);

        QCOMPARE(ran, runs);
        QCOMPARE(b.ticked(), ticked);
        QCOMPARE(w->FOPEN->isEnabled(), appendAfter);
    }

    // A click on a recently appended file: the whole entry in the status
    // label, and with COPY ticked its path on the clipboard and the sound.
    void recentFileClick_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("sounds");
        const QString twelve = QStringLiteral("/home/ann/my notes.txt Mar/07/2024 3:07:09 PM");
        QTest::newRow("12-hour time, COPY") << twelve << true << "/home/ann/my notes.txt"
                                            << "/home/ann/my notes.txt" << QList<int>{1};
        QTest::newRow("12-hour time, no COPY") << twelve << false << "/home/ann/my notes.txt"
                                               << "clip" << QList<int>{};
        QTest::newRow("written under a 24-hour locale, COPY")
            << "/srv/shop.txt Jan/05/2024 15:07:09" << true << "/srv/shop.txt"
            << "/srv/shop.txt" << QList<int>{1};
        QTest::newRow("21 characters or fewer, COPY") << "C:\\LISTS\\SHOP.TXT" << true << ""
                                                      << "clip" << QList<int>{1};
    }
    void recentFileClick() {
        QFETCH(QString, entry);
        QFETCH(bool, copy);
        QFETCH(QString, hidden);
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, sounds);
        Board b;
        QVERIFY(b.start({}, {"/first.txt Jan/05/2024 3:07:09 PM", entry}, CONFIGURE));
        TMWform* w = b.w;
        w->COP->setChecked(copy);
        w->fix->SetText(QStringLiteral("EDITOR"));
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

        Click(w->LISTFILES->viewport(), BoardFixture::rowCenter(w->LISTFILES, 1));

        QCOMPARE(w->STAT->Caption(), entry);
        QCOMPARE(w->hiding->Text(), hidden);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(b.t.player.played, sounds);
        QCOMPARE(w->fix->Text(), QStringLiteral("EDITOR"));

        // The keyboard moves the focus item: the same for the entry above.
        QTest::keyClick(w->windowHandle(), Qt::Key_Up);
        QCOMPARE(w->STAT->Caption(), QStringLiteral("/first.txt Jan/05/2024 3:07:09 PM"));
        QCOMPARE(w->hiding->Text(), QStringLiteral("/first.txt"));
    }

    // Three entries, the first and third selected, the second the focus
    // item: the Delete key takes the focus item only, the menu the
    // selected ones. No sound, no question.
    void recentFilesDelete_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Delete key") << "Delete" << QStringList{"E1", "E3"};
        QTest::newRow("Shift+Delete") << "Shift+Delete" << QStringList{"E1", "E3"};
        QTest::newRow("Ctrl+Alt+Delete") << "Ctrl+Alt+Delete" << QStringList{"E1", "E3"};
        QTest::newRow("another key") << "Backspace" << QStringList{"E1", "E2", "E3"};
        QTest::newRow("Delete Selected Item(s)") << "menu" << QStringList{"E2"};
    }
    void recentFilesDelete() {
        QFETCH(QString, how);
        QFETCH(QStringList, left);
        Board b;
        QVERIFY(b.start({}, {"E1", "E2", "E3"}, CONFIGURE));
        TListBox* files = b.w->LISTFILES;
        files->SetSelected(0, true);
        files->SetSelected(2, true);
        files->SetItemIndex(1);
        files->setFocus();
        if (how == "menu") {
            b.chooseMenuEntry(files, QStringLiteral("Delete Selected Item(s)"));
        } else {
            const QKeySequence key(how);
            QTest::keyClick(b.w->windowHandle(), Qt::Key(key[0].key()), key[0].keyboardModifiers());
        }
        QCOMPARE(files->Items(), left);
        QVERIFY(b.t.player.played.isEmpty());
        QVERIFY(b.t.questions.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    void deleteKeyOnEmptyList() {
        Board b;
        QVERIFY(b.start({}, {}, CONFIGURE));
        b.w->LISTFILES->setFocus();
        QTest::keyClick(b.w->windowHandle(), Qt::Key_Delete);
        QCOMPARE(b.w->LISTFILES->Count(), 0);
        QVERIFY(b.t.errors.isEmpty());
    }

    // "Delete All Items" asks; only Yes empties the list, and then an empty
    // file is written at shut-down.
    void recentFilesDeleteAll_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Yes") << int(platform::mrYes) << QByteArray();
        QTest::newRow("Cancel") << int(platform::mrCancel) << QByteArray("E1\r\nE2\r\n");
    }
    void recentFilesDeleteAll() {
        QFETCH(int, answer);
        QFETCH(QByteArray, file);
        Board b;
        QVERIFY(b.start({}, {"E1", "E2"}, CONFIGURE));
        b.t.answer = platform::ModalResult(answer);
        b.chooseMenuEntry(b.w->LISTFILES, QStringLiteral("Delete All Items"));
        QCOMPARE(b.t.questions, QStringList{"DELETE ALL ITEMS-ARE YOU SURE ?"});
        QVERIFY(b.t.player.played.isEmpty());
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("NINTH.KLD")), file);
    }

    // The lists and the recently appended files reach their files after an
    // append, byte for byte.
    void filesAfterAppending() {
        Board b;
        QVERIFY(b.start({{"SHOW ITEM"}, {"INC"}, {}, {"two"}}, {"/old.txt Jan/05/2024 3:07:09 PM"}));
        const QString file = b.folder.file("in.txt");
        WriteBytes(file, "caf\xe9\r\n\r\nLast \x80");
        b.append({"List2check", "inccheck", "Showcheck"}, file);
        const QString entry = b.w->LISTFILES->Item(0);
        QVERIFY(IsEntryOf(entry, file));
        b.t.destroy();
        QCOMPARE(ReadBytes(b.folder.file("FIRST.KLD")), QByteArray("SHOW ITEM\r\nCAF\xe9\r\n\r\nLAST \x80\r\n"));
        QCOMPARE(ReadBytes(b.folder.file("SECOND.KLD")), QByteArray("INC\r\nCAF\xe9\r\n\r\nLAST \x80\r\n"));
        QCOMPARE(ReadBytes(b.folder.file("FOURTH.KLD")), QByteArray("two\r\nCAF\xe9\r\n\r\nLAST \x80\r\n"));
        QCOMPARE(ReadBytes(b.folder.file("THIRD.KLD")), QByteArray());
        QCOMPARE(ReadBytes(b.folder.file("NINTH.KLD")), entry.toLatin1() + "\r\n/old.txt Jan/05/2024 3:07:09 PM\r\n");
    }
};

CORKWISE_TEST_MAIN(TestAppendFiles)
#include "tst_appendfiles.moc"
