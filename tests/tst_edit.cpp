// The edit field: capitals on entry, the length limit for typing only, the
// key filter, a font set while hidden (also in a spin edit's field and an
// editable drop-down's).
#include "TestMain.h"
#include "platform/standard/TComboBox.h"
#include "platform/standard/TEdit.h"
#include "platform/standard/TSpinEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>

class TestEdit : public QObject {
    Q_OBJECT
private slots:
    void upperCaseOnEveryWayIn_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("pasted") << "pasted";
        QTest::newRow("set by code") << "set";
    }
    void upperCaseOnEveryWayIn() {
        QFETCH(QString, how);
        TEdit e;
        e.SetUpperCase(true);
        e.SetText(QStringLiteral("AB"));
        e.setCursorPosition(1);
        if (how == "typed") {
            QTest::keyClicks(&e, QStringLiteral("x"));
            QTest::sendKeyEvent(QTest::Click, &e, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
        } else if (how == "pasted") {
            QGuiApplication::clipboard()->setText(QStringLiteral("xé"));
            QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        } else {
            e.SetText(QStringLiteral("AxéB"));
            e.setCursorPosition(3);
        }
        QCOMPARE(e.Text(), QStringLiteral("AXÉB"));
        QCOMPARE(e.cursorPosition(), 3); // the caret did not move on conversion
    }

    void lengthLimitIsForTypingOnly() {
        TEdit e;
        e.SetMaxLength(5);
        QTest::keyClicks(&e, QStringLiteral("abcdefg"));
        QCOMPARE(e.Text(), QStringLiteral("abcde"));
        QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
        e.setCursorPosition(2);
        // The field already holds its 5 characters, so a paste in the middle must add nothing and
        // push nothing out.
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.Text(), QStringLiteral("abcde"));
        // A longer text from code is taken whole and kept whole.
        e.SetText(QStringLiteral("a much longer text"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer text"));
        QTest::keyClick(&e, Qt::Key_End);
        QTest::keyClicks(&e, QStringLiteral("!"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer text"));
        // Backspace still works above the limit and takes the text from 18 to 17 characters. That
        // is still over 5, so the T and ! typed next are refused.
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClicks(&e, QStringLiteral("T!"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer tex"));
    }

    // A font set while the field is hidden is laid out late, but before the
    // field is drawn or measured: the caret then stands where it stands in a
    // field that got the font while shown. The same for a spin edit's field
    // and an editable drop-down's, made editable after its font as the form
    // does.
    void fontSetWhileHiddenHoldsOnceNeeded_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("need");
        for (const char* control : {"edit", "spin edit", "drop-down"}) {
            QTest::addRow("%s drawn", control) << control << "drawn";
            QTest::addRow("%s asked for its caret", control) << control << "caret";
            QTest::addRow("%s typed into", control) << control << "typed";
        }
    }
    void fontSetWhileHiddenHoldsOnceNeeded() {
        QFETCH(QString, control);
        QFETCH(QString, need);
        QWidget window;
        window.resize(500, 120);
        auto make = [&](int y) -> QWidget* {
            QWidget* w = nullptr;
            if (control == "spin edit")
                w = new TSpinEdit(&window);
            else if (control == "drop-down")
                w = new TComboBox(&window);
            else
                w = new TEdit(&window);
            w->setGeometry(0, y, 500, 50);
            return w;
        };
        auto editable = [](QWidget* w) {
            if (auto* combo = qobject_cast<TComboBox*>(w))
                combo->setEditable(true);
        };
        auto field = [](QWidget* w) { return qobject_cast<QLineEdit*>(w) ? w : w->findChild<QLineEdit*>(); };
        QWidget* late = make(0);
        QWidget* shown = make(60);
        editable(shown);
        QFont big = late->font();
        big.setPointSize(28);
        late->setFont(big);
        editable(late);
        late->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shown->setFont(big);
        for (QWidget* w : {late, shown}) {
            auto* e = static_cast<QLineEdit*>(field(w));
            e->setText(QStringLiteral("8888"));
            e->setCursorPosition(4);
        }
        late->show();
        if (need == "drawn") {
            late->repaint();
        } else if (need == "typed") {
            QTest::keyClicks(late, QStringLiteral("8"));
            QTest::keyClicks(shown, QStringLiteral("8"));
        }
        auto caret = [&](QWidget* w) {
            QInputMethodQueryEvent query(Qt::ImCursorRectangle);
            QCoreApplication::sendEvent(field(w), &query);
            return query.value(Qt::ImCursorRectangle).toRect();
        };
        QVERIFY(caret(shown).x() > 4 * QFontMetrics(QFont()).horizontalAdvance(QLatin1Char('8')));
        QCOMPARE(caret(late).x(), caret(shown).x());
    }

    // Made editable, a drop-down keeps the font it has: its own, or its
    // parent's, which it then keeps following; and one given no size is
    // sized in that font. As Qt's own drop-down does.
    void dropDownMadeEditableKeepsItsFont_data() {
        QTest::addColumn<bool>("own");
        QTest::newRow("its own font") << true;
        QTest::newRow("its parent's font") << false;
    }
    void dropDownMadeEditableKeepsItsFont() {
        QFETCH(bool, own);
        QWidget parent;
        TComboBox mine(&parent);
        QComboBox qts(&parent);
        QFont big = parent.font();
        big.setPointSize(28);
        for (QComboBox* c : {static_cast<QComboBox*>(&mine), &qts}) {
            if (own)
                c->setFont(big);
            c->addItem(QStringLiteral("a longer entry"));
        }
        mine.setEditable(true);
        qts.setEditable(true);
        QCOMPARE(mine.size(), qts.size());
        QFont italic = parent.font();
        italic.setItalic(true);
        parent.setFont(italic);
        QCOMPARE(mine.testAttribute(Qt::WA_SetFont), own);
        QCOMPARE(mine.font(), qts.font());
        QCOMPARE(mine.lineEdit()->font(), qts.lineEdit()->font());
        QCOMPARE(mine.lineEdit()->text(), qts.lineEdit()->text());
    }

    void keyFilterChangesOrDrops() {
        TEdit e;
        // The handler gets the character by reference: a null QChar drops the key, another value
        // replaces it. Typing "axc" thus gives b, nothing, c.
        connect(&e, &TEdit::OnKeyPress, [](QChar& ch) {
            if (ch == QLatin1Char('x'))
                ch = QChar();
            else if (ch == QLatin1Char('a'))
                ch = QLatin1Char('b');
        });
        QTest::keyClicks(&e, QStringLiteral("axc"));
        QCOMPARE(e.Text(), QStringLiteral("bc"));
    }

    // Enter types a carriage return that the filter sees: dropped, it does
    // not reach the field.
    void keyFilterSeesEnter() {
        TEdit e;
        QList<QChar> seen;
        bool drop = true;
        connect(&e, &TEdit::OnKeyPress, [&](QChar& ch) {
            seen << ch;
            if (drop)
                ch = QChar();
        });
        int returns = 0;
        connect(&e, &QLineEdit::returnPressed, [&] { ++returns; });
        QTest::keyClick(&e, Qt::Key_Return);
        QTest::keyClick(&e, Qt::Key_Enter);
        QCOMPARE(seen, (QList<QChar>{QChar(13), QChar(13)}));
        QCOMPARE(returns, 0);
        drop = false;
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(returns, 1);
    }

    // A held key's repeats raise no key-up: one when the key comes up.
    void keyUpOncePerKey() {
        TEdit e;
        int ups = 0;
        connect(&e, &TEdit::OnKeyUp, [&](int&, Qt::KeyboardModifiers) { ++ups; });
        QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), true);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), false);
        QApplication::sendEvent(&e, &repeatUp);
        QApplication::sendEvent(&e, &repeatUp);
        QCOMPARE(ups, 0);
        QApplication::sendEvent(&e, &up);
        QCOMPARE(ups, 1);
    }
};

CORKWISE_TEST_MAIN(TestEdit)
#include "tst_edit.moc"
