#pragma once
// TMWform: the board's one window. The controls come from the form
// descriptions: resources/KALDENS.ui holds the frame (the top bar, the tab
// strip with its eleven pages, the SHOW page's controls, the bottom bar and
// the cover) and one form per other page holds that page's controls
// (resources/PageInclude.ui, PageList1.ui to PageList5.ui, PageConfigure.ui,
// PageSearch.ui, PageLog.ui, PageHelp.ui). The window is shown with the frame
// alone; the ten pages behind the cover are built just after its first frame
// is on the screen (BuildPages, Lifecycle.cpp). Every behaviour is a handler
// named after its control and event. The handlers live in one file per area:
//   Lists.cpp       the table of the seven item lists
//   Lifecycle.cpp   creation, showing, first activation, destruction, data files
//   Layout.cpp      early layout, palette, tab drawing, sounds, components
//   Navigation.cpp  page changes, Home, the clock, SOUND
//   Routing.cpp     clicks on the item lists, the log line
//   ListKeys.cpp    list keys, deleting, sorting
//   DragDrop.cpp    reordering by dragging
//   ItemEditor.cpp  the bottom bar's item editor
//   Cover.cpp       the cover panel and the password
//   Boxes.cpp       the INCLUDE page's target boxes
//   Marks.cpp       the mark list and the Mark button
//   AppendFiles.cpp appending text files, the recently appended files
//   Configure.cpp   list names, text sizes, font, colours, bold
//   Converters.cpp  the seven unit converters
//   SearchEdit.cpp  the SEARCH/EDIT page: the search list, Find, Copy
//                   Selection, Sort, the list editor and Save
//   LogTools.cpp    the LOG page's tool panel: dragging it, LineSelect, Search
//   Printing.cpp    Print on both pages: the print file and the text editor
// Each area connects its controls' events to its handlers in a wiring
// function of its own (wireNavigation and so on, with the helpers of
// window/Wiring.h); the constructor calls them for the frame's controls and
// BuildPages calls them again for the pages' controls.
// The file formats, the log line and the other code without widgets are in
// window/data/.
#include "platform/core/DateFormat.h"
#include "ui_KALDENS.h"
#include "ui_PageConfigure.h"
#include "ui_PageHelp.h"
#include "ui_PageInclude.h"
#include "ui_PageList1.h"
#include "ui_PageList2.h"
#include "ui_PageList3.h"
#include "ui_PageList4.h"
#include "ui_PageList5.h"
#include "ui_PageLog.h"
#include "ui_PageSearch.h"
#include "window/data/Converters.h"

#include <QLatin1StringView>
#include <QPersistentModelIndex>
#include <QSet>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QMenu;
class TLMDWaveList;
class TFindDialog;
class TOpenDialog;
class TColorDialog;
class TMemo;
class TRadioButton;
class QAction;
class QTimer;

class TMWform : public QWidget,
                public Ui::MWform,
                public Ui::PageInclude,
                public Ui::PageList1,
                public Ui::PageList2,
                public Ui::PageList3,
                public Ui::PageList4,
                public Ui::PageList5,
                public Ui::PageConfigure,
                public Ui::PageSearch,
                public Ui::PageLog,
                public Ui::PageHelp {
    Q_OBJECT

public:
    // An entry of an item list's pop-up menu: its object name and handler.
    struct MenuEntry {
        const char* name = nullptr; // nullptr: the menu has no such entry
        void (TMWform::*handler)(QObject*) = nullptr;
    };

    // One of the seven item lists (SHOW, INCLUDE, LIST_1 ... LIST_5) and
    // what belongs to it. The table of them (ItemLists(), in page order) is
    // the one place that pairs a list with its page, file, menu, boxes and
    // handlers; every area builds on it.
    struct ItemList {
        TListBox* list = nullptr;
        int page = 0;                    // its page on the tab strip, 0 to 6
        QLatin1StringView fileName;      // its data file
        QMenu* TMWform::*menu = nullptr; // the window's field of its pop-up menu
        const char* menuName = nullptr;
        MenuEntry deleteSelection, deleteAll, sort;
        TCheckBox* targetBox = nullptr;                   // INCLUDE's box that copies to it (not for INCLUDE)
        TEdit* nameEdit = nullptr;                        // its name on CONFIGURE (the five renameable lists)
        int nameLine = -1;                                // the settings line of that name
        TRadioButton* searchRadio = nullptr;              // picks it on SEARCH/EDIT
        void (TMWform::*searchClick)(QObject*) = nullptr; // that radio button's handler
        // The boxes on its page that pass a clicked item on, where it has them.
        TCheckBox* toShow = nullptr;
        TCheckBox* toInclude = nullptr;
        TCheckBox* toLog = nullptr;
        void (TMWform::*click)(QObject*) = nullptr;
        void (TMWform::*keyDown)(QObject*, int&, Qt::KeyboardModifiers) = nullptr;
        void (TMWform::*dragOver)(QObject*, QObject*, int, int, int, bool&) = nullptr;
        void (TMWform::*dragDrop)(QObject*, QObject*, int, int) = nullptr;
    };
    static constexpr int ItemListCount = 7;
    using ItemListTable = std::array<ItemList, ItemListCount>;

    // Creates the window from its form description and runs FormCreate.
    explicit TMWform(QWidget* parent = nullptr);
    // Runs FormDestroy (once), which writes every data file.
    ~TMWform() override;
    // Writes the data files now, as destruction would; later calls do nothing.
    void Destroy();

    // Builds the controls of the ten pages after SHOW and gives them what
    // creation gave them: their wiring, the data read at start, settings and
    // colours. Runs once, just after the window's first frame has been
    // painted; anything that needs those controls sooner (a handler, the
    // first activation, destruction) builds them first. Until then their
    // members are null. Later calls do nothing.
    void BuildPages();
    bool PagesBuilt() const { return pagesBuilt_; }
    // A window not painted by then builds its pages all the same.
    static constexpr int PagesFallbackMs = 500;
    // Whether the wiring being done now connects this control: at creation
    // every control that exists, while the pages are built only theirs.
    bool WiringReaches(const QObject* control) const;

    // ---- Life events
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // ---- Layout, palette, sounds
    void EarlyLayout();
    void ApplyPalette();
    void PagerDrawTab(QPainter& canvas, int TabIndex, const QRect& Rect, bool Active);
    void PlayConfirmation();
    void PlayCamera();
    int OuterWidth() const; // W: the window's outer width (client width plus frame)

    // ---- Pages, clock, top bar
    void PagerChange(QObject* Sender);
    void BAKClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    // Starts Timer1 for its next tick, ClockLagMs after the next second begins.
    void ScheduleClock();
    static constexpr int ClockLagMs = 2;
    void SOUNDClick(QObject* Sender);
    void ListshowDblClick(QObject* /*Sender*/) {}
    void bottshapeMouseUp(QObject* /*Sender*/) {}
    void clearClick(QObject* /*Sender*/) {}
    int PageIndex() const;
    TListBox* ListForPage(int page) const; // nullptr for pages 7 to 10
    const ItemListTable& ItemLists() const { return lists_; }

    // ---- Routing and the log
    void ListshowClick(QObject* Sender);
    void ListincludeClick(QObject* Sender);
    void LB1Click(QObject* Sender);
    void LB2Click(QObject* Sender);
    void LB3Click(QObject* Sender);
    void LB4Click(QObject* Sender);
    void LB5Click(QObject* Sender);
    void AppendLogLine(const QString& item);
    bool ClickArmed(int listPage) const { return clickArmed_[std::size_t(listPage)]; }

    // ---- List keys, deleting, sorting
    void ListshowKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ListincludeKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LB1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LB2KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LB3KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LB4KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LB5KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DeleteSelection1Click(QObject* Sender);
    void DeleteAllItems1Click(QObject* Sender);
    void Delete1Click(QObject* Sender);
    void DeleteAll1Click(QObject* Sender);
    void SortItems4Click(QObject* Sender);
    void SELECTION1Click(QObject* Sender);
    void DeleteAllItems2Click(QObject* Sender);
    void SortItems3Click(QObject* Sender);
    void DeleteSelection2Click(QObject* Sender);
    void DeleteAllItems3Click(QObject* Sender);
    void SortItems2Click(QObject* Sender);
    void DeleteSelection3Click(QObject* Sender);
    void DeleteAllItems4Click(QObject* Sender);
    void SortItems5Click(QObject* Sender);
    void DeleteSelection4Click(QObject* Sender);
    void DeleteAllItems5Click(QObject* Sender);
    void SortItems6Click(QObject* Sender);
    void DeleteSelection5Click(QObject* Sender);
    void DeleteAllItems6Click(QObject* Sender);
    void SortItems7Click(QObject* Sender);
    static void DeleteSelectedItems(TListBox* list);

    // ---- Dragging: all seven pairs do the same on their own list
    void ListshowDragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void ListincludeDragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void LB1DragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void LB2DragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void LB3DragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void LB4DragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void LB5DragOver(QObject* Sender, QObject* Source, int X, int Y, int State, bool& Accept);
    void ListshowDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void ListincludeDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void LB1DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void LB2DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void LB3DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void LB4DragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void LB5DragDrop(QObject* Sender, QObject* Source, int X, int Y);

    // ---- Item editor
    void STATDblClick(QObject* Sender);
    void TSHOWClick(QObject* Sender);
    void tolvyDblClick(QObject* Sender);
    void newansDblClick(QObject* Sender);
    void fixbuttClick(QObject* Sender);
    void addtoClick(QObject* Sender);
    void fixDblClick(QObject* Sender);
    void utuClick(QObject* Sender);
    void MWpanelMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void fixMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void AppendToEditor(const QString& piece);
    void OpenEditor();

    // ---- INCLUDE page boxes
    void ShowcheckClick(QObject* Sender);
    void List1checkClick(QObject* Sender);
    void List2checkClick(QObject* Sender);
    void List3checkClick(QObject* Sender);
    void List4checkClick(QObject* Sender);
    void List5checkClick(QObject* Sender);
    void inccheckClick(QObject* Sender);
    void UNCHECKClick(QObject* Sender);

    // ---- Marks and the mark list
    void VIPERKeyPress(QObject* Sender, QChar& Key);
    void addbuttClick(QObject* Sender);
    void delbuttClick(QObject* Sender);
    void VIPERClick(QObject* Sender);
    void marcClick(QObject* Sender);
    void marcMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // ---- Appending text files, the recently appended files
    void FOPENClick(QObject* Sender);
    void openmeCanClose(QObject* Sender, bool& CanClose);
    void openmeClose(QObject* Sender);
    void LISTFILESClick(QObject* Sender);
    void DeleteSelection6Click(QObject* Sender);
    void DeleteAllItems7Click(QObject* Sender);
    void LISTFILESKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

    // ---- Configure page
    void FIXERClick(QObject* Sender);
    void SPINEChange(QObject* Sender);
    void SPINE1Change(QObject* Sender);
    void fcomChange(QObject* Sender);
    void FONTCOLClick(QObject* Sender);
    void BKCOLClick(QObject* Sender);
    void BOLDERClick(QObject* Sender);
    void LISTFILESMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // ---- Unit converters: key filter, key release, the two directions
    void litresKeyPress(QObject* Sender, QChar& Key);
    void kilosKeyPress(QObject* Sender, QChar& Key);
    void CENTSKeyPress(QObject* Sender, QChar& Key);
    void MetersKeyPress(QObject* Sender, QChar& Key);
    void fahrKeyPress(QObject* Sender, QChar& Key);
    void ouncesKeyPress(QObject* Sender, QChar& Key);
    void FEETKeyPress(QObject* Sender, QChar& Key);
    void litresKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void kilosKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void CENTSKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void MetersKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void fahrKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ouncesKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void FEETKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void LTOGClick(QObject* Sender);
    void GTOLClick(QObject* Sender);
    void ktopClick(QObject* Sender);
    void ptokClick(QObject* Sender);
    void CTOMClick(QObject* Sender);
    void ITOCClick(QObject* Sender);
    void mtofClick(QObject* Sender);
    void ftomClick(QObject* Sender);
    void ftocClick(QObject* Sender);
    void ctofClick(QObject* Sender);
    void gtoOClick(QObject* Sender);
    void OtogClick(QObject* Sender);
    void SFSMClick(QObject* Sender);
    void SMSFClick(QObject* Sender);
    // One converter: its two radios, input and output, and per direction the
    // conversion and the kept value.
    struct UnitConverter {
        TRadioButton* direction1;
        TRadioButton* direction2;
        TEdit* input;
        TEdit* output;
        data::Conversion conversion1;
        data::Conversion conversion2;
        double* kept1;
        double* kept2;
    };
    // Converter n: 0 litres (SHOW), 1 kilos, 2 CENTS, 3 Meters, 4 fahr,
    // 5 ounces (LIST_1 to LIST_5), 6 FEET (SEARCH/EDIT).
    UnitConverter ConverterAt(int n);

    // ---- SEARCH/EDIT page
    void SearchShowClick(QObject* Sender);
    void search1Click(QObject* Sender);
    void search2Click(QObject* Sender);
    void search3Click(QObject* Sender);
    void search4Click(QObject* Sender);
    void search5Click(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void itemfindClick(QObject* Sender);
    void FINDERFind(QObject* Sender);
    void SCHLSTClick(QObject* Sender);
    void CopySelection1Click(QObject* Sender);
    void SortItems1Click(QObject* Sender);
    void Editor1Click(QObject* Sender);
    void editmemoKeyPress(QObject* Sender, QChar& Key);
    void savingClick(QObject* Sender);
    // Copies the list into the search list SCHLST.
    void LoadSearchList(const ItemList& l);

    // ---- LOG page tools
    void movemeMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void lineselClick(QObject* Sender);
    void searchmemClick(QObject* Sender);
    void FindDialog1Find(QObject* Sender);
    // Selects the whole line holding the start of the memo's selection,
    // without its line break.
    static void SelectCaretLine(TMemo* memo);

    // ---- Printing through the text editor
    void itemprintClick(QObject* Sender);
    void PRINTMEMClick(QObject* Sender);

    // ---- Cover and password
    void permitClick(QObject* Sender);
    void concealClick(QObject* Sender);
    void Timer2Timer(QObject* Sender);
    void rtimerTimer(QObject* Sender);
    void promptMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void passholdMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    bool Covered() const;

    // ---- Non-visual components
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* rtimer = nullptr;
    QTimer* Timer3 = nullptr;
    TLMDWaveList* MyWave = nullptr;     // the three sounds
    TFindDialog* FindDialog1 = nullptr; // searches the log
    TFindDialog* FINDER = nullptr;      // searches the search list
    TOpenDialog* openme = nullptr;      // picks a text file to append
    TColorDialog* COLZ = nullptr;       // list colours
    QMenu* pop1 = nullptr;
    QMenu* POP2 = nullptr;
    QMenu* POP3LB1 = nullptr;
    QMenu* Pop4LB2 = nullptr;
    QMenu* pop5lb3 = nullptr;
    QMenu* pop6lb4 = nullptr;
    QMenu* pop7lb5 = nullptr;
    QMenu* PopSEARCH = nullptr;
    QMenu* POPFILES = nullptr;

    // ---- Private fields of the window
    QString ProgramFolder;        // set at destruction
    platform::DateSettings Dates; // the date and time formats fixed at creation
    int FindPos = 0;              // index in SCHLST of the next item Find Next tests
    int FindCount = 0;            // matches found in the current search (ALLFOUND)

    // The converters' kept values: the result of the last conversion in each
    // direction, 0 until then and after a change of direction.
    double KilosToPoundsValue = 0;
    double PoundsToKilosValue = 0;
    double CMsToInchesValue = 0;
    double InchesToCMsValue = 0;
    double MetersToFeetValue = 0;
    double FeetToMetersValue = 0;
    double FahrenToCgradeValue = 0;
    double CgradeToFahrenValue = 0;
    double GramsToOuncesValue = 0;
    double OuncesToGramsValue = 0;
    double LitresToGallonsValue = 0;
    double GallonsToLitresValue = 0;
    double SqFtToSqMetresValue = 0;
    double SqMetresToSqFtValue = 0;

    // Files that exist but were not read at start: never overwritten.
    const QSet<QString>& UnreadFiles() const { return unreadFiles_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void makeListTable();
    void createComponents();
    void wireAll();
    // Work on the pages' controls, done when they are built, in the order given.
    void onPages(std::function<void()> work);
    void applyPagePalette();
    void restoreFocusOrder();
    QStringList settingsLines() const; // the settings list's lines, or those read at start
    // Each area connects its controls' events to its handlers.
    void wireLayout();      // Layout.cpp
    void wireNavigation();  // Navigation.cpp
    void wireRouting();     // Routing.cpp
    void wireListKeys();    // ListKeys.cpp
    void wireDragDrop();    // DragDrop.cpp
    void wireItemEditor();  // ItemEditor.cpp
    void wireBoxes();       // Boxes.cpp
    void wireConfigure();   // Configure.cpp
    void wireConverters();  // Converters.cpp
    void wireCover();       // Cover.cpp
    void wireMarks();       // Marks.cpp
    void wireAppendFiles(); // AppendFiles.cpp
    void wireSearchEdit();  // SearchEdit.cpp
    void wireLogTools();    // LogTools.cpp, with Print of Printing.cpp
    TCheckBox* appendBox(const ItemList& l) const;
    void untickAppendTargets();
    void converterKeyPress(QChar& key);
    void converterKeyUp(const UnitConverter& c);
    void converterChosen(const UnitConverter& c);
    void pickListColor(void (TListBox::*setColor)(TColor));
    void routeClick(int listPage);
    void dropOnList(TListBox* list, int x, int y);
    void listKeyDown(TListBox* list, int key, Qt::KeyboardModifiers shift);
    void deleteAllItems(TListBox* list);
    static void sortItems(TListBox* list);
    QString keepLine(int index) const; // raises "List index out of bounds" past the end
    void readDataFiles(bool firstRun);
    void applySettings();
    // Writes every data file and returns the message of each that failed.
    QStringList writeDataFiles();
    void coverPages(bool covered);
    void markDiamondsMoving();
    void firstActivation();
    void centreFrame();
    void centreFrameOnceKnown();
    QWidget* focusAfterUncover() const;

    // The list whose search radio button is on, or nullptr; tested in the
    // order SHOW, LIST_1 to LIST_5, INCLUDE.
    const ItemList* searchListOn() const;
    QString searchName(const ItemList& l) const; // the name PIMP shows for it

    // The list the list editor was last filled from, until Save or Escape
    // closes it; nullptr when the memo holds no list's items.
    const ItemList* editorSource_ = nullptr;

    ItemListTable lists_;
    std::array<bool, ItemListCount> clickArmed_{true, true, true, true, true, true, true};
    QPersistentModelIndex viperChosen_; // the mark-list entry last picked, if any
    qint64 clockSecond_ = -1;           // the second of the time the clock shows
    QSet<QString> unreadFiles_;
    QString passwordTail_; // what followed the password in its file
    bool shown_ = false;
    bool frameCentred_ = false; // centred with the frame the window manager gave
    bool activated_ = false;
    bool destroyed_ = false;
    bool pagesBuilt_ = false;
    bool buildingPages_ = false;
    bool buildQueued_ = false;
    bool activationPending_ = false; // activated before the pages were built
    std::vector<std::function<void()>> pageWork_;
    QStringList startSettings_; // the settings lines until the pages are built
};
