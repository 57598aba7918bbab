// The cover and the password, end to end through the real window: which
// texts lift the cover, what Cover resets, the fly-in of the diamonds, the
// Caps Lock hints, and that nothing under the cover takes any input while it
// is up, whatever the mouse and the keyboard try.
#include "WindowFixture.h"

#include "platform/Accelerators.h"
#include "platform/Hints.h"
#include "platform/Keyboard.h"
#include "window/data/DataFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString BoardPassword = QStringLiteral("Pw");
const QByteArray ListBytes = "PAY THE GAS BILL\r\nKEYS IN THE DRAWER\r\nFUSE WIRE\r\n";

enum Page { SHOW = 0, INCLUDE = 1, LIST_3 = 4, CONFIGURE = 7, SEARCH = 8, LOG = 9, HELP = 10 };

// Records which of the watched controls' events run: the board's own
// control events (OnClick, OnChange, ...) and the Qt signals that user input
// raises.
class SignalLog : public QObject {
    Q_OBJECT
public:
    QStringList seen;

    void Watch(QObject* o) {
        static const QSet<QByteArray> qtSignals = {
            "clicked",       "pressed",        "released",          "toggled",       "activated",
            "doubleClicked", "itemClicked",    "itemSelectionChanged", "currentRowChanged",
            "currentIndexChanged", "textEdited", "textChanged",     "valueChanged",  "selectionChanged",
            "currentChanged", "tabBarClicked", "customContextMenuRequested", "returnPressed"};
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("Hit()"));
        const QMetaObject* mo = o->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray name = m.name();
            if ((name.startsWith("On") && name != "OnDrawTab") || qtSignals.contains(name))
                QObject::connect(o, m, this, hit);
        }
    }

public slots:
    void Hit() {
        QObject* s = sender();
        seen << s->objectName() + QLatin1Char('.') + QString::fromLatin1(s->metaObject()->method(senderSignalIndex()).name());
    }
};

// Records every input event that reaches a watched widget.
class InputLog : public QObject {
public:
    QStringList seen;

    void Watch(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::Drop:
            seen << o->objectName() + QLatin1Char(':') +
                        QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type()));
            break;
        default:
            break;
        }
        return false;
    }
};

// The pages, every widget on them included.
QList<QWidget*> Pages(TMWform* w) {
    QList<QWidget*> all{w->Pager};
    all += w->Pager->findChildren<QWidget*>();
    return all;
}

// The pages and the (disabled) bottom bar.
QList<QWidget*> UnderTheCover(TMWform* w) {
    QList<QWidget*> all = Pages(w);
    all << w->MWpanel;
    all += w->MWpanel->findChildren<QWidget*>();
    return all;
}

bool IsUnderTheCover(TMWform* w, const QWidget* x) {
    return x && (x == w->Pager || x == w->MWpanel || w->Pager->isAncestorOf(x) || w->MWpanel->isAncestorOf(x));
}

// Everything a user could change on the pages and the bottom bar, and what
// the board hands to the outside (clipboard, files, sounds, messages).
QString Snapshot(TMWform* w, const WindowUnderTest& t, const QString& folder) {
    QStringList s;
    for (QWidget* x : UnderTheCover(w)) {
        const QString n = x->objectName() + QLatin1Char(' ');
        s << n + QStringLiteral("shown %1 enabled %2").arg(x->isVisibleTo(w)).arg(x->isEnabled());
        if (auto* b = qobject_cast<QAbstractButton*>(x))
            s << n + QStringLiteral("checked %1").arg(b->isChecked());
        if (auto* e = qobject_cast<QLineEdit*>(x))
            s << n + QStringLiteral("text %1 at %2").arg(e->text()).arg(e->cursorPosition());
        if (auto* m = qobject_cast<QPlainTextEdit*>(x))
            s << n + QStringLiteral("text %1 at %2").arg(m->toPlainText()).arg(m->textCursor().position());
        if (auto* l = qobject_cast<QListWidget*>(x)) {
            QStringList items;
            for (int i = 0; i < l->count(); ++i)
                items << l->item(i)->text() + (l->item(i)->isSelected() ? QStringLiteral("*") : QString());
            s << n + QStringLiteral("items %1 current %2").arg(items.join(QLatin1Char('|'))).arg(l->currentRow());
        }
        if (auto* c = qobject_cast<QComboBox*>(x))
            s << n + QStringLiteral("text %1 count %2").arg(c->currentText()).arg(c->count());
        if (auto* sp = qobject_cast<QSpinBox*>(x))
            s << n + QStringLiteral("value %1").arg(sp->value());
        if (auto* tw = qobject_cast<QTabWidget*>(x))
            s << n + QStringLiteral("page %1").arg(tw->currentIndex());
        if (auto* cal = qobject_cast<QCalendarWidget*>(x))
            s << n + QStringLiteral("date %1").arg(cal->selectedDate().toString());
        if (auto* lab = qobject_cast<QLabel*>(x))
            s << n + QStringLiteral("caption %1").arg(lab->text());
    }
    s << QStringLiteral("top bar %1 %2").arg(w->CAPSHOW->Caption(), w->PIMP->Caption());
    s << QStringLiteral("clipboard %1").arg(QGuiApplication::clipboard()->text());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : files)
        s << QStringLiteral("file %1 %2").arg(f.fileName()).arg(f.size());
    s << QStringLiteral("sounds %1 errors %2 questions %3")
             .arg(t.player.played.size())
             .arg(t.errors.join(QLatin1Char('|')), t.questions.join(QLatin1Char('|')));
    return s.join(QLatin1Char('\n'));
}

QString Name(const QObject* o) { return o ? o->objectName() : QStringLiteral("(none)"); }

Qt::Key KeyOf(QChar c) { return Qt::Key(QKeySequence(QString(c.toUpper()))[0].key()); }

// A captioned control on a page with its accelerator.
struct PageAccelerator {
    QString name;
    QChar key;
    int page;
    bool enabled;
};

// The window under test, started from a full set of data files with a
// password, each list holding three items.
class Board {
public:
    explicit Board(const QString& password = BoardPassword) {
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("Tenth.kld"), data::PasswordToBytes(data::PasswordFile{password, {}}));
        for (const char* name : {"FIRST.KLD", "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                                 "SEVENTH.KLD", "NINTH.KLD"})
            WriteBytes(folder.file(name), ListBytes);
        WriteBytes(folder.file("EIGHTH.KLD"), "JAN/05/2024  3:07:09 PM  FUSE WIRE\r\n");
        WriteBytes(folder.file("VIPS.TXT"), "<DONE>\r\n<URGENT>\r\n");
    }

    // Created, shown and activated, as at a real start.
    bool Start() {
        w = t.start();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) && t.errors.isEmpty();
    }
    // Created only: nothing has been dispatched yet, so no timer has ticked.
    void Create() { w = t.create(); }

    QWindow* Win() const { return w->windowHandle(); }
    QPoint At(const QWidget* x, QPoint p) const { return x->mapTo(w, p); }
    QPoint Centre(const QWidget* x) const { return At(x, x->rect().center()); }
    QPoint TabCentre(int page) const { return At(w->Pager->tabBar(), w->Pager->tabBar()->tabRect(page).center()); }
    QPoint ItemCentre(TListBox* list, int row) const {
        return At(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    void Click(QPoint p) { QTest::mouseClick(Win(), Qt::LeftButton, {}, p); }
    void DoubleClick(QPoint p) { QTest::mouseDClick(Win(), Qt::LeftButton, {}, p); }
    // The mouse comes to p from elsewhere, so that the move is seen.
    void MoveTo(QPoint p) {
        QTest::mouseMove(Win(), p + QPoint(0, 40));
        QTest::mouseMove(Win(), p);
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Win(), Qt::Key(key), mods); }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // The user types the password into the field and clicks Enter.
    void Enter(const QString& password = BoardPassword) {
        w->prompt->setFocus();
        w->prompt->selectAll();
        QTest::keyClick(w->prompt, Qt::Key_Delete);
        Type(password);
        Click(Centre(w->permit));
    }
    // Cover with the accelerator of the Cover button, from whatever page.
    void CoverByKey() { Key(Qt::Key_C, Qt::AltModifier); }
    QString Snap() const { return Snapshot(w, t, folder.path()); }

    // Fires a timer's tick until it stops; the number of ticks.
    static int TicksUntilStopped(QTimer* timer) {
        int ticks = 0;
        while (timer->isActive() && ticks < 1000) {
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            ++ticks;
        }
        return ticks;
    }
    static void Tick(QTimer* timer, int times) {
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    ScopedWorkFolder folder;
    WindowUnderTest t;
    TMWform* w = nullptr;
};

QList<PageAccelerator> PageAccelerators() {
    ScopedWorkFolder folder;
    WriteValidDataSet(folder.path());
    WindowUnderTest t;
    TMWform* w = t.create();
    QList<PageAccelerator> found;
    for (QWidget* c : w->Pager->findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<TColorButton*>(c))
            caption = b->Caption();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            caption = b->text();
        const QChar key = HotKey(caption);
        if (key.isNull())
            continue;
        int page = -1;
        for (int i = 0; i < w->Pager->PageCount(); ++i)
            if (w->Pager->Page(i)->isAncestorOf(c))
                page = i;
        found << PageAccelerator{c->objectName(), key, page, c->isEnabled()};
    }
    return found;
}

// The Caps Lock key as the keyboard sends it to the window.
void CapsLock(QWindow* win, const QString& actions) {
    for (QChar a : actions) {
        if (a == u'P')
            QTest::keyPress(win, Qt::Key_CapsLock);
        else if (a == u'R')
            QTest::keyRelease(win, Qt::Key_CapsLock);
        else
            QTest::keyClick(win, Qt::Key(QKeySequence(QString(a.toUpper()))[0].key()));
    }
}

} // namespace

class TestCover : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Leave the lock off and the key up for the next test.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &release);
        if (platform::CapsLockOn()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
            QCoreApplication::sendEvent(qApp, &press);
            QCoreApplication::sendEvent(qApp, &release);
        }
        QVERIFY(!platform::CapsLockOn());
    }

    // ---- Enter

    void enterComparesExactly_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("uncovers");
        QTest::newRow("with its capitals") << "Fuse7Wire" << "Fuse7Wire" << true;
        QTest::newRow("all in lower case") << "Fuse7Wire" << "fuse7wire" << false;
        QTest::newRow("all in capitals") << "fusewire" << "FUSEWIRE" << false;
        QTest::newRow("one character short") << "Fuse7Wire" << "Fuse7Wir" << false;
        QTest::newRow("one character more") << "Fuse7Wire" << "Fuse7Wire1" << false;
        QTest::newRow("a trailing blank") << "Fuse" << "Fuse " << false;
        QTest::newRow("empty field") << "Fuse" << "" << false;
        QTest::newRow("no password, empty field") << "" << "" << true;
        QTest::newRow("no password, a blank") << "" << " " << false;
        QTest::newRow("no password, a word") << "" << "Fuse" << false;
    }
    void enterComparesExactly() {
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(bool, uncovers);
        Board b(password);
        QVERIFY(b.Start());
        TMWform* w = b.w;
        QCOMPARE(b.Focus(), w->prompt);
        b.Type(typed);
        QCOMPARE(w->prompt->Text(), typed);
        b.t.player.played.clear();
        const QString before = b.Snap();

        b.Click(b.Centre(w->permit));

        QCOMPARE(w->Covered(), !uncovers);
        QCOMPARE(w->secure->isVisible(), !uncovers);
        for (QWidget* x : {static_cast<QWidget*>(w->fix), static_cast<QWidget*>(w->STAT),
                           static_cast<QWidget*>(w->MWpanel), static_cast<QWidget*>(w->Pager)})
            QVERIFY2(x->isEnabled() == uncovers, qPrintable(x->objectName()));
        QCOMPARE(w->Timer3->isActive(), !uncovers);
        // The field keeps its text either way; a wrong text does nothing at
        // all: no message, no sound, nothing else changes.
        QCOMPARE(w->prompt->Text(), typed);
        QVERIFY(b.t.errors.isEmpty());
        QVERIFY(b.t.questions.isEmpty());
        QVERIFY(b.t.player.played.isEmpty());
        if (!uncovers) {
            QCOMPARE(b.Snap(), before);
            QCOMPARE(b.Focus(), w->prompt);
        }
    }

    // The password, the password field and the hint show a "*" for every
    // character, whatever it is.
    void secretFieldsShowStars_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("password field") << "prompt";
        QTest::newRow("password") << "passhold";
        QTest::newRow("password hint") << "HINTING";
    }
    void secretFieldsShowStars() {
        QFETCH(QString, field);
        Board b;
        QVERIFY(b.Start());
        auto* edit = b.w->findChild<TEdit*>(field);
        QVERIFY(edit);
        edit->SetText(QStringLiteral("Ab 1\u00e9"));
        QCOMPARE(edit->displayText(), QStringLiteral("*****"));
    }

    // Return in the password field is no Enter; the accelerator and the
    // button's own keys are.
    void keysThatPressEnter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("uncovers");
        QTest::newRow("Return in the field") << "prompt" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::newRow("keypad Enter in the field")
            << "prompt" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("Alt+E in the field") << "prompt" << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier)
                                            << true;
        QTest::newRow("Return on Enter") << "permit" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Space on Enter") << "permit" << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    }
    void keysThatPressEnter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, uncovers);
        // No password: every Enter would uncover.
        Board b{QString()};
        QVERIFY(b.Start());
        if (focus == QLatin1String("permit"))
            b.Key(Qt::Key_Tab);
        QCOMPARE(Name(b.Focus()), focus);

        b.Key(key, mods);

        QCOMPARE(b.w->Covered(), !uncovers);
        QVERIFY(b.t.errors.isEmpty());
    }

    // Alt with a letter that no control under the cover may answer leaves
    // the password field as it was.
    void altLetterIsNotTyped_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+P, the LOG page's Print") << int(Qt::Key_P);
        QTest::newRow("Alt+Q, nobody's") << int(Qt::Key_Q);
    }
    void altLetterIsNotTyped() {
        QFETCH(int, key);
        Board b;
        QVERIFY(b.Start());
        b.Type(QStringLiteral("Fu"));
        b.Key(key, Qt::AltModifier);
        QVERIFY(b.w->Covered());
        QCOMPARE(b.w->prompt->Text(), QStringLiteral("Fu"));
    }

    // ---- Caps Lock

    void capsLockHints_data() {
        QTest::addColumn<QString>("keys");  // P press, R release of Caps Lock; letters typed
        QTest::addColumn<bool>("on");
        QTest::newRow("never pressed") << "" << false;
        QTest::newRow("pressed and released") << "PR" << true;
        QTest::newRow("on, letters typed since") << "PRab" << true;
        QTest::newRow("held down, was off") << "P" << false;
        QTest::newRow("held down, was on") << "PRP" << false;
        QTest::newRow("pressed twice") << "PRPR" << false;
        QTest::newRow("pressed three times") << "PRPRPR" << true;
    }
    void capsLockHints() {
        QFETCH(QString, keys);
        QFETCH(bool, on);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        // No hint over the field, the design hint over the password, until
        // the mouse first moves over them.
        QCOMPARE(Hint(w->prompt), QString());
        QCOMPARE(Hint(w->passhold), QStringLiteral("Set Password Here"));

        CapsLock(b.Win(), keys);
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(Hint(w->prompt), on ? QStringLiteral(" Caps Lock is On") : QStringLiteral(" Caps Lock is Off"));

        // The same state over the password on the CONFIGURE page.
        w->prompt->SetText(BoardPassword);
        w->permit->Click();
        b.Click(b.TabCentre(CONFIGURE));
        QCOMPARE(w->Pager->ActivePageIndex(), int(CONFIGURE));
        QCOMPARE(Hint(w->passhold), QStringLiteral("Set Password Here"));
        b.MoveTo(b.Centre(w->passhold));
        QCOMPARE(Hint(w->passhold), on ? QStringLiteral("Set Password here  Caps Lock is On")
                                       : QStringLiteral("Set Password here  Caps Lock is Off"));
    }

    // The hint is the one the last move set: a change of the lock shows at
    // the next move, not before.
    void capsLockHintFollowsTheLastMove() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        CapsLock(b.Win(), QStringLiteral("PR"));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is On"));
        CapsLock(b.Win(), QStringLiteral("P"));
        b.MoveTo(b.Centre(w->prompt) + QPoint(5, 0));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
    }

    // Typed with Caps Lock on, the password is another text; the hint says so.
    void capsLockTypedPasswordDoesNotUncover() {
        Board b(QStringLiteral("fusewire"));
        QVERIFY(b.Start());
        TMWform* w = b.w;
        CapsLock(b.Win(), QStringLiteral("PR"));
        b.Type(QStringLiteral("FUSEWIRE"));  // what the keyboard gives with the lock on
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is On"));
        b.Click(b.Centre(w->permit));
        QVERIFY(w->Covered());

        CapsLock(b.Win(), QStringLiteral("PR"));
        b.MoveTo(b.Centre(w->prompt));
        QCOMPARE(Hint(w->prompt), QStringLiteral(" Caps Lock is Off"));
        b.Enter(QStringLiteral("fusewire"));
        QVERIFY(!w->Covered());
    }

    // ---- Cover

    void coverFillsTheMarquee_data() {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("nowthen");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("neither box") << false << false << "BLUE" << "GAS BILL" << QStringList{"CORKWISE", "", "MARQUEE"};
        QTest::newRow("reminder only") << false << true << "BLUE" << "GAS BILL" << QStringList{"CORKWISE", "", "GAS BILL"};
        QTest::newRow("hint only") << true << false << "BLUE" << "GAS BILL" << QStringList{"BLUE", "", "MARQUEE"};
        QTest::newRow("both") << true << true << "BLUE" << "GAS BILL" << QStringList{"BLUE", "", "GAS BILL"};
        QTest::newRow("hint ticked, no hint") << true << false << "" << "GAS BILL" << QStringList{"", "", "MARQUEE"};
        QTest::newRow("reminder ticked, no reminder") << false << true << "BLUE" << "" << QStringList{"CORKWISE", "", ""};
    }
    void coverFillsTheMarquee() {
        QFETCH(bool, mark);
        QFETCH(bool, nowthen);
        QFETCH(QString, hint);
        QFETCH(QString, reminder);
        QFETCH(QStringList, lines);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        // Typed, not saved: Cover takes the texts and boxes as they are now.
        w->JOTTER->setFocus();
        b.Type(reminder.toLower());
        w->HINTING->SetText(hint);
        w->mark->setChecked(mark);
        b.Click(b.Centre(w->nowthen));
        if (w->nowthen->isChecked() != nowthen)
            b.Click(b.Centre(w->nowthen));
        b.t.player.played.clear();

        b.Click(b.Centre(w->conceal));

        QVERIFY(w->Covered());
        QCOMPARE(w->SCROLZ->Lines(), lines);
        QVERIFY(b.t.player.played.isEmpty());
    }

    // Cover empties the editor, the status line and the password field and
    // puts the focus there; Enter brings the page and the editor back.
    void coverEmptiesAndEnterRestores() {
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        QCOMPARE(w->prompt->Text(), BoardPassword);
        b.Click(b.ItemCentre(w->Listshow, 1));
        w->STAT->SetCaption(QStringLiteral("KEYS IN THE DRAWER"));
        w->OpenEditor();
        w->fix->setFocus();
        w->fix->selectAll();
        b.Type(QStringLiteral("drawer"));
        QCOMPARE(w->fix->Text(), QStringLiteral("DRAWER"));
        b.t.player.played.clear();

        b.Click(b.Centre(w->conceal));

        QVERIFY(w->Covered());
        QCOMPARE(w->prompt->Text(), QString());
        QCOMPARE(b.Focus(), w->prompt);
        QCOMPARE(w->fix->Text(), QString());
        QCOMPARE(w->STAT->Caption(), QString());
        QVERIFY(!w->fix->isEnabled() && !w->STAT->isEnabled() && !w->MWpanel->isEnabled());
        QVERIFY(b.t.player.played.isEmpty());

        b.Enter();
        QVERIFY(!w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), int(SHOW));
        QVERIFY(w->new9->isVisibleTo(w));
        QVERIFY(w->fix->isEnabled() && w->STAT->isEnabled() && w->MWpanel->isEnabled());
        QCOMPARE(w->fix->Text(), QString());
    }

    // The keyboard focus then goes where the user reaches next: the list of
    // the page, or the page's first control (the tab strip on a page with
    // none), so that keys and Ctrl+Tab work at once.
    void enterBringsBackThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("focus");
        QTest::newRow("SHOW") << int(SHOW) << false << "Listshow";
        QTest::newRow("SHOW, editor open") << int(SHOW) << true << "Listshow";
        QTest::newRow("LIST_3, editor open") << int(LIST_3) << true << "LB3";
        QTest::newRow("LIST_3") << int(LIST_3) << false << "LB3";
        QTest::newRow("CONFIGURE") << int(CONFIGURE) << false << "LISTFILES";
        QTest::newRow("SEARCH/EDIT") << int(SEARCH) << false << "SCHLST";
        QTest::newRow("LOG, editor open") << int(LOG) << true << "MEMOLOG";
        QTest::newRow("HELP") << int(HELP) << false << "tab strip";
    }
    void enterBringsBackThePage() {
        QFETCH(int, page);
        QFETCH(bool, editor);
        QFETCH(QString, focus);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        b.Click(b.TabCentre(page));
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        if (editor)
            w->OpenEditor();
        const QString caption = w->CAPSHOW->Caption();

        b.CoverByKey();
        QVERIFY(w->Covered());
        QCOMPARE(b.Focus(), w->prompt);
        b.Enter();

        QVERIFY(!w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        QCOMPARE(w->Pager->currentWidget()->isVisible(), true);
        QCOMPARE(w->new9->isVisibleTo(w), editor);
        QCOMPARE(w->CAPSHOW->Caption(), caption);
        QWidget* expected = focus == "tab strip" ? w->Pager->tabBar() : w->findChild<QWidget*>(focus);
        QVERIFY(expected);
        QCOMPARE(b.Focus(), expected);
        // Ctrl+Tab turns the page from there.
        b.Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->Pager->ActivePageIndex(), (page + 1) % w->Pager->PageCount());
    }

    // ---- Fly-in of the diamonds

    void flyInAtStart() {
        Board b;
        b.Create();
        TMWform* w = b.w;
        QCOMPARE(w->OuterWidth(), 1077);
        QCOMPARE(w->PIC->x(), 416);
        QCOMPARE(w->LMSHAPE->pos(), QPoint(-56, 72));
        QCOMPARE(w->LM2->pos(), QPoint(1047, 80));
        QCOMPARE(w->LM3->pos(), QPoint(474, 440));
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());

        QCOMPARE(Board::TicksUntilStopped(w->Timer2), 19);
        QCOMPARE(w->LMSHAPE->x(), 419);
        QCOMPARE(Board::TicksUntilStopped(w->rtimer), 24);
        QCOMPARE(w->LM2->x(), 447);
        QCOMPARE(w->LM3->y(), 200);
        diamondsLieOverThePicture(w);
    }

    void flyInAfterCover_data() {
        QTest::addColumn<int>("ticksBefore");  // -1: until the first fly-in has ended
        QTest::newRow("after the fly-in") << -1;
        QTest::newRow("during the fly-in") << 6;
        QTest::newRow("just begun") << 1;
    }
    void flyInAfterCover() {
        QFETCH(int, ticksBefore);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        if (ticksBefore < 0) {
            Board::TicksUntilStopped(w->Timer2);
            Board::TicksUntilStopped(w->rtimer);
        } else {
            Board::Tick(w->Timer2, ticksBefore);
            Board::Tick(w->rtimer, ticksBefore);
            QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        }

        b.Click(b.Centre(w->conceal));

        QCOMPARE(w->LMSHAPE->pos(), QPoint(-56, 72));
        QCOMPARE(w->LM2->pos(), QPoint(1077 + 153, 80));
        QCOMPARE(w->LM3->pos(), QPoint(474, 456));
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        // Half way the board is uncovered; the diamonds fly on to their end.
        Board::Tick(w->Timer2, 10);
        Board::Tick(w->rtimer, 10);
        b.Enter();
        QVERIFY(!w->Covered());
        QVERIFY(w->Timer2->isActive() && w->rtimer->isActive());
        QCOMPARE(10 + Board::TicksUntilStopped(w->Timer2), 19);
        QCOMPARE(w->LMSHAPE->x(), 419);
        QCOMPARE(10 + Board::TicksUntilStopped(w->rtimer), 31);
        QCOMPARE(w->LM2->x(), 455);
        QCOMPARE(w->LM3->y(), 146);
        b.CoverByKey();
        Board::TicksUntilStopped(w->Timer2);
        Board::TicksUntilStopped(w->rtimer);
        diamondsLieOverThePicture(w);
    }

    // ---- Nothing under the cover takes input

    void coveredPagesTakeNoInput_data() {
        QTest::addColumn<QString>("action");    // click, dblclick, key
        QTest::addColumn<QString>("target");    // control, "list:row" or "tab:page"
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("page");          // the page that lies under the cover
        QTest::addColumn<bool>("byCover");      // covered by Cover on that page, else since start
        QTest::addColumn<QString>("focus");     // where the focus is for the attempt
        QTest::addColumn<int>("openPage");      // the page shown for the attempt uncovered, -1 the same
        QTest::addColumn<QString>("openFocus"); // where the focus is for it
        QTest::addColumn<QString>("reaches");   // what the attempt reaches uncovered

        const Qt::KeyboardModifiers none;
        struct Mouse {
            const char* what;
            const char* action;
            const char* target;
            int page;
            const char* reaches;
        };
        const Mouse mouse[] = {
            {"Cover button", "click", "conceal", SHOW, "conceal.OnClick"},
            {"SHOW list item", "click", "Listshow:1", SHOW, "Listshow.OnClick"},
            {"SHOW list item twice", "dblclick", "Listshow:2", SHOW, "Listshow.OnDblClick"},
            {"COPY box", "click", "COP", SHOW, "COP.OnClick"},
            {"converter choice", "click", "GTOL", SHOW, "GTOL.OnClick"},
            {"reminder field", "click", "JOTTER", SHOW, "focus:JOTTER"},
            {"tab of LIST_3", "click", "tab:4", SHOW, "Pager.OnChange"},
            {"INCLUDE box", "click", "List2check", INCLUDE, "List2check.OnClick"},
            {"calendar twice", "dblclick", "tolvy", INCLUDE, "tolvy.OnDblClick"},
            {"LIST_3 list item", "click", "LB3:0", LIST_3, "LB3.OnClick"},
            {"CONFIGURE OK", "click", "FIXER", CONFIGURE, "FIXER.OnClick"},
            {"password field", "click", "passhold", CONFIGURE, "focus:passhold"},
            {"LOG Print", "click", "PRINTMEM", LOG, "PRINTMEM.OnClick"},
            {"status line twice", "dblclick", "STAT", SHOW, "STAT.OnDblClick"},
        };
        for (const Mouse& m : mouse)
            for (bool byCover : {false, true})
                QTest::addRow("%s %s, %s", m.action, m.what, byCover ? "by Cover" : "since start")
                    << m.action << m.target << 0 << none << m.page << byCover << "prompt" << -1 << ""
                    << m.reaches;

        struct Keys {
            const char* what;
            int key;
            Qt::KeyboardModifiers mods;
            const char* focus;
            const char* openFocus;
            const char* reaches;
        };
        const Keys keys[] = {
            {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "prompt", "Listshow", "Pager.OnChange"},
            {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "prompt", "Listshow",
             "Pager.OnChange"},
            {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, "prompt", "Listshow", "Listshow.OnClick"},
            {"Down", Qt::Key_Down, {}, "prompt", "Listshow", "Listshow.OnClick"},
            {"Down on Enter", Qt::Key_Down, {}, "permit", "Listshow", "Listshow.OnClick"},
            {"Right on Enter", Qt::Key_Right, {}, "permit", "", ""},
            {"Delete", Qt::Key_Delete, {}, "prompt", "Listshow", "Listshow.OnKeyDown"},
            {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, "prompt", "Listshow", "Listshow.OnKeyDown"},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "prompt", "Listshow", "Listshow.OnKeyDown"},
            {"Space on Enter", Qt::Key_Space, {}, "permit", "COP", "COP.OnClick"},
            {"Escape", Qt::Key_Escape, {}, "prompt", "", ""},
            {"Return", Qt::Key_Return, {}, "prompt", "", ""},
        };
        for (const Keys& k : keys)
            for (bool byCover : {false, true})
                QTest::addRow("key %s, %s", k.what, byCover ? "by Cover" : "since start")
                    << "key" << "" << k.key << k.mods << int(SHOW) << byCover << k.focus << -1 << k.openFocus
                    << k.reaches;

        // The accelerator of every captioned control on the pages: Alt with
        // its letter in the password field, and its letter alone where the
        // focus takes no characters; with its page shown under the cover or
        // another one.
        const QList<PageAccelerator> accelerators = PageAccelerators();
        QStringList names;
        for (const PageAccelerator& a : accelerators)
            names << a.name;
        for (const char* expected : {"PRINTMEM", "delbutt", "mark", "FIXER", "conceal"})
            QVERIFY2(names.contains(QLatin1String(expected)), expected);
        for (const PageAccelerator& a : accelerators) {
            const QString reaches = a.enabled ? a.name + QStringLiteral(".OnClick") : QString();
            const Qt::Key key = KeyOf(a.key);
            const int elsewhere = a.page == SHOW ? int(HELP) : int(SHOW);
            QTest::addRow("Alt+%s of %s, since start", qPrintable(QString(a.key)), qPrintable(a.name))
                << "key" << "" << int(key) << Qt::KeyboardModifiers(Qt::AltModifier) << elsewhere << false
                << "prompt" << a.page << "" << reaches;
            QTest::addRow("Alt+%s of %s, covered on its page", qPrintable(QString(a.key)), qPrintable(a.name))
                << "key" << "" << int(key) << Qt::KeyboardModifiers(Qt::AltModifier) << a.page << true << "prompt"
                << a.page << "" << reaches;
            QTest::addRow("%s of %s on Enter, covered on its page", qPrintable(QString(a.key)), qPrintable(a.name))
                << "key" << "" << int(key) << none << a.page << true << "permit" << a.page << "marc" << reaches;
        }
    }
    void coveredPagesTakeNoInput() {
        QFETCH(QString, action);
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, page);
        QFETCH(bool, byCover);
        QFETCH(QString, focus);
        QFETCH(int, openPage);
        QFETCH(QString, openFocus);
        QFETCH(QString, reaches);

        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        if (byCover) {
            b.Enter();
            b.Click(b.TabCentre(page));
            b.CoverByKey();
        } else {
            // Home under the cover picks page 0; any other page as the board
            // would have it after a Cover there.
            w->Pager->SetActivePageIndex(page);
        }
        QVERIFY(w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        if (focus == QLatin1String("permit"))
            b.Key(Qt::Key_Tab);
        QCOMPARE(Name(b.Focus()), focus);

        auto attempt = [&] {
            if (action == QLatin1String("key")) {
                b.Key(key, mods);
                return;
            }
            QPoint at;
            const QString name = target.section(QLatin1Char(':'), 0, 0);
            const int row = target.section(QLatin1Char(':'), 1).toInt();
            if (name == QLatin1String("tab"))
                at = b.TabCentre(row);
            else if (auto* list = w->findChild<TListBox*>(name))
                at = b.ItemCentre(list, row);
            else
                at = b.Centre(w->findChild<QWidget*>(name));
            if (action == QLatin1String("dblclick"))
                b.DoubleClick(at);
            else
                b.Click(at);
        };

        // Nothing reaches the pages, and nothing on the disabled bottom bar
        // answers what reaches it.
        SignalLog signalsSeen;
        InputLog inputSeen;
        for (QWidget* x : UnderTheCover(w))
            signalsSeen.Watch(x);
        for (QWidget* x : Pages(w))
            inputSeen.Watch(x);
        b.t.player.played.clear();
        const QString before = b.Snap();
        QWidget* focusBefore = b.Focus();

        attempt();

        QVERIFY(w->Covered());
        QCOMPARE(signalsSeen.seen, QStringList());
        QCOMPARE(inputSeen.seen, QStringList());
        QCOMPARE(b.Snap(), before);
        QCOMPARE(Name(b.Focus()), Name(focusBefore));

        if (reaches.isEmpty())
            return;
        // The same attempt on the uncovered board reaches the page: the
        // attempt itself is sound.
        w->prompt->SetText(BoardPassword);
        w->permit->Click();
        QVERIFY(!w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), page);
        // A check box answers its accelerator only on its page, where it can
        // take the focus.
        if (openPage >= 0)
            w->Pager->SetActivePageIndex(openPage);
        if (!openFocus.isEmpty())
            w->findChild<QWidget*>(openFocus)->setFocus(Qt::OtherFocusReason);
        signalsSeen.seen.clear();
        attempt();
        if (reaches.startsWith(QLatin1String("focus:")))
            QCOMPARE(Name(b.Focus()), reaches.mid(6));
        else
            QVERIFY2(signalsSeen.seen.contains(reaches), qPrintable(signalsSeen.seen.join(QLatin1Char(' '))));
    }

    // Tab and Shift+Tab visit only the password field, Enter and the top
    // bar's two buttons.
    void tabStaysOnTheCoverAndTheTopBar_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("coverOn");  // -1: covered since start
        QTest::addColumn<QString>("focusBeforeCover");
        for (bool forward : {true, false}) {
            const char* dir = forward ? "Tab" : "Shift+Tab";
            QTest::addRow("%s since start", dir) << forward << -1 << "";
            QTest::addRow("%s, covered from the SHOW list", dir) << forward << int(SHOW) << "Listshow";
            QTest::addRow("%s, covered from CONFIGURE", dir) << forward << int(CONFIGURE) << "LISTFILES";
            QTest::addRow("%s, covered from the LOG", dir) << forward << int(LOG) << "MEMOLOG";
        }
    }
    void tabStaysOnTheCoverAndTheTopBar() {
        QFETCH(bool, forward);
        QFETCH(int, coverOn);
        QFETCH(QString, focusBeforeCover);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        if (coverOn >= 0) {
            b.Enter();
            b.Click(b.TabCentre(coverOn));
            w->findChild<QWidget*>(focusBeforeCover)->setFocus(Qt::OtherFocusReason);
            QCOMPARE(Name(b.Focus()), focusBeforeCover);
            b.CoverByKey();
            QVERIFY(w->Covered());
        }
        InputLog inputSeen;
        for (QWidget* x : Pages(w))
            inputSeen.Watch(x);

        auto press = [&] { forward ? b.Key(Qt::Key_Tab) : b.Key(Qt::Key_Backtab, Qt::ShiftModifier); };
        QSet<QString> visited{Name(b.Focus())};
        for (int i = 0; i < 12; ++i) {
            press();
            visited << Name(b.Focus());
        }
        QCOMPARE(visited, (QSet<QString>{"prompt", "permit", "marc", "BAK"}));
        QCOMPARE(inputSeen.seen, QStringList());

        // Uncovered, the same key brings the focus onto a page.
        b.Enter();
        bool reachedPage = false;
        for (int i = 0; i < 100 && !reachedPage; ++i) {
            press();
            reachedPage = IsUnderTheCover(w, b.Focus());
        }
        QVERIFY(reachedPage);
    }

    // The top bar works under the cover: Home picks page 0 silently, Mark
    // does nothing; neither touches the pages' controls.
    void topBarUnderTheCover_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("Home by Alt+H") << "BAK" << true << int(SHOW);
        QTest::newRow("Home by mouse") << "BAK" << false << int(SHOW);
        QTest::newRow("Mark by Alt+M") << "marc" << true << int(LIST_3);
        QTest::newRow("Mark by mouse") << "marc" << false << int(LIST_3);
    }
    void topBarUnderTheCover() {
        QFETCH(QString, button);
        QFETCH(bool, byKey);
        QFETCH(int, pageAfter);
        Board b;
        QVERIFY(b.Start());
        TMWform* w = b.w;
        b.Enter();
        b.Click(b.TabCentre(LIST_3));
        b.Click(b.ItemCentre(w->LB3, 1));
        b.CoverByKey();
        QVERIFY(w->Covered());
        SignalLog signalsSeen;
        InputLog inputSeen;
        for (QWidget* x : UnderTheCover(w))
            signalsSeen.Watch(x);
        for (QWidget* x : Pages(w))
            inputSeen.Watch(x);
        const QStringList lb3 = w->LB3->Items();
        b.t.player.played.clear();

        if (byKey)
            b.Key(button == QLatin1String("BAK") ? Qt::Key_H : Qt::Key_M, Qt::AltModifier);
        else
            b.Click(b.Centre(w->findChild<QWidget*>(button)));

        QVERIFY(w->Covered());
        QCOMPARE(w->Pager->ActivePageIndex(), pageAfter);
        QVERIFY(b.t.player.played.isEmpty());
        QCOMPARE(b.Focus(), w->prompt);
        QCOMPARE(inputSeen.seen, QStringList());
        QVERIFY2(!signalsSeen.seen.contains(QStringLiteral("Pager.OnChange")), qPrintable(signalsSeen.seen.join(' ')));
        // Only the page control's own report of the page Home picked.
        for (const QString& s : signalsSeen.seen)
            QVERIFY2(s.endsWith(QLatin1String(".currentChanged")), qPrintable(s));
        QCOMPARE(w->LB3->Items(), lb3);
        b.Enter();
        QCOMPARE(w->Pager->ActivePageIndex(), pageAfter);
    }

    // ---- The password stays inside the window

    void passwordIsNeverWrittenInClear() {
        const QString old = QStringLiteral("Zq7Fuse");
        const QString changed = QStringLiteral("Wx4Bill");
        QStringList messages;
        QString captured;
        {
            Board b(old);
            // Everything the program prints, by Qt's logging or on the
            // process's standard output and error, goes to a file meanwhile.
            QTemporaryDir outDir;
            const QString outFile = outDir.filePath(QStringLiteral("output.txt"));
            std::fflush(stdout);
            std::fflush(stderr);
            const int savedOut = ::dup(1), savedErr = ::dup(2);
            const int out = ::open(QFile::encodeName(outFile).constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
            QVERIFY(out >= 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            static QStringList* sink = nullptr;
            static QtMessageHandler previous = nullptr;
            sink = &messages;
            previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
                sink->append(msg);
                previous(type, ctx, msg);
            });

            bool ok = b.Start();
            TMWform* w = b.w;
            if (ok) {
                b.Type(old.left(4));
                b.Click(b.Centre(w->permit));
                b.Key(Qt::Key_Return);
                b.Enter(old);
                ok = !w->Covered();
            }
            if (ok) {
                // A new password typed on the CONFIGURE page counts at once.
                b.Click(b.TabCentre(CONFIGURE));
                b.Click(b.Centre(w->passhold));
                w->passhold->selectAll();
                b.Type(changed);
                b.CoverByKey();
                b.Enter(old);
                ok = w->Covered();
                b.Enter(changed);
                ok = ok && !w->Covered();
                // The two print files.
                b.Click(b.TabCentre(LOG));
                b.Click(b.Centre(w->PRINTMEM));
                b.Click(b.TabCentre(SEARCH));
                b.Click(b.Centre(w->itemprint));
            }
            b.t.destroy();

            qInstallMessageHandler(previous);
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(savedOut, 1);
            ::dup2(savedErr, 2);
            ::close(savedOut);
            ::close(savedErr);
            ::close(out);
            captured = QString::fromLocal8Bit(ReadBytes(outFile));
            QVERIFY(ok);
            QVERIFY2(b.t.errors.isEmpty(), qPrintable(b.t.errors.join('|')));

            // The password file holds the new password, masked.
            QCOMPARE(ReadBytes(b.folder.file("Tenth.kld")),
                     data::PasswordToBytes(data::PasswordFile{changed, {}}));
            QDirIterator files(b.folder.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                const QByteArray bytes = ReadBytes(path);
                for (const QString& p : {old, changed}) {
                    QVERIFY2(!bytes.contains(p.toLatin1()), qPrintable(path));
                    QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char*>(p.utf16()), p.size() * 2)),
                             qPrintable(path));
                }
            }
        }
        for (const QString& p : {old, changed}) {
            QVERIFY2(!captured.contains(p), qPrintable(captured));
            for (const QString& m : messages)
                QVERIFY2(!m.contains(p), qPrintable(m));
        }
    }

private:
    // The diamonds are drawn over the picture where they end; the password
    // field and Enter stay on top of them.
    static void diamondsLieOverThePicture(TMWform* w) {
        // Siblings paint in their stacking order, the last one on top.
        const QObjectList order = w->secure->children();
        for (QWidget* d : {static_cast<QWidget*>(w->LMSHAPE), static_cast<QWidget*>(w->LM2),
                           static_cast<QWidget*>(w->LM3)}) {
            QVERIFY2(w->PIC->geometry().contains(d->geometry().center()), qPrintable(d->objectName()));
            QVERIFY2(order.indexOf(d) > order.indexOf(w->PIC), qPrintable(d->objectName()));
        }
        for (QWidget* x : {static_cast<QWidget*>(w->prompt), static_cast<QWidget*>(w->permit)}) {
            QWidget* top = w->secure->childAt(x->geometry().center());
            QVERIFY2(top == x || x->isAncestorOf(top), qPrintable(Name(top)));
        }
    }
};

CORKWISE_TEST_MAIN(TestCover)
#include "tst_cover.moc"
