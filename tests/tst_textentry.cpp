// Text entering the stand-ins, whichever way it comes: typed, pasted,
// dropped or set by code. Whatever the files cannot hold becomes '?' as it
// enters, so what a control shows is what will be saved.
#include "TestMain.h"
#include "TextInput.h"
#include "platform/standard/TComboBox.h"
#include "platform/standard/TEdit.h"
#include "platform/standard/TListBox.h"
#include "platform/standard/TMemo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <memory>

namespace {
// Ł and ő are outside the code page, the emoji takes two UTF-16 units, ÿ is
// inside it and has a capital there, µ is inside it and has none.
const QString kForeign = QString::fromUtf8("Łő😀ÿµ");
// One '?' stands for each character, not for each UTF-16 unit: the emoji takes two units but
// leaves a single '?', so three foreign characters give three.
const QString kPlain = QString::fromUtf8("???ÿµ");
// The upper-case field turns ÿ into Ÿ but must leave µ alone, since its capital would not fit the
// code page and would end as '?'.
const QString kUpper = QString::fromUtf8("???Ÿµ");

} // namespace

class TestTextEntry : public QObject {
    Q_OBJECT

private slots:
    // Crosses four controls with four ways of entry, which makes sixteen rows. The names built
    // here are also what the test picks its control and its way by.
    void fieldsHoldOnlyWhatTheFilesCan_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("expected");
        const std::pair<const char*, QString> controls[] = {
            {"edit", kPlain}, {"upper-case edit", kUpper}, {"memo", kPlain}, {"drop-down", kPlain}};
        for (const auto& [control, expected] : controls)
            for (const char* way : {"code", "typed", "pasted", "dropped"})
                QTest::addRow("%s, %s", control, way) << control << way << expected;
    }
    void fieldsHoldOnlyWhatTheFilesCan() {
        QFETCH(QString, control);
        QFETCH(QString, way);
        QWidget window;
        std::unique_ptr<QWidget> widget;
        // Drops may need another widget than keys do, so the target is chosen separately for each
        // control.
        QWidget* target = nullptr; // where keys, pastes and drops go
        std::function<void(const QString&)> set;
        std::function<QString()> get;
        // Both edit rows end in "edit"; the beginning of the name then decides whether the field
        // turns its text to capitals.
        if (control.endsWith("edit")) {
            auto* e = new TEdit(&window);
            e->SetUpperCase(control.startsWith("upper"));
            target = e;
            set = [e](const QString& s) { e->SetText(s); };
            get = [e] { return e->Text(); };
        } else if (control == "memo") {
            auto* m = new TMemo(&window);
            // In a Qt scroll area the viewport receives the drops, not the memo around it.
            target = m->viewport();
            set = [m](const QString& s) { m->SetText(s); };
            get = [m] { return m->Text(); };
        } else {
            auto* c = new TComboBox(&window);
            c->setEditable(true);
            // A drop lands on the line edit inside the drop-down, while keys and pastes go to the
            // drop-down itself.
            target = way == "dropped" ? static_cast<QWidget*>(c->lineEdit()) : c;
            set = [c](const QString& s) { c->SetText(s); };
            get = [c] { return c->Text(); };
        }
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the memo's target has a TMemo as parent. There the focus, the keys and the paste go
        // to the memo instead of its viewport; for the other controls the cast gives null and the
        // target is used.
        QWidget* focus = qobject_cast<TMemo*>(target->parentWidget()) ? target->parentWidget() : target;
        focus->setFocus();

        if (way == "code")
            set(kForeign);
        else if (way == "typed")
            TypeText(focus, kForeign);
        else if (way == "pasted")
            Paste(focus, kForeign);
        else
            Drop(target, kForeign);
        // QTEST compares with the "expected" column of the current row, so it needs no QFETCH.
        QTEST(get(), "expected");
    }

    void listEntriesHoldOnlyWhatTheFilesCan_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Add", "Insert", "SetItem", "SetItems", "drop-down AddItem", "drop-down SetItems"})
            QTest::newRow(way) << way;
    }
    void listEntriesHoldOnlyWhatTheFilesCan() {
        QFETCH(QString, way);
        QStringList items;
        if (way.startsWith("drop-down")) {
            TComboBox box;
            if (way.endsWith("AddItem"))
                box.AddItem(kForeign);
            else
                box.SetItems({kForeign});
            items = box.Items();
        } else {
            TListBox list;
            if (way == "Add")
                list.Add(kForeign);
            else if (way == "Insert")
                list.Insert(0, kForeign);
            else if (way == "SetItem") {
                // SetItem replaces an entry that exists, so one is added first. It must be gone
                // afterwards, as the result is compared with a list of one entry.
                list.Add("x");
                list.SetItem(0, kForeign);
            } else
                list.SetItems({kForeign});
            items = list.Items();
        }
        // The whole list is compared, so a doubled or leftover entry fails as well as a wrong
        // character.
        QCOMPARE(items, QStringList{kPlain});
    }

    void longTextFromCodeIsTakenWhole_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("edit") << "edit";
        QTest::newRow("drop-down") << "drop-down";
    }
    void longTextFromCodeIsTakenWhole() {
        QFETCH(QString, control);
        // 40000 characters are more than the 32767 at which a QLineEdit cuts its text by default.
        // A control that kept this default would fail here.
        const QString text(40000, QLatin1Char('A'));
        if (control == "edit") {
            TEdit e;
            e.SetMaxLength(15); // a typing limit, not one for the program
            e.SetText(text);
            QCOMPARE(e.Text().size(), text.size());
        } else {
            TComboBox c;
            c.setEditable(true);
            c.SetText(text);
            QCOMPARE(c.Text().size(), text.size());
        }
    }
};

CORKWISE_TEST_MAIN(TestTextEntry)
#include "tst_textentry.moc"
