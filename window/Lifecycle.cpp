// Creation, showing, first activation and destruction of the window, and the
// reading and writing of the twelve data files.
#include "window/KALDENS.h"

#include "platform/core/Errors.h"
#include "platform/services/Accelerators.h"
#include "platform/services/Application.h"
#include "platform/services/Fonts.h"
#include "platform/services/Startup.h"
#include "window/data/DataFiles.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <future>
#include <memory>
#include <vector>

using platform::Guard;

namespace {

// The settings lines of the form description: what a first run, or a
// settings file that could not be read, starts from.
QStringList DesignSettings() {
    return {QStringLiteral("22"),
            QStringLiteral("22"),
            QString(),
            QStringLiteral("LIST_1"),
            QStringLiteral("LIST_2"),
            QStringLiteral("LIST_3"),
            QStringLiteral("LIST_4"),
            QStringLiteral("LIST_5"),
            QStringLiteral("Georgia"),
            QStringLiteral("-2147483643"),
            QStringLiteral("-2147483640"),
            QString(),
            QString(),
            QStringLiteral("MARQUEE")};
}

// Something stands under the name: a file of any kind, or a link, even one
// that leads nowhere.
bool Present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QStringList AllDataFileNames() {
    QStringList names;
    names << data::PasswordFileName << data::MarkListFileName << data::SettingsFileName;
    for (QLatin1StringView name : data::ListFileNames)
        names << name;
    return names;
}

} // namespace

// The pages' members are null until BuildPages.
TMWform::TMWform(QWidget* parent)
    : QWidget(parent), Ui::PageInclude(), Ui::PageList1(), Ui::PageList2(), Ui::PageList3(), Ui::PageList4(),
      Ui::PageList5(), Ui::PageConfigure(), Ui::PageSearch(), Ui::PageLog(), Ui::PageHelp() {
    Ui::MWform::setupUi(this);
    makeListTable();
    // The buttons take their state and shades once the form's properties
    // are all in place.
    for (TColorButton* button : findChildren<TColorButton*>())
        button->Loaded();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(1071, 707);
    // Read as the BMP it is: an icon made from the file name would have
    // every image-format plugin loaded to look at its content. A BMP is
    // decoded by Qt's own code, where a PNG would bring in libpng and zlib
    // for this one small picture.
    QImageReader icon(QStringLiteral(":/media/corkwise-icon.bmp"), "bmp");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    createComponents();
    wireAll();
    // The window's accelerators: the cover shuts out those of the pages.
    platform::InstallAccelerators(this);
    Guard([this] { FormCreate(this); });
    platform::ReleaseFreedMemory(); // what reading the files left behind
}

TMWform::~TMWform() { Destroy(); }

void TMWform::Destroy() {
    if (destroyed_)
        return;
    // The files are written from the pages' controls.
    BuildPages();
    destroyed_ = true;
    Guard([this] { FormDestroy(this); });
}

void TMWform::wireAll() {
    wireLayout();
    wireNavigation();
    wireRouting();
    wireListKeys();
    wireDragDrop();
    wireItemEditor();
    wireBoxes();
    wireConfigure();
    wireConverters();
    wireCover();
    wireMarks();
    wireAppendFiles();
    wireSearchEdit();
    wireLogTools();
}

bool TMWform::WiringReaches(const QObject* control) const {
    if (!control)
        return false; // on a page not built yet
    if (!buildingPages_)
        return true;
    // The pages lie side by side in the tab strip's stack: the control is
    // one of the ten after SHOW or lies on one.
    const QObject* const stack = Corkwise->parent();
    for (const QObject* o = control; o; o = o->parent())
        if (o->parent() == stack && o != Corkwise)
            return true;
    return false;
}

void TMWform::onPages(std::function<void()> work) { pageWork_.push_back(std::move(work)); }

QStringList TMWform::settingsLines() const { return pagesBuilt_ && !buildingPages_ ? KEEP->Items() : startSettings_; }

QString TMWform::keepLine(int index) const { return data::SettingsLineAt(settingsLines(), index); }

void TMWform::BuildPages() {
    if (pagesBuilt_ || buildingPages_)
        return;
    buildingPages_ = true;
    Ui::PageInclude::setupUi(Entries);
    Ui::PageList1::setupUi(LIST_1);
    Ui::PageList2::setupUi(LIST_2);
    Ui::PageList3::setupUi(LIST_3);
    Ui::PageList4::setupUi(LIST_4);
    Ui::PageList5::setupUi(LIST_5);
    Ui::PageConfigure::setupUi(CONFIGURE);
    Ui::PageSearch::setupUi(SEARCH);
    Ui::PageLog::setupUi(LOG);
    Ui::PageHelp::setupUi(HELP);
    makeListTable();
    for (TTabSheet* page : {Entries, LIST_1, LIST_2, LIST_3, LIST_4, LIST_5, CONFIGURE, SEARCH, LOG, HELP}) {
        for (TColorButton* button : page->findChildren<TColorButton*>())
            button->Loaded();
        // A control made on a page in view would stay hidden.
        if (page->isVisible())
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    w->show();
    }
    wireAll();
    restoreFocusOrder();
    pagesBuilt_ = true;
    // What creation did to the pages' controls, in its order; the data it
    // kept goes with it.
    {
        const std::vector<std::function<void()>> work = std::move(pageWork_);
        pageWork_.clear();
        // The window is on the screen by now: what this work repaints is
        // taken into one repaint of the whole window afterwards. A repaint
        // of a part of it would leave the window system's connection a
        // copy buffer of that part's size (2 MB for the SHOW page) for the
        // rest of the run.
        const bool updating = updatesEnabled();
        setUpdatesEnabled(false);
        Guard([&] {
            for (const std::function<void()>& w : work)
                w();
        });
        setUpdatesEnabled(updating);
    }
    startSettings_.clear();
    buildingPages_ = false;
    platform::ReleaseFreedMemory(); // what the data read at start left behind
    if (activationPending_) {
        activationPending_ = false;
        Guard([this] { FormActivate(this); });
    }
}

// Controls join the end of the window's focus chain as they are made, so the
// pages' controls came after those of the bottom bar and the cover. Those
// that Tab stops at are put back after the pages' ones, as in the form: Tab
// goes through the controls in the form's order. (Taking the two panels out
// and putting them back would do the same for every control, but costs the
// memory of a second showing of both.)
void TMWform::restoreFocusOrder() {
    QList<QWidget*> tail;
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (MWpanel->isAncestorOf(w) || secure->isAncestorOf(w))
            tail << w;
        else
            last = w;
    }
    for (QWidget* w : tail) {
        QWidget::setTabOrder(last, w);
        last = w;
    }
}

void TMWform::FormCreate(QObject* Sender) {
    // The files are read where they are written: in the program's folder,
    // whatever folder the board was started from.
    const QString folder = platform::ProgramFolder();
    // Nothing exists yet on a first run: start from the form's contents
    // without a word, and write every file at shut-down.
    bool firstRun = true;
    for (const QString& name : AllDataFileNames())
        firstRun = firstRun && !Present(folder + name);

    // The board is covered before anything else can happen, even should a
    // later step fail.
    coverPages(true);
    // The right-hand diamond starts with only its tip inside the window.
    LM2->move(OuterWidth() - 30, LM2->y());
    // Qt paints every window double-buffered.

    // Every file is read and decoded on a thread of its own while creation
    // goes on; its contents (or its error) are taken below at the step that
    // reads it, so the messages come in file order. What goes into the
    // pages' controls (SHOW's too, which the cover hides) is kept until
    // they are built, and put in then in the same order.
    const auto policy = firstRun ? std::launch::deferred : std::launch::async;
    auto listFile = [&](QLatin1StringView name) {
        return std::async(policy, [p = QString(folder + name)] { return data::ReadListFile(p); });
    };
    // The item lists take their rows as read: a thread that kept a string
    // per line would leave its heap that size for the rest of the run.
    auto itemListFile = [&](QLatin1StringView name) {
        return std::async(policy, [p = QString(folder + name)] { return data::ReadListRows(p); });
    };
    auto passwordFile =
        std::async(policy, [p = QString(folder + data::PasswordFileName)] { return data::ReadPasswordFile(p); });
    auto markList = listFile(data::MarkListFileName);
    auto settings = listFile(data::SettingsFileName);
    std::future<platform::TextRows> itemLists[ItemListCount];
    for (const ItemList& l : lists_)
        itemLists[l.page] = itemListFile(l.fileName);
    auto logFile = std::async(policy, [p = QString(folder + data::LogFileName)] { return data::ReadTextFileBytes(p); });
    auto recentFiles = itemListFile(data::RecentFilesFileName);

    data::PasswordFile password;
    auto readFile = [&](const QString& name, auto&& read) {
        if (firstRun)
            return;
        try {
            read(name);
        } catch (const std::exception& e) {
            // A file that is there but was not read is never overwritten.
            if (Present(folder + name))
                unreadFiles_.insert(name);
            // Named as the board names it, without the folder.
            if (dynamic_cast<const platform::EPlatformError*>(&e))
                platform::ShowErrorMessage(QStringLiteral("Cannot open file %1").arg(name));
            else
                platform::HandleException(e);
        }
    };

    readFile(data::PasswordFileName, [&](const QString&) { password = passwordFile.get(); });
    onPages([this, today = QDate::currentDate()] { tolvy->SetDate(today); });
    Timer1->start(10); // the first tick comes at once, the next ones with the second
    onPages([this] { EarlyLayout(); });
    readFile(data::MarkListFileName,
             [&](const QString&) { onPages([this, marks = markList.get()] { VIPER->SetItems(marks); }); });

    startSettings_ = DesignSettings();
    readFile(data::SettingsFileName, [&](const QString&) { startSettings_ = settings.get(); });
    onPages([this, lines = startSettings_] { KEEP->SetItems(lines); });
    applySettings();

    onPages([this, Sender] {
        FNOM->SetCaption(Listshow->font().family().toUpper());
        Guard([&] { FIXERClick(Sender); });
    });

    for (const ItemList& l : lists_) {
        const int page = l.page;
        // On a first run the lists start empty: the SHOW list's form holds
        // one empty item.
        if (firstRun)
            onPages([this, page] { lists_[std::size_t(page)].list->Clear(); });
        readFile(l.fileName, [&](const QString&) {
            auto rows = std::make_shared<platform::TextRows>(itemLists[page].get());
            onPages([this, page, rows] { lists_[std::size_t(page)].list->SetItems(std::move(*rows)); });
        });
    }
    readFile(data::LogFileName,
             [&](const QString&) { onPages([this, bytes = logFile.get()] { MEMOLOG->SetTextBytes(bytes); }); });
    readFile(data::RecentFilesFileName, [&](const QString&) {
        auto rows = std::make_shared<platform::TextRows>(recentFiles.get());
        onPages([this, rows] { LISTFILES->SetItems(std::move(*rows)); });
    });

    // The formats hold for the whole run, whatever the system does meanwhile.
    Dates = platform::DateSettings::FromLocale();

    // The hint pause of 10 ms is the application's (platform/services/Startup.cpp).
    Pager->SetOwnerDraw(true);

    ApplyPalette();
    onPages([this] { applyPagePalette(); });

    Mpass->SetText(password.password + password.tail);
    passwordTail_ = password.tail;
    onPages([this, p = password.password] { passhold->SetText(p); });

    fix->setEnabled(false);
    STAT->setEnabled(false);
    MWpanel->setEnabled(false);

    if (startSettings_.size() > data::PasswordHintLine)
        onPages([this, hint = keepLine(data::PasswordHintLine)] { HINTING->SetText(hint); });

    Pager->SetActivePageIndex(0);
    setWindowTitle(QStringLiteral("CORKWISE "));
    CAPSHOW->SetCaption(QStringLiteral("SHOW"));
}

// Settings lines into their controls. A short file is reported once, where
// the marquee flags are read; the lines it lacks keep the form's values. The
// lines are read and converted now (so a bad one is reported at creation);
// the controls take them when the pages are built.
void TMWform::applySettings() {
    Guard([&] {
        if (keepLine(data::ShowHintLine) == QLatin1String(data::SettingsYes)) {
            onPages([this] { mark->setChecked(true); });
            if (keepLine(data::ShowReminderLine) == QLatin1String(data::SettingsYes))
                onPages([this] { nowthen->setChecked(true); });
        }
    });

    auto line = [&](int index, auto&& apply) {
        if (index < startSettings_.size())
            Guard([&] { apply(keepLine(index)); });
    };
    line(data::ListTextSizeLine,
         [&](const QString& s) { onPages([this, v = data::SettingsInt(s)] { SPINE->SetValue(v); }); });
    line(data::LogTextSizeLine,
         [&](const QString& s) { onPages([this, v = data::SettingsInt(s)] { SPINE1->SetValue(v); }); });
    line(data::ReminderLine, [&](const QString& s) { onPages([this, s] { JOTTER->SetText(s); }); });
    for (const ItemList& l : lists_)
        if (l.nameLine >= 0)
            line(l.nameLine, [&](const QString& s) {
                onPages([this, page = l.page, s] { lists_[std::size_t(page)].nameEdit->SetText(s); });
            });
    line(data::FontNameLine, [&](const QString& s) { onPages([this, s] { Label6->SetCaption(s); }); });
    line(data::ListColorLine,
         [&](const QString& s) { onPages([this, c = data::SettingsInt(s)] { Listshow->SetColor(c); }); });
    line(data::ListTextColorLine,
         [&](const QString& s) { onPages([this, c = data::SettingsInt(s)] { Listshow->SetFontColor(c); }); });

    onPages([this] {
        std::vector<TListBox*> others;
        for (const ItemList& l : lists_)
            if (l.list != Listshow)
                others.push_back(l.list);
        others.insert(others.end(), {SCHLST, LISTFILES});
        for (TListBox* list : others) {
            list->SetColor(Listshow->Color());
            list->SetFontColor(Listshow->FontColor());
        }
        const QString fontName = Label6->Caption();
        if (!fontName.isEmpty()) {
            std::vector<QWidget*> fonted;
            for (const ItemList& l : lists_)
                fonted.push_back(l.list);
            fonted.insert(fonted.end(), {SCHLST, LISTFILES, MEMOLOG});
            for (QWidget* w : fonted)
                w->setFont(platform::WithChosenFamily(w->font(), fontName));
        }
    });
}

void TMWform::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (shown_ || e->spontaneous())
        return;
    shown_ = true;
    if (windowHandle())
        windowHandle()->installEventFilter(this);
    centreFrame();
    Guard([this] { FormShow(this); });
    // The window comes up as the active one; its first activation follows.
    activateWindow();
    // Where the system does not report the activation, it is taken as done.
    QTimer::singleShot(0, this, [this] {
        centreFrameOnceKnown();
        firstActivation();
    });
    // A window that is never painted (shown minimised, say) builds its
    // pages all the same.
    QTimer::singleShot(PagesFallbackMs, this, [this] { BuildPages(); });
}

// Centred on the screen as the user sees it: the whole frame, title bar
// included. A window manager gives the frame only after the window is
// shown, so the window is centred again, once, when the frame is known.
void TMWform::centreFrame() {
    QScreen* s = screen();
    if (!s)
        return;
    const QRect frame = frameGeometry();
    frameCentred_ = frame.size() != size();
    QRect centred(QPoint(), frame.size());
    centred.moveCenter(s->availableGeometry().center());
    move(centred.topLeft());
}

void TMWform::centreFrameOnceKnown() {
    if (shown_ && !frameCentred_ && frameGeometry().size() != size())
        centreFrame();
}

void TMWform::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    centreFrameOnceKnown();
}

void TMWform::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    centreFrameOnceKnown();
    if (e->type() == QEvent::ActivationChange)
        firstActivation();
}

// Activation is reported once: the first time the window becomes active after
// it was shown. Focus coming back from a dialog or another program runs
// nothing.
void TMWform::firstActivation() {
    if (activated_ || !shown_)
        return;
    activated_ = true;
    // It reads the pages' controls: before they are built it waits for them.
    if (!pagesBuilt_ || buildingPages_) {
        activationPending_ = true;
        return;
    }
    Guard([this] { FormActivate(this); });
}

bool TMWform::eventFilter(QObject* watched, QEvent* e) {
    // The pages are built once the first frame is on the screen: the window
    // paints and flushes it while it handles its first exposure, and the
    // timer runs after that.
    if (watched == windowHandle() && (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest) &&
        windowHandle()->isExposed() && !pagesBuilt_ && !buildQueued_) {
        buildQueued_ = true;
        QTimer::singleShot(0, this, [this] { BuildPages(); });
    }
    return QWidget::eventFilter(watched, e);
}

void TMWform::FormShow(QObject*) {
    prompt->setFocus();
    SCROLZ->SetFontColor(platform::clBlack);
}

void TMWform::FormActivate(QObject*) {
    VIPER->SetText(VIPER->count() > 0 ? VIPER->itemText(0) : QString());
    prompt->setFocus();
    SOUND->setChecked(true);
    SCROLZ->SetScrolling(true);
    Guard([&] {
        if (keepLine(data::ShowHintLine) == QLatin1String(data::SettingsYes)) {
            SCROLZ->SetLine(0, HINTING->Text());
            SCROLZ->SetLine(2, nowthen->isChecked() ? JOTTER->Text() : QString::fromLatin1(data::SettingsMarquee));
        }
    });
    SCROLZ->SetLine(1, QString());
}

void TMWform::FormDestroy(QObject*) {
    ProgramFolder = platform::ProgramFolder();
    // Files are written into the program's folder even when a dialog has
    // moved the current directory elsewhere; they are named by full path, so
    // a folder that cannot be made current still receives them.
    QStringList failures;
    if (!QDir::setCurrent(ProgramFolder))
        failures << QStringLiteral("I/O error 3");
    failures << writeDataFiles();
    // Every file is on disk before the first box goes up: a session that is
    // ended while a box waits loses nothing.
    for (const QString& message : failures)
        platform::ShowErrorMessage(message);
}

QStringList TMWform::writeDataFiles() {
    const QString folder = ProgramFolder;
    QStringList failures;
    // Every file is attempted: one that cannot be written keeps none of the
    // others from being written. A file that exists but was not read at
    // start is left as it is. The files are encoded and written each on a
    // thread of its own, from copies of their contents taken here (each
    // still committed whole or not at all); failures are then reported in
    // file order.
    struct Writing {
        QString name;
        std::future<void> done;
    };
    std::vector<Writing> writing;
    auto write = [&](const QString& name, std::function<void(const QString&)> doWrite) {
        if (unreadFiles_.contains(name))
            return;
        writing.push_back({name, std::async(std::launch::async,
                                            [doWrite = std::move(doWrite), path = folder + name] { doWrite(path); })});
    };

    for (const ItemList& l : lists_)
        write(l.fileName, [rows = l.list->Rows()](const QString& path) { data::WriteListFile(path, rows); });
    write(data::LogFileName,
          [bytes = MEMOLOG->TextBytes()](const QString& path) { data::WriteFileBytes(path, bytes); });
    write(data::RecentFilesFileName,
          [rows = LISTFILES->Rows()](const QString& path) { data::WriteListFile(path, rows); });

    QStringList keep = KEEP->Items();
    using data::SetSettingsLine;
    SetSettingsLine(keep, data::ListTextSizeLine, data::IntToStr(SPINE->Value()));
    SetSettingsLine(keep, data::LogTextSizeLine, data::IntToStr(SPINE1->Value()));
    SetSettingsLine(keep, data::ReminderLine, JOTTER->Text());
    for (const ItemList& l : lists_)
        if (l.nameEdit)
            SetSettingsLine(keep, l.nameLine, l.nameEdit->Text());
    SetSettingsLine(keep, data::FontNameLine, Label6->Caption());
    SetSettingsLine(keep, data::ListColorLine, data::IntToStr(Listshow->Color()));
    SetSettingsLine(keep, data::ListTextColorLine, data::IntToStr(Listshow->FontColor()));
    SetSettingsLine(keep, data::PasswordHintLine, HINTING->Text());
    SetSettingsLine(keep, data::ShowHintLine, mark->isChecked() ? QString::fromLatin1(data::SettingsYes) : QString());
    SetSettingsLine(keep, data::ShowReminderLine,
                    nowthen->isChecked() ? QString::fromLatin1(data::SettingsYes)
                                         : QString::fromLatin1(data::SettingsMarquee));
    KEEP->SetItems(keep);

    // The hidden memo carries the password to its file: its first line is
    // the password in force, what followed it in the file stays behind it.
    const QString password = passhold->Text();
    Mpass->SetText(password + passwordTail_);

    write(data::SettingsFileName, [keep](const QString& path) { data::WriteListFile(path, keep); });
    write(data::MarkListFileName, [items = VIPER->Items()](const QString& path) { data::WriteListFile(path, items); });
    write(data::PasswordFileName, [file = data::PasswordFile{password, passwordTail_}](const QString& path) {
        data::WritePasswordFile(path, file);
    });

    for (Writing& w : writing) {
        try {
            w.done.get();
        } catch (const platform::EPlatformError&) {
            failures << QStringLiteral("Cannot create file %1").arg(w.name);
        } catch (const std::exception& e) {
            failures << QString::fromLocal8Bit(e.what());
        }
    }
    return failures;
}
