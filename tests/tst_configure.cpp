// The CONFIGURE page in the real window: the text sizes as they are typed
// and when the field is left, the list names with and without OK, the font,
// the colour dialog chosen and cancelled, bold on and off; which controls
// each setting reaches and which it does not, what the settings file keeps
// and what a restart shows.
#include "WindowFixture.h"
#include "platform/dialogs/TColorDialog.h"

#include <optional>

Q_DECLARE_METATYPE(QList<int>)

namespace {

// The eleven controls that settings of this page may reach, by name.
const char* const Eleven[] = {"Listshow", "Listinclude", "LB1",       "LB2",     "LB3",     "LB4",
                              "LB5",      "SCHLST",      "LISTFILES", "MEMOLOG", "editmemo"};

enum Property { Size, Family, TextColour, BackColour, Bold };

QString PropertyOf(QWidget* c, Property p) {
    auto* list = qobject_cast<TListBox*>(c);
    auto* memo = qobject_cast<TMemo*>(c);
    switch (p) {
    case Size: return QString::number(c->font().pointSize());
    case Family: return c->font().family();
    case Bold: return c->font().bold() ? QStringLiteral("bold") : QStringLiteral("plain");
    case TextColour: return QString::number(list ? list->FontColor() : memo->FontColor());
    case BackColour: return QString::number(list ? list->Color() : memo->Color());
    }
    return {};
}

QMap<QString, QString> Snapshot(TMWform* w, Property p) {
    QMap<QString, QString> values;
    for (const char* name : Eleven)
        values[name] = PropertyOf(w->findChild<QWidget*>(name), p);
    return values;
}

QStringList SettingsLines(const QString& path) {
    return QString::fromLatin1(ReadBytes(path)).split(QStringLiteral("\r\n"));
}

constexpr TColor Chosen = 0x1E140A; // RGB(10, 20, 30)

struct Board : BoardFixture {
    int dialogOpened = 0;
    QList<TColor> dialogOpenedOn;
    bool confirm = true;

    bool start() {
        writeFiles();
        return open();
    }
    bool restart() {
        t.destroy();
        return open();
    }
    std::optional<ColorAnswerer> colourDialog;

    // The colour dialog answered: the n-th confirmation chooses Chosen + n - 1.
    void answerColourDialog() {
        colourDialog.emplace([this](TColorDialog& d) {
            ++dialogOpened;
            dialogOpenedOn << d.Color();
            if (!confirm)
                return false;
            d.SetColor(Chosen + dialogOpened - 1);
            return true;
        });
    }

    void clickCenter(QWidget* c) { Click(c, c->rect().center()); }
    void typeInto(QWidget* field, const QString& keys) {
        field->setFocus(Qt::MouseFocusReason);
        TypeKeys(w, keys);
    }
};

// The font the tests pick: any face of the system other than the form's.
const QString PickedFont = QStringLiteral("DejaVu Sans");

} // namespace

class TestConfigure : public QObject {
    Q_OBJECT

private slots:
    // Each setting changes exactly the controls it reaches; the settings
    // file keeps it (all but bold) and a restart shows it again.
    void reachOfEachSetting_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("property");
        QTest::addColumn<QStringList>("reached");
        QTest::addColumn<int>("line"); // settings line written, -1: none
        QTest::addColumn<QString>("kept");
        const QStringList nine = {"Listshow", "Listinclude", "LB1", "LB2", "LB3", "LB4", "LB5", "SCHLST", "LISTFILES"};
        const QStringList eight = nine.mid(0, 8);
        QTest::newRow("list text size") << 0 << int(Size) << eight << 0 << "12";
        QTest::newRow("log text size") << 1 << int(Size) << QStringList{"MEMOLOG"} << 1 << "12";
        QTest::newRow("font") << 2 << int(Family) << (nine + QStringList{"MEMOLOG"}) << 8 << PickedFont;
        QTest::newRow("text colour") << 3 << int(TextColour) << nine << 10 << QString::number(Chosen);
        QTest::newRow("back colour") << 4 << int(BackColour) << nine << 9 << QString::number(Chosen);
        QTest::newRow("bold") << 5 << int(Bold) << (nine + QStringList{"MEMOLOG", "editmemo"}) << -1 << QString();
    }
    void reachOfEachSetting() {
        QFETCH(int, setting);
        QFETCH(int, property);
        QFETCH(QStringList, reached);
        QFETCH(int, line);
        QFETCH(QString, kept);
        Board b;
        QVERIFY(b.start());
        b.answerColourDialog();
        b.clickTab(7);
        const auto p = Property(property);
        const QMap<QString, QString> before = Snapshot(b.w, p);
        switch (setting) {
        case 0: b.typeInto(b.w->SPINE, QStringLiteral("\b\b12")); break;
        case 1: b.typeInto(b.w->SPINE1, QStringLiteral("\b\b12")); break;
        case 2: PickFromList(b.w->fcom, PickedFont); break;
        case 3: b.clickCenter(b.w->FONTCOL); break;
        case 4: b.clickCenter(b.w->BKCOL); break;
        case 5: b.clickCenter(b.w->BOLDER); break;
        }
        const QMap<QString, QString> after = Snapshot(b.w, p);
        QStringList changed;
        for (const char* name : Eleven)
            if (before[name] != after[name])
                changed << name;
        QCOMPARE(changed, reached);
        if (setting == 2) {
            QCOMPARE(b.w->FNOM->Caption(), PickedFont.toUpper());
            // The form's own faces draw without a fallback face; a face the
            // user picks may lack a character, which then comes from another.
            for (const QString& name : reached)
                QCOMPARE(b.w->findChild<QWidget*>(name)->font().styleStrategy(), QFont::PreferDefault);
            QCOMPARE(b.w->Pager->font().styleStrategy(), QFont::NoFontMerging);
        }
        QVERIFY(b.t.errors.isEmpty());

        QByteArray expectedFile = SettingsBytes();
        if (line >= 0)
            expectedFile = SettingsBytes({kept}, line);
        const QString value = after[reached.first()];
        QVERIFY(b.restart());
        QCOMPARE(ReadBytes(b.folder.file("REC.CON")), expectedFile);
        // Kept settings come back on every control they reach; bold always
        // starts on.
        for (const QString& name : reached)
            QCOMPARE(PropertyOf(b.w->findChild<QWidget*>(name), p), line >= 0 ? value : QStringLiteral("bold"));
    }

    // The lists show every size the field holds while it is typed (1 and 200
    // at the most, whatever is typed); leaving it brings the field into 8 to
    // 22, and the file keeps the field's value.
    void sizesWhileTyping_data() {
        QTest::addColumn<bool>("log");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("sizes"); // shown at each change of the field
        QTest::addColumn<QString>("left");     // the field after leaving it
        QTest::addColumn<int>("finalSize");
        QTest::newRow("emptied, then 1 and 4") << false << "\b\b14" << QList<int>{2, 8, 1, 14} << "14" << 14;
        QTest::newRow("30, then leaving") << false << "\b\b30" << QList<int>{2, 8, 3, 30, 22} << "22" << 22;
        QTest::newRow("0 shows as 1, leaving gives 8") << false << "\b\b0" << QList<int>{2, 8, 1, 8} << "8" << 8;
        QTest::newRow("5000 shows as 200")
            << false << "\b\b5000" << QList<int>{2, 8, 5, 50, 200, 200, 22} << "22" << 22;
        QTest::newRow("a lone minus stays, size 8") << false << "\b\b-" << QList<int>{2, 8, 8} << "-" << 8;
        QTest::newRow("log: 30, then leaving") << true << "\b\b30" << QList<int>{2, 8, 3, 30, 22} << "22" << 22;
    }
    void sizesWhileTyping() {
        QFETCH(bool, log);
        QFETCH(QString, keys);
        QFETCH(QList<int>, sizes);
        QFETCH(QString, left);
        QFETCH(int, finalSize);
        Board b;
        QVERIFY(b.start());
        b.clickTab(7);
        TSpinEdit* spin = log ? b.w->SPINE1 : b.w->SPINE;
        QWidget* shown = log ? static_cast<QWidget*>(b.w->MEMOLOG) : b.w->LB3;
        QList<int> seen;
        connect(spin, &TSpinEdit::OnChange, this, [&] { seen << shown->font().pointSize(); });
        b.typeInto(spin, keys);
        TypeKeys(b.w, QStringLiteral("\t"));
        QVERIFY(!spin->hasFocus());
        QCOMPARE(seen, sizes);
        QCOMPARE(spin->Text(), left);
        QCOMPARE(shown->font().pointSize(), finalSize);
        QCOMPARE(b.t.beeps, 0);
        b.t.destroy();
        QCOMPARE(SettingsLines(b.folder.file("REC.CON")).at(log ? 1 : 0), QString::number(finalSize));
    }

    void refusedKeysOnlyBeep_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Enter") << "\r";
        QTest::newRow("a letter") << "a";
    }
    void refusedKeysOnlyBeep() {
        QFETCH(QString, keys);
        Board b;
        QVERIFY(b.start());
        b.clickTab(7);
        b.t.player.played.clear();
        b.typeInto(b.w->SPINE, keys);
        QCOMPARE(b.t.beeps, 1);
        QCOMPARE(b.w->SPINE->Text(), QStringLiteral("22"));
        QCOMPARE(b.w->LB1->font().pointSize(), 22);
        QCOMPARE(b.w->PageIndex(), 7);
        QVERIFY(b.t.player.played.isEmpty());
        QVERIFY(b.t.errors.isEmpty());
    }

    // Names reach tab, search radio and INCLUDE box through OK only; the
    // file keeps them either way, and a restart shows them.
    void listNames_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("with OK") << true;
        QTest::newRow("without OK") << false;
    }
    void listNames() {
        QFETCH(bool, ok);
        Board b;
        QVERIFY(b.start());
        b.clickTab(7);
        b.typeInto(b.w->EP1, QStringLiteral("\b\b\b\b\b\b"));
        TypeKeys(b.w, QStringLiteral("shopping"));
        b.w->EP3->SetText(QString());
        b.typeInto(b.w->EP3, QStringLiteral("abcdefghijklmnopq")); // 17 letters
        QCOMPARE(b.w->EP1->Text(), QStringLiteral("SHOPPING"));
        QCOMPARE(b.w->EP3->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        b.t.player.played.clear();
        if (ok)
            b.clickCenter(b.w->FIXER);
        QCOMPARE(b.t.player.played, ok ? QList<int>{0} : QList<int>{});

        auto shownNames = [&] {
            return QStringList{b.w->Pager->TabCaption(2), b.w->search1->Caption(), b.w->List1check->Caption(),
                               b.w->Pager->TabCaption(4), b.w->search3->Caption(), b.w->List3check->Caption()};
        };
        const QStringList renamed = {"SHOPPING",         "SHOPPING",         "SHOPPING",
                                     "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"};
        const QStringList design = {"LIST_1", "LIST_1", "LIST_1", "LIST_3", "LIST_3", "LIST_3"};
        QCOMPARE(shownNames(), ok ? renamed : design);
        // Nothing else bears the name: not the target boxes of the LIST
        // pages, not the fields' hints, not the top bar.
        int bearers = 0;
        for (QAbstractButton* button : b.w->findChildren<QAbstractButton*>())
            bearers += button->text() == QLatin1String("SHOPPING");
        QCOMPARE(bearers, ok ? 2 : 0);
        QCOMPARE(b.w->EP1->toolTip(), QStringLiteral("LIST_1"));
        QCOMPARE(b.w->CAPSHOW->Caption(), QStringLiteral("CONFIGURE"));
        b.clickTab(2);
        QCOMPARE(b.w->CAPSHOW->Caption(), ok ? QStringLiteral("SHOPPING") : QStringLiteral("LIST_1"));

        QVERIFY(b.restart());
        const QStringList lines = SettingsLines(b.folder.file("REC.CON"));
        QCOMPARE(lines.at(3), QStringLiteral("SHOPPING"));
        QCOMPARE(lines.at(5), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(shownNames(), renamed);
    }

    // A chosen colour turns both radios off; a cancel changes nothing and
    // leaves the radio on, so that a second click on it does nothing until
    // the mouse has passed over the recently appended files.
    void colourDialogChosenAndCancelled() {
        Board b;
        QVERIFY(b.start());
        b.answerColourDialog();
        b.clickTab(7);
        const QString logText = PropertyOf(b.w->MEMOLOG, TextColour);
        const QString logBack = PropertyOf(b.w->MEMOLOG, BackColour);

        b.clickCenter(b.w->FONTCOL);
        QCOMPARE(b.dialogOpened, 1);
        QCOMPARE(b.w->LB4->FontColor(), Chosen);
        QVERIFY(!b.w->FONTCOL->isChecked());
        QVERIFY(!b.w->BKCOL->isChecked());

        b.confirm = false;
        b.clickCenter(b.w->BKCOL);
        QCOMPARE(b.dialogOpened, 2);
        QCOMPARE(b.dialogOpenedOn.last(), Chosen); // opens on the colour last chosen
        QVERIFY(b.w->BKCOL->isChecked());
        QCOMPARE(b.w->LB4->Color(), b.w->Listshow->Color());
        QCOMPARE(QString::number(b.w->LB4->Color()), QStringLiteral("-2147483643"));
        b.clickCenter(b.w->BKCOL);
        QCOMPARE(b.dialogOpened, 2);

        MoveOver(b.w->LISTFILES->viewport(), QPoint(20, 20));
        QVERIFY(!b.w->BKCOL->isChecked());
        b.confirm = true;
        b.clickCenter(b.w->BKCOL);
        QCOMPARE(b.dialogOpened, 3);
        QCOMPARE(b.w->SCHLST->Color(), Chosen + 2);
        QCOMPARE(PropertyOf(b.w->MEMOLOG, TextColour), logText);
        QCOMPARE(PropertyOf(b.w->MEMOLOG, BackColour), logBack);
        QVERIFY(b.t.errors.isEmpty());

        QVERIFY(b.restart());
        const QStringList lines = SettingsLines(b.folder.file("REC.CON"));
        QCOMPARE(lines.at(9), QString::number(Chosen + 2));
        QCOMPARE(lines.at(10), QString::number(Chosen));
        for (TListBox* list : {b.w->Listinclude, b.w->LB5, b.w->SCHLST, b.w->LISTFILES}) {
            QCOMPARE(list->Color(), Chosen + 2);
            QCOMPARE(list->FontColor(), Chosen);
        }
    }

    void boldTwiceAndRestart() {
        Board b;
        QVERIFY(b.start());
        b.clickTab(7);
        auto styles = [&] {
            QStringList s;
            for (const char* name : Eleven)
                s << PropertyOf(b.w->findChild<QWidget*>(name), Bold);
            return s;
        };
        const QStringList allBold(std::size(Eleven), QStringLiteral("bold"));
        const QStringList allPlain(std::size(Eleven), QStringLiteral("plain"));
        QCOMPARE(styles(), allBold);
        b.clickCenter(b.w->BOLDER);
        QCOMPARE(styles(), allPlain);
        b.clickCenter(b.w->BOLDER);
        QCOMPARE(styles(), allBold);
        // An italic SHOW list counts as styled: the whole set goes, not bold alone.
        QFont italic = b.w->Listshow->font();
        italic.setItalic(true);
        b.w->Listshow->setFont(italic);
        b.clickCenter(b.w->BOLDER);
        QCOMPARE(styles(), allPlain);
        QVERIFY(!b.w->Listshow->font().italic());
        QVERIFY(b.restart());
        QCOMPARE(styles(), allBold);
    }
};

CORKWISE_TEST_MAIN(TestConfigure)
#include "tst_configure.moc"
