// Accelerator keys: the hot key of a caption, and a window offering typed
// characters to its controls in child order, hidden ones included, until
// one answers; shut subtrees and Qt's own mnemonics take no part.
#include "TestMain.h"

#include "controls/ColorButton.h"
#include "controls/NewPanel.h"
#include "platform/services/Accelerators.h"
#include "platform/standard/TCheckBox.h"
#include "platform/standard/TMemo.h"
#include "platform/standard/TRadioButton.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

namespace {

// A window as the board builds it: two pages side by side (the second
// hidden), a bar with a line edit and a few buttons.
struct Board {
    // Held by value: its destructor deletes the pages, the bar and their controls, which are its
    // Qt children, so the raw pointers below need no clean-up.
    QWidget window;
    TNewPanel* page1;
    TNewPanel* page2;
    TColorButton* showButton; // "&Show" on page 1
    TColorButton* addButton;  // "&Add" on the hidden page 2
    TNewPanel* bar;
    QLineEdit* edit;
    TColorButton* barButton; // "&Bar"
    QStringList log;         // clicks in order

    // The creation order is part of the tests: page 1, page 2, then the bar is the child order in
    // which a typed character is offered. Page 2 is hidden explicitly before the window is shown,
    // since otherwise showing the window would show it too.
    Board() {
        window.resize(500, 300);
        page1 = new TNewPanel(&window);
        page1->setGeometry(0, 0, 250, 200);
        page2 = new TNewPanel(&window);
        page2->setGeometry(250, 0, 250, 200);
        page2->hide();
        showButton = Button(page1, QStringLiteral("&Show"), 10);
        addButton = Button(page2, QStringLiteral("&Add"), 10);
        bar = new TNewPanel(&window);
        bar->setGeometry(0, 200, 500, 100);
        edit = new QLineEdit(bar);
        edit->setGeometry(10, 10, 100, 24);
        barButton = Button(bar, QStringLiteral("&Bar"), 40);
        // Controls that tests add to the board later, such as the check box in
        // widgetsThatKeepCharacters, are covered as well without a second call.
        platform::InstallAccelerators(&window);
        window.show();
    }

    TColorButton* Button(QWidget* parent, const QString& caption, int y) {
        auto* b = new TColorButton(parent);
        b->move(10, y);
        b->SetCaption(caption);
        // The caption is captured by value when the button is made, so the log names the button by
        // its first caption. After a later SetCaption the bar's button still logs "&Bar", which
        // tells apart buttons that share a hot key.
        QObject::connect(b, &TColorButton::OnClick, b, [this, caption] { log.append(caption); });
        return b;
    }

    // Tests wait for this before they check the focus, because hasFocus() is true only in the
    // active window.
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

// Functions ending in _data supply the rows for the test of the same name. Tests that need a
// window build it inside the function, so every row starts with nothing clicked and no subtree
// shut.
class TestAccelerators : public QObject {
    Q_OBJECT

private slots:
    // A null QChar as the expected key means that the caption has no hot key.
    void hotKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("key");
        QTest::newRow("plain") << "&Add" << QChar(u'A');
        QTest::newRow("inside") << "Ad&d" << QChar(u'd');
        QTest::newRow("none") << "Add" << QChar();
        QTest::newRow("empty") << "" << QChar();
        QTest::newRow("all doubled") << "A&&d&&d" << QChar();
        // Read from the left, the first two ampersands pair off as a literal one and the third
        // marks the B.
        QTest::newRow("doubled then single") << "&&&B" << QChar(u'B');
        QTest::newRow("the later single wins") << "&A&B" << QChar(u'B');
        QTest::newRow("closing ampersand marks nothing") << "AB&" << QChar();
        // The closing ampersand has no character after it to mark, so it does not replace the A
        // found earlier.
        QTest::newRow("closing ampersand after a hot key") << "&AB&" << QChar(u'A');
        QTest::newRow("digit") << "Page &2" << QChar(u'2');
        QTest::newRow("blank") << "& x" << QChar(u' ');
    }

    void hotKey() {
        QFETCH(QString, caption);
        QFETCH(QChar, key);
        QCOMPARE(platform::HotKey(caption), key);
    }

    void isAccel_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("match");
        QTest::newRow("same letter") << "&Add" << QChar(u'A') << true;
        QTest::newRow("lower case typed") << "&Add" << QChar(u'a') << true;
        QTest::newRow("lower case hot key") << "&add" << QChar(u'A') << true;
        QTest::newRow("other letter") << "&Add" << QChar(u'd') << false;
        QTest::newRow("digit") << "&1st" << QChar(u'1') << true;
        // The hot key is U+00C4 and the typed character its lower-case form U+00E4. Case is
        // ignored just for A to Z, so these two do not match.
        QTest::newRow("letters beyond A to Z keep their case") << QString::fromUtf8("&Äpfel") << QChar(0xE4) << false;
        // The doubled ampersand is literal text, so typing an ampersand must not match it.
        QTest::newRow("no hot key") << "A&&B" << QChar(u'&') << false;
    }

    void isAccel() {
        QFETCH(QString, caption);
        QFETCH(QChar, typed);
        QFETCH(bool, match);
        QCOMPARE(platform::IsAccel(typed, caption), match);
    }

    // The expected "&Add" belongs to the button on the hidden page 2, so these rows also show that
    // a hidden colour button answers.
    void keysThatAreOffered_data() {
        QTest::addColumn<QString>("focus"); // which widget has the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("clicked");
        const QStringList add{QStringLiteral("&Add")};
        QTest::newRow("Alt+A in an edit") << "edit" << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << add;
        QTest::newRow("Alt+Shift+A") << "edit" << int(Qt::Key_A)
                                     << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << add;
        // Without Alt a letter is offered only where the focused control has no use for
        // characters; the same key in the line edit is plain typing, as a later row checks.
        QTest::newRow("A on a colour button") << "button" << int(Qt::Key_A) << Qt::KeyboardModifiers() << add;
        QTest::newRow("Shift+A on a colour button")
            << "button" << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << add;
        QTest::newRow("A in an edit is typed") << "edit" << int(Qt::Key_A) << Qt::KeyboardModifiers() << QStringList();
        QTest::newRow("Ctrl+A is no accelerator")
            << "button" << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList();
        // Ctrl rules the key out even when Alt is held with it.
        QTest::newRow("Ctrl+Alt+A is no accelerator")
            << "button" << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
            << QStringList();
        QTest::newRow("B reaches the bar")
            << "button" << int(Qt::Key_B) << Qt::KeyboardModifiers() << QStringList{QStringLiteral("&Bar")};
        QTest::newRow("a key nobody has") << "button" << int(Qt::Key_Z) << Qt::KeyboardModifiers() << QStringList();
    }

    void keysThatAreOffered() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, clicked);
        Board board;
        QVERIFY(board.Ready());
        // The cast gives both branches of the conditional a common type, as QLineEdit* and
        // TColorButton* do not convert to each other.
        QWidget* target = focus == "edit" ? static_cast<QWidget*>(board.edit) : board.showButton;
        target->setFocus();
        QVERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(board.log, clicked);
        // Only the unmodified key in the edit may leave its letter there. In the other rows the
        // edit must stay empty, so an accelerator is not typed as well as answered.
        if (focus == "edit" && modifiers == Qt::NoModifier)
            QCOMPARE(board.edit->text(), QStringLiteral("a"));
        else
            QCOMPARE(board.edit->text(), QString());
    }

    void altSpaceIsNotOffered() {
        Board board;
        QVERIFY(board.Ready());
        // With this caption a control does have the blank as its hot key, so an empty log means
        // that Alt+Space itself was held back and not that nobody matched.
        board.barButton->SetCaption(QStringLiteral("& x")); // hot key: the blank
        board.edit->setFocus();
        QTest::keyClick(board.edit, Qt::Key_Space, Qt::AltModifier);
        QVERIFY(board.log.isEmpty());
    }

    void widgetsThatKeepCharacters_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("memo") << "memo" << true;
        QTest::newRow("combo box") << "combo" << true;
        QTest::newRow("list box") << "list" << true;
        QTest::newRow("check box") << "check" << false;
        QTest::newRow("radio button") << "radio" << false;
    }

    // Checked in two ways that must agree: by what happens to a plain A, which reaches page 2's
    // "&Add" if the focused widget does not keep it, and by what TakesCharacters reports.
    void widgetsThatKeepCharacters() {
        QFETCH(QString, kind);
        QFETCH(bool, keeps);
        Board board;
        QWidget* w = nullptr;
        if (kind == "memo")
            w = new TMemo(board.bar);
        else if (kind == "combo")
            w = new QComboBox(board.bar);
        else if (kind == "list")
            w = new QListWidget(board.bar);
        else if (kind == "check")
            w = new TCheckBox(board.bar);
        else
            w = new TRadioButton(board.bar);
        w->setGeometry(200, 10, 100, 60);
        // The board's window is already shown, and a child added to a visible parent stays hidden
        // until it is shown itself. Hidden, it could not take the focus.
        w->show();
        QVERIFY(board.Ready());
        w->setFocus();
        QVERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key_A);
        QCOMPARE(board.log.isEmpty(), keeps);
        QCOMPARE(platform::TakesCharacters(w), keeps);
    }

    // Three buttons share the key A here: page 1's (disabled), page 2's (hidden) and the bar's.
    // Disabling them one after another moves the answer along the child order.
    void searchOrder() {
        Board board;
        // A disabled button with the key comes first and is passed over; of
        // two enabled ones the first in child order answers, and the search
        // goes depth first (page 2's button before the bar's).
        board.showButton->SetCaption(QStringLiteral("&Add"));
        board.showButton->setEnabled(false);
        board.barButton->SetCaption(QStringLiteral("&Add"));
        QVERIFY(board.Ready());
        board.edit->setFocus();
        QTest::keyClick(board.edit, Qt::Key_A, Qt::AltModifier);
        // Since the log keeps first captions, "&Add" can only come from page 2's button; the other
        // two would have logged "&Show" or "&Bar".
        QCOMPARE(board.log, QStringList{QStringLiteral("&Add")});
        // The spies start after the first key press, so they count from zero: the next press must
        // give 1 for page 2's button and 0 for the bar's.
        QSignalSpy bar(board.barButton, &TColorButton::OnClick);
        QSignalSpy hidden(board.addButton, &TColorButton::OnClick);
        QTest::keyClick(board.edit, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(bar.size(), 0);
        // With the hidden page's button disabled the bar's button answers.
        board.addButton->setEnabled(false);
        QTest::keyClick(board.edit, Qt::Key_A, Qt::AltModifier);
        // Still 1 from the press before: the disabled button did not answer again.
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(bar.size(), 1);
    }

    void otherWindowsAreNotSearched() {
        Board board;
        // The dialog is a child of the board's window but a window of its own, so its button must
        // not be reached although it is the only one with the key D.
        QDialog dialog(&board.window);
        auto* inDialog = new TColorButton(&dialog);
        inDialog->SetCaption(QStringLiteral("&Dialog"));
        QSignalSpy spy(inDialog, &TColorButton::OnClick);
        QVERIFY(board.Ready());
        board.edit->setFocus();
        QTest::keyClick(board.edit, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(spy.size(), 0);
    }

    void shutSubtreeGetsNothing() {
        Board board;
        QVERIFY(board.Ready());
        board.edit->setFocus();
        platform::SetAcceleratorsShut(board.page2, true);
        platform::SetAcceleratorsShut(board.page1, true);
        QTest::keyClick(board.edit, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(board.edit, Qt::Key_S, Qt::AltModifier);
        QVERIFY(board.log.isEmpty());
        // Asked of a button inside page 2, not of the page that was shut: the state applies to
        // everything below it.
        QVERIFY(platform::AcceleratorsShut(board.addButton));
        // What lies outside the shut subtrees still answers.
        QTest::keyClick(board.edit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(board.log, QStringList{QStringLiteral("&Bar")});
        // Page 2 is opened again while page 1 stays shut. The log is not cleared, so the new click
        // follows "&Bar".
        platform::SetAcceleratorsShut(board.page2, false);
        QTest::keyClick(board.edit, Qt::Key_A, Qt::AltModifier);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(board.log, (QStringList{QStringLiteral("&Bar"), QStringLiteral("&Add")}));
        QVERIFY(!platform::AcceleratorsShut(board.addButton));
    }

    // Unlike a colour button, a check box or radio button takes the focus when it answers, so a
    // hidden one is passed over.
    void checkAndRadioAnswers_data() {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("answers");
        QTest::newRow("check box") << false << false << true << true;
        QTest::newRow("check box, hidden: can take no focus") << false << true << true << false;
        QTest::newRow("check box, disabled") << false << false << false << false;
        QTest::newRow("radio button") << true << false << true << true;
        QTest::newRow("radio button, hidden") << true << true << true << false;
    }

    void checkAndRadioAnswers() {
        QFETCH(bool, radio);
        QFETCH(bool, hidden);
        QFETCH(bool, enabled);
        QFETCH(bool, answers);
        Board board;
        QAbstractButton* box;
        int clicks = 0;
        if (radio) {
            auto* r = new TRadioButton(board.page1);
            r->SetCaption(QStringLiteral("&Keep"));
            connect(r, &TRadioButton::OnClick, r, [&] { ++clicks; });
            box = r;
        } else {
            auto* c = new TCheckBox(board.page1);
            c->SetCaption(QStringLiteral("&Keep"));
            connect(c, &TCheckBox::OnClick, c, [&] { ++clicks; });
            box = c;
        }
        // Page 1 comes before the bar in child order, so the box is offered the key before the
        // bar's button.
        box->setGeometry(10, 100, 100, 20);
        box->setVisible(!hidden);
        box->setEnabled(enabled);
        // A button after it with the same key shows whether the search went on.
        board.barButton->SetCaption(QStringLiteral("&Keep"));
        QVERIFY(board.Ready());
        board.edit->setFocus();
        QTest::keyClick(board.edit, Qt::Key_K, Qt::AltModifier);
        // One press has one taker. If the box answers, it is clicked once, checked and focused,
        // and the log stays empty; if not, the box is untouched and the bar's button logs one
        // click.
        QCOMPARE(clicks, answers ? 1 : 0);
        QCOMPARE(box->isChecked(), answers);
        QCOMPARE(box->hasFocus(), answers);
        QCOMPARE(board.log.size(), answers ? 0 : 1);
        if (!radio && answers) {
            // Sent to the box, which now has the focus. The second press must clear the check mark
            // and bring the count to 2.
            QTest::keyClick(box, Qt::Key_K, Qt::AltModifier);
            QCOMPARE(box->isChecked(), false); // toggled back
            QCOMPARE(clicks, 2);
        }
    }

    // Qt by itself makes Alt+letter a shortcut for a button whose text has an ampersand. That must
    // stay silent both in a plain window and in one with accelerators.
    void qtMnemonicsDoNotFire_data() {
        QTest::addColumn<bool>("withAccelerators");
        QTest::newRow("window without accelerators") << false;
        QTest::newRow("window with accelerators, subtree shut") << true;
    }

    void qtMnemonicsDoNotFire() {
        QFETCH(bool, withAccelerators);
        QWidget window;
        window.resize(200, 100);
        auto* edit = new QLineEdit(&window);
        auto* check = new TCheckBox(&window);
        check->SetCaption(QStringLiteral("&Keep"));
        check->move(0, 30);
        auto* radio = new TRadioButton(&window);
        radio->SetCaption(QStringLiteral("&Radio"));
        radio->move(0, 60);
        if (withAccelerators) {
            platform::InstallAccelerators(&window);
            // Shutting the whole window stops the accelerator search from answering, so any
            // reaction left would be Qt's own.
            platform::SetAcceleratorsShut(&window, true);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_R, Qt::AltModifier);
        // Lets events that the key presses may have queued run before the buttons are checked.
        QCoreApplication::processEvents();
        QVERIFY(!check->isChecked());
        QVERIFY(!radio->isChecked());
        // Focus still in the edit is a second sign that neither button reacted.
        QVERIFY(edit->hasFocus());
    }
};

CORKWISE_TEST_MAIN(TestAccelerators)
#include "tst_accelerators.moc"
