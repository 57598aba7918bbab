#pragma once
// Helpers for tests that drive the real window: data files written into a
// fresh folder, errors and questions caught instead of shown, sounds and
// beeps recorded instead of played.
#include "TestMain.h"
#include "TextInput.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/TColorDialog.h"
#include "platform/dialogs/TFindDialog.h"
#include "platform/dialogs/TOpenDialog.h"
#include "platform/services/Application.h"
#include "platform/services/Beep.h"
#include "platform/services/Sound.h"
#include "platform/services/TextEditor.h"
#include "window/KALDENS.h"
#include "window/data/DataFiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>
#include <memory>

// Mouse input sent to the window, as the window system delivers it: a
// context menu opens on a right click, a double click comes as two clicks.
inline QPoint InWindow(QWidget* widget, QPoint p) { return widget->mapTo(widget->window(), p); }
inline QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }
inline void Click(QWidget* widget, QPoint p, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(WindowOf(widget), button, mods, InWindow(widget, p));
}
inline void DoubleClick(QWidget* widget, QPoint p) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, {}, InWindow(widget, p));
}
inline void MoveOver(QWidget* widget, QPoint p) { QTest::mouseMove(WindowOf(widget), InWindow(widget, p)); }

// An open find dialog: the text typed over its field, and its Find Next.
inline void TypeFindText(TFindDialog* dialog, const QString& text) {
    QVERIFY(dialog->Dialog() && dialog->Dialog()->isVisible());
    auto* field = dialog->Dialog()->findChild<QLineEdit*>(QStringLiteral("findText"));
    field->selectAll();
    TypeText(field, text);
}
inline void PressFindNext(TFindDialog* dialog) {
    QTest::mouseClick(dialog->Dialog()->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
}

// Picks an entry of a drop-down from its open list with the mouse (the list
// opened from the code, as the drop-down's button would open it).
inline void PickFromList(QComboBox* box, const QString& entry) {
    const int row = box->findText(entry, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(entry));
    box->showPopup();
    QAbstractItemView* view = box->view();
    QVERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(!view->isVisible());
}

// A key pressed and released on the window, as the keyboard delivers it: to
// the control with the focus.
inline void PressKey(QWidget* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = {}) {
    QTest::sendKeyEvent(QTest::Press, window->windowHandle(), key, text, mods);
    QTest::sendKeyEvent(QTest::Release, window->windowHandle(), key, text, mods);
}
// Keys typed one by one on the window; in `keys` \b is Backspace, \t Tab,
// \r Enter.
inline void TypeKeys(QWidget* window, const QString& keys) {
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            PressKey(window, Qt::Key_Backspace, QStringLiteral("\b"));
        else if (c == QLatin1Char('\t'))
            PressKey(window, Qt::Key_Tab, QStringLiteral("\t"));
        else if (c == QLatin1Char('\r'))
            PressKey(window, Qt::Key_Return, QStringLiteral("\r"));
        else if (c.isDigit())
            PressKey(window, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            PressKey(window, Qt::Key(c.toUpper().unicode()), QString(c));
        else if (c == QLatin1Char('.'))
            PressKey(window, Qt::Key_Period, QString(c));
        else
            PressKey(window, Qt::Key_unknown, QString(c));
    }
}

// Text typed on the window, one key per character: a letter (either case)
// comes with its letter key, any other character with Qt::Key_unknown.
inline void TypeLetters(QWidget* window, const QString& text) {
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        const Qt::Key key = upper >= u'A' && upper <= u'Z' ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        PressKey(window, key, QString(c));
    }
}

inline QList<int> SelectedRows(TListBox* list) {
    QList<int> rows;
    for (int i = 0; i < list->Count(); ++i)
        if (list->Selected(i))
            rows << i;
    return rows;
}

// The row is in view: its whole height lies inside the list's viewport.
inline bool RowInView(TListBox* list, int row) {
    const QRect r = list->ItemRect(row);
    return r.top() >= 0 && r.bottom() < list->viewport()->height();
}

inline bool CaretInView(TMemo* memo) { return memo->viewport()->rect().contains(memo->CaretRect().center()); }

// Installs a stand-in for the person at a dialog (TOpenDialog, TColorDialog)
// for as long as it lives.
template <class Dialog>
struct ScopedAnswerer {
    explicit ScopedAnswerer(typename Dialog::Answerer a) { Dialog::SetAnswerer(std::move(a)); }
    ~ScopedAnswerer() { Dialog::SetAnswerer({}); }
    ScopedAnswerer(const ScopedAnswerer&) = delete;
    ScopedAnswerer& operator=(const ScopedAnswerer&) = delete;
};
using OpenAnswerer = ScopedAnswerer<TOpenDialog>;
using ColorAnswerer = ScopedAnswerer<TColorDialog>;

class RecordingPlayer : public platform::ISoundPlayer {
public:
    void PlayAsync(int soundIndex) override { played.append(soundIndex); }
    QList<int> played;
};

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// Fourteen valid settings lines, joined as the file holds them.
inline QByteArray SettingsBytes(const QStringList& overrides = {}, int from = 0) {
    QStringList lines = {"22",          "22",          "", "LIST_1", "LIST_2", "LIST_3", "LIST_4", "LIST_5", "Georgia",
                         "-2147483643", "-2147483640", "", "",       "MARQUEE"};
    for (int i = 0; i < overrides.size(); ++i) {
        if (from + i < lines.size())
            lines[from + i] = overrides[i];
        else
            lines.append(overrides[i]);
    }
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// A complete, valid set of the twelve data files in `folder`.
inline void WriteValidDataSet(const QString& folder) {
    const char* lists[] = {"FIRST.KLD", "SECOND.KLD",  "THIRD.KLD",  "FOURTH.KLD", "FIFTH.KLD",
                           "SIXTH.KLD", "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD"};
    for (const char* name : lists)
        WriteBytes(folder + "/" + name, QByteArray());
    WriteBytes(folder + "/REC.CON", SettingsBytes());
    WriteBytes(folder + "/VIPS.TXT", QByteArray());
    WriteBytes(folder + "/Tenth.kld", QByteArray());
}

// The window under test with everything it reports captured: errors,
// questions and messages, sounds, beeps and the files handed to the text
// editor.
class WindowUnderTest {
public:
    WindowUnderTest() {
        platform::SetErrorSink([this](const QString& text) { errors << text; });
        platform::SetMessageDlgAnswerer([this](const QString& text) {
            questions << text;
            return answer;
        });
        platform::SetSoundPlayer(&player);
        platform::SetBeepObserver([this] { ++beeps; });
        platform::SetTextEditorStarter([this](const QString& fileName) { editorFiles << fileName; });
    }
    ~WindowUnderTest() {
        form.reset();
        platform::SetBeepObserver({});
        platform::SetErrorSink({});
        platform::SetMessageDlgAnswerer({});
        platform::SetSoundPlayer(nullptr);
        platform::SetTextEditorStarter({});
    }

    TMWform* create() {
        form = std::make_unique<TMWform>();
        return form.get();
    }
    // Created, shown and activated, as at a real start: the pages are built
    // once the first frame has been painted.
    TMWform* start() {
        create();
        form->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([this] { return form->PagesBuilt(); }, 5000))
            QTest::qFail("the pages were not built", __FILE__, __LINE__);
        QCoreApplication::processEvents();
        return form.get();
    }
    // Start and enter the (empty or given) password.
    TMWform* startUncovered() {
        start();
        form->prompt->SetText(form->passhold->Text());
        form->permit->Click();
        return form.get();
    }
    void destroy() { form.reset(); }

    std::unique_ptr<TMWform> form;
    QStringList errors;
    QStringList questions;
    platform::ModalResult answer = platform::mrYes;
    RecordingPlayer player;
    int beeps = 0;
    QStringList editorFiles;
};

// A board of a test's own: its folder, the window, and the steps most tests
// begin with.
struct BoardFixture {
    ScopedWorkFolder folder;
    WindowUnderTest t;
    TMWform* w = nullptr;

    // Files of an earlier run: the item lists in page order (SHOW first),
    // the rest valid and empty.
    void writeFiles(const QList<QStringList>& lists = {}, const QByteArray& settings = SettingsBytes()) {
        WriteValidDataSet(folder.path());
        WriteBytes(folder.file("REC.CON"), settings);
        for (int i = 0; i < lists.size(); ++i)
            WriteBytes(folder.file(data::ListFileNames[i]), data::ListToBytes(lists[i]));
    }
    // Started (uncovered unless told), active, the sounds of the start
    // forgotten; false when it could not be or reported an error.
    bool open(bool uncover = true) {
        w = uncover ? t.startUncovered() : t.start();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return false;
        t.player.played.clear();
        return t.errors.isEmpty();
    }
    void clickTab(int page) {
        QTabBar* bar = w->Pager->tabBar();
        Click(bar, bar->tabRect(page).center());
    }
    // Opened uncovered with the clock stopped, on `page` by its tab, the
    // sounds so far forgotten; false when any of it failed.
    bool openOn(int page) {
        if (!open())
            return false;
        w->Timer1->stop();
        clickTab(page);
        t.player.played.clear();
        return w->PageIndex() == page;
    }
    static QPoint rowCenter(TListBox* list, int row) { return list->ItemRect(row).center(); }
    // A plain click on the first row, Ctrl-clicks on the others.
    void clickRows(TListBox* list, const QList<int>& rows) {
        for (int i = 0; i < rows.size(); ++i)
            Click(list->viewport(), rowCenter(list, rows[i]), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
};
