#pragma once
// The cover's tests share this: a board started from a full set of data
// files with a password, logs of the signals and input events that reach the
// controls under the cover, a snapshot of everything a user could change,
// and the attempts (clicks, keys, accelerators) that must not get through the
// cover, each a row of a data table.
#include "WindowFixture.h"

#include "platform/services/Accelerators.h"
#include "platform/services/Hints.h"
#include "platform/services/Keyboard.h"
#include "platform/standard/TMemo.h"
#include "platform/standard/TMonthCalendar.h"
#include "window/data/DataFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

inline const QString BoardPassword = QStringLiteral("Pw");
inline const QByteArray ListBytes = "PAY THE GAS BILL\r\nKEYS IN THE DRAWER\r\nFUSE WIRE\r\n";

enum Page { SHOW = 0, INCLUDE = 1, LIST_3 = 4, CONFIGURE = 7, SEARCH = 8, LOG = 9, HELP = 10 };

// Records which of the watched controls' events run: the board's own
// control events (OnClick, OnChange, ...) and the Qt signals that user input
// raises.
class SignalLog : public QObject {
    Q_OBJECT
public:
    QStringList seen;

    void Watch(QObject* o) {
        static const QSet<QByteArray> qtSignals = {"clicked",
                                                   "pressed",
                                                   "released",
                                                   "toggled",
                                                   "activated",
                                                   "doubleClicked",
                                                   "itemClicked",
                                                   "itemSelectionChanged",
                                                   "currentRowChanged",
                                                   "currentIndexChanged",
                                                   "textEdited",
                                                   "textChanged",
                                                   "valueChanged",
                                                   "selectionChanged",
                                                   "currentChanged",
                                                   "tabBarClicked",
                                                   "customContextMenuRequested",
                                                   "returnPressed"};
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
        seen << s->objectName() + QLatin1Char('.') +
                    QString::fromLatin1(s->metaObject()->method(senderSignalIndex()).name());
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
        default: break;
        }
        return false;
    }
};

// The pages, every widget on them included.
inline QList<QWidget*> Pages(TMWform* w) {
    QList<QWidget*> all{w->Pager};
    all += w->Pager->findChildren<QWidget*>();
    return all;
}

// The pages and the (disabled) bottom bar.
inline QList<QWidget*> UnderTheCover(TMWform* w) {
    QList<QWidget*> all = Pages(w);
    all << w->MWpanel;
    all += w->MWpanel->findChildren<QWidget*>();
    return all;
}

inline bool IsUnderTheCover(TMWform* w, const QWidget* x) {
    return x && (x == w->Pager || x == w->MWpanel || w->Pager->isAncestorOf(x) || w->MWpanel->isAncestorOf(x));
}

// Everything a user could change on the pages and the bottom bar, and what
// the board hands to the outside (clipboard, files, sounds, messages).
inline QString Snapshot(TMWform* w, const WindowUnderTest& t, const QString& folder) {
    QStringList s;
    for (QWidget* x : UnderTheCover(w)) {
        const QString n = x->objectName() + QLatin1Char(' ');
        s << n + QStringLiteral("shown %1 enabled %2").arg(x->isVisibleTo(w)).arg(x->isEnabled());
        if (auto* b = qobject_cast<QAbstractButton*>(x))
            s << n + QStringLiteral("checked %1").arg(b->isChecked());
        if (auto* e = qobject_cast<QLineEdit*>(x))
            s << n + QStringLiteral("text %1 at %2").arg(e->text()).arg(e->cursorPosition());
        if (auto* m = qobject_cast<TMemo*>(x))
            s << n + QStringLiteral("text %1 at %2+%3").arg(m->Text()).arg(m->SelStart()).arg(m->SelLength());
        if (auto* l = qobject_cast<TListBox*>(x)) {
            QStringList items;
            for (int i = 0; i < l->Count(); ++i)
                items << l->Item(i) + (l->Selected(i) ? QStringLiteral("*") : QString());
            s << n + QStringLiteral("items %1 current %2")
                         .arg(items.join(QLatin1Char('|')))
                         .arg(l->currentIndex().row());
        }
        if (auto* c = qobject_cast<QComboBox*>(x))
            s << n + QStringLiteral("text %1 count %2").arg(c->currentText()).arg(c->count());
        if (auto* sp = qobject_cast<QSpinBox*>(x))
            s << n + QStringLiteral("value %1").arg(sp->value());
        if (auto* tw = qobject_cast<QTabWidget*>(x))
            s << n + QStringLiteral("page %1").arg(tw->currentIndex());
        if (auto* cal = qobject_cast<TMonthCalendar*>(x))
            s << n + QStringLiteral("date %1").arg(cal->Date().toString());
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

inline QString Name(const QObject* o) { return o ? o->objectName() : QStringLiteral("(none)"); }

inline Qt::Key KeyOf(QChar c) { return Qt::Key(QKeySequence(QString(c.toUpper()))[0].key()); }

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
    QPoint ItemCentre(TListBox* list, int row) const { return At(list->viewport(), list->ItemRect(row).center()); }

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

inline QList<PageAccelerator> PageAccelerators() {
    ScopedWorkFolder folder;
    WriteValidDataSet(folder.path());
    WindowUnderTest t;
    TMWform* w = t.create();
    w->BuildPages();
    QList<PageAccelerator> found;
    for (QWidget* c : w->Pager->findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<TColorButton*>(c))
            caption = b->Caption();
        else if (auto* button = qobject_cast<QAbstractButton*>(c))
            caption = button->text();
        const QChar key = platform::HotKey(caption);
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
inline void CapsLock(QWindow* win, const QString& actions) {
    for (QChar a : actions) {
        if (a == u'P')
            QTest::keyPress(win, Qt::Key_CapsLock);
        else if (a == u'R')
            QTest::keyRelease(win, Qt::Key_CapsLock);
        else
            QTest::keyClick(win, Qt::Key(QKeySequence(QString(a.toUpper()))[0].key()));
    }
}

// ---- Attempts under the cover: each row one click, key or accelerator.
// With the board covered nothing reaches the pages; the same attempt on the
// uncovered board reaches what the row names, so the attempt itself is sound.

inline void AddAttemptColumns() {
    QTest::addColumn<QString>("action"); // click, dblclick, key
    QTest::addColumn<QString>("target"); // control, "list:row" or "tab:page"
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("page");          // the page that lies under the cover
    QTest::addColumn<bool>("byCover");      // covered by Cover on that page, else since start
    QTest::addColumn<QString>("focus");     // where the focus is for the attempt
    QTest::addColumn<int>("openPage");      // the page shown for the attempt uncovered, -1 the same
    QTest::addColumn<QString>("openFocus"); // where the focus is for it
    QTest::addColumn<QString>("reaches");   // what the attempt reaches uncovered
}

inline void AddClickAttempts() {
    AddAttemptColumns();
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
                << m.action << m.target << 0 << none << m.page << byCover << "prompt" << -1 << "" << m.reaches;
}

inline void AddKeyAttempts() {
    AddAttemptColumns();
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
                << "key"
                << "" << k.key << k.mods << int(SHOW) << byCover << k.focus << -1 << k.openFocus << k.reaches;
}

inline void AddAcceleratorAttempts() {
    AddAttemptColumns();
    const Qt::KeyboardModifiers none;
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
            << "key"
            << "" << int(key) << Qt::KeyboardModifiers(Qt::AltModifier) << elsewhere << false << "prompt" << a.page
            << "" << reaches;
        QTest::addRow("Alt+%s of %s, covered on its page", qPrintable(QString(a.key)), qPrintable(a.name))
            << "key"
            << "" << int(key) << Qt::KeyboardModifiers(Qt::AltModifier) << a.page << true << "prompt" << a.page << ""
            << reaches;
        QTest::addRow("%s of %s on Enter, covered on its page", qPrintable(QString(a.key)), qPrintable(a.name))
            << "key"
            << "" << int(key) << none << a.page << true << "permit" << a.page << "marc" << reaches;
    }
}

// Runs the current row's attempt covered, then uncovered.
// The widgets under the cover watched for signals, and the pages for input.
inline void WatchTheCoveredBoard(TMWform* w, SignalLog& signalsSeen, InputLog& inputSeen) {
    for (QWidget* x : UnderTheCover(w))
        signalsSeen.Watch(x);
    for (QWidget* x : Pages(w))
        inputSeen.Watch(x);
}

inline void TryUnderTheCover() {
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
    WatchTheCoveredBoard(w, signalsSeen, inputSeen);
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
