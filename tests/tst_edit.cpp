// The edit field: capitals on entry, the length limit for typing only, the
// key filter, a font set while hidden (also in a spin edit's field).
#include "TestMain.h"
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
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.Text(), QStringLiteral("abcde"));
        // A longer text from code is taken whole and kept whole.
        e.SetText(QStringLiteral("a much longer text"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer text"));
        QTest::keyClick(&e, Qt::Key_End);
        QTest::keyClicks(&e, QStringLiteral("!"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer text"));
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClicks(&e, QStringLiteral("T!"));
        QCOMPARE(e.Text(), QStringLiteral("a much longer tex"));
    }

    // A font set while the field is hidden is laid out late, but before the
    // field is drawn or measured: the caret then stands where it stands in a
    // field that got the font while shown. The same for a spin edit's field.
    void fontSetWhileHiddenHoldsOnceNeeded_data() {
        QTest::addColumn<bool>("spin");
        QTest::addColumn<QString>("need");
        for (bool spin : {false, true}) {
            const char* control = spin ? "spin edit" : "edit";
            QTest::addRow("%s drawn", control) << spin << "drawn";
            QTest::addRow("%s asked for its caret", control) << spin << "caret";
            QTest::addRow("%s typed into", control) << spin << "typed";
        }
    }
    void fontSetWhileHiddenHoldsOnceNeeded() {
        QFETCH(bool, spin);
        QFETCH(QString, need);
        QWidget window;
        window.resize(500, 120);
        auto make = [&](int y) -> QWidget* {
            QWidget* w = spin ? static_cast<QWidget*>(new TSpinEdit(&window)) : new TEdit(&window);
            w->setGeometry(0, y, 500, 50);
            return w;
        };
        auto field = [](QWidget* w) { return qobject_cast<QLineEdit*>(w) ? w : w->findChild<QLineEdit*>(); };
        QWidget* late = make(0);
        QWidget* shown = make(60);
        QFont big = late->font();
        big.setPointSize(28);
        late->setFont(big);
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

    void keyFilterChangesOrDrops() {
        TEdit e;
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
