// The window's early layout and palette, its owner-drawn tabs, its sounds
// and its non-visual components.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/dialogs/TColorDialog.h"
#include "platform/dialogs/TFindDialog.h"
#include "platform/dialogs/TOpenDialog.h"
#include "platform/services/Sound.h"
#include "platform/services/SystemColors.h"
#include "window/BoardColors.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <vector>

namespace {
// A single-border window's frame on each side; with the 1071-pixel client
// area the outer width is 1077.
constexpr int FrameWidth = 3;

void SetLeft(QWidget* w, int left) { w->move(left, w->y()); }

// The lines of a text resource of the program (ASCII, LF line ends).
QStringList ReadResourceLines(const QString& path) {
    QFile f(path);
    // A resource that cannot be opened gives an empty list, with no message and no exception.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    // The LF that ends the last line leaves one empty string behind it: "a\nb\n" splits into "a",
    // "b" and "". Only that one goes; blank lines further up stay, and an empty resource gives no
    // lines at all.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// Worked out from the client width, so it holds before the window has been shown and has a real
// frame. The constructor must have fixed the size first.
int TMWform::OuterWidth() const { return width() + 2 * FrameWidth; }

void TMWform::EarlyLayout() {
    const int W = OuterWidth();
    tolvy->SetMonthBackColor(FieldColor);
    // Centred on the outer width, then moved 8 pixels left. With an outer width of 1077, W / 2 is
    // 538, so a label 200 wide lands at 538 - 100 - 8 = 430.
    SetLeft(HOTLAB, W / 2 - HOTLAB->width() / 2 - 8);
    SetLeft(helper, W / 2 - helper->width() / 2 - 14);
}

// The colours of the frame: the window, the top and bottom bars and the cover.
void TMWform::ApplyPalette() {
    const int W = OuterWidth();

    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ColorToRGB(MainColor));
    setPalette(p);
    setAutoFillBackground(true);

    MWpanel->SetColor(MainColor);
    for (TColorButton* b : {marc, BAK, addto, fixbutt, utu, permit})
        b->SetColor(MainColor);
    TSHOW->SetColor(MainColor);
    jv->SetGradientColor(MainColor);
    lm4->SetBrushBackColor(MainColor);

    fix->SetColor(FieldColor);
    SCROLZ->SetColor(FieldColor);
    CAPSHOW->SetFontColor(FieldColor);
    PIMP->SetFontColor(FieldColor);
    newans->SetFontColor(FieldColor);
    bottshape->SetBrushColor(BottomShapeColor);
    bottshape->SetPenColor(BottomShapeColor);

    // The cover's column: picture, password field, Enter and the strip.
    SetLeft(PIC, W / 2 - PIC->width() / 2 - 10);
    secure->SetColor(MainColor);
    SetLeft(prompt, PIC->x());
    SetLeft(permit, prompt->x());
    SetLeft(lm4, PIC->x());
    secure->SetColor(FieldColor);
}

// The colours of the controls on the pages.
void TMWform::applyPagePalette() {
    Panel1->SetColor(MainColor);
    TColorButton* const buttons[] = {conceal,  delbutt,   addbutt, FOPEN,   FIXER,     BOLDER,
                                     itemfind, itemprint, saving,  linesel, searchmem, PRINTMEM};
    for (TColorButton* b : buttons)
        b->SetColor(MainColor);
    VIPER->SetColor(MainColor);
    for (TNewPanel* panel : {N6, n1, n2, n3, n4, n5, N8})
        panel->SetColor(MainColor);
    for (TktMultiBevel* frame : {K1, k2, K3, k4, K5, K6, K7, ksearch})
        frame->SetColor(MainColor);

    tolvy->SetMonthBackColor(FieldColor);
    TEdit* const fields[] = {JOTTER, EP1,      EP2,    EP3,      EP4,  EP5,      litres, display7, kilos, pounds,
                             CENTS,  DISPLAY1, Meters, display2, fahr, display3, ounces, display6, FEET,  DISPLAY8};
    for (TEdit* e : fields)
        e->SetColor(FieldColor);
    SPINE->SetColor(FieldColor);
    SPINE1->SetColor(FieldColor);
    MEMOLOG->SetColor(FieldColor);
    fcom->SetColor(FieldColor);
    NewPanel8->SetColor(FieldColor);
    moveme->SetColor(FieldColor);
    helper->SetColor(FieldColor);
}

void TMWform::PagerDrawTab(QPainter& canvas, int TabIndex, const QRect& Rect, bool /*Active*/) {
    // Every tab alike, the active one included: the caption on the window's
    // colour, and the page in that colour too.
    const QColor back = palette().color(QPalette::Window);
    const QString caption = Pager->TabCaption(TabIndex);
    // Measured with the canvas's own font, so the filled rectangle fits the caption that is drawn.
    const QFontMetrics fm(canvas.font());
    const QPoint at(Rect.left() + TPageControl::TabPaddingX, Rect.top() + TPageControl::TabPaddingY);
    canvas.fillRect(QRect(at, QSize(fm.horizontalAdvance(caption), fm.height())), back);
    canvas.setPen(Qt::black);
    // drawText takes the baseline, not the top, hence the ascent: a top of 4 and an ascent of 11
    // put the baseline at 15.
    canvas.drawText(at.x(), at.y() + fm.ascent(), caption);

    QWidget* page = Pager->Page(TabIndex);
    QPalette p = page->palette();
    // This runs during painting, and a palette change asks for another repaint. Testing first
    // means a page is changed once and then left alone until the window's colour differs.
    if (!page->autoFillBackground() || p.color(QPalette::Window) != back) {
        p.setColor(QPalette::Window, back);
        page->setPalette(p);
        page->setAutoFillBackground(true);
    }
}

// The SOUND box is tested here, so callers need not look at it. FormActivate ticks the box, so
// sounds are on from the first activation.
void TMWform::PlayConfirmation() {
    if (SOUND->isChecked())
        MyWave->Play(1);
}

void TMWform::PlayCamera() {
    if (SOUND->isChecked())
        MyWave->Play(0);
}

void TMWform::createComponents() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The clock wakes once a second, just after the second begins (see
    // ScheduleClock); a coarse timer could be late by tens of milliseconds.
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    rtimer = new QTimer(this);
    rtimer->setObjectName(QStringLiteral("rtimer"));
    rtimer->setInterval(100);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(4000);
    // Every timer runs from the start; the clock's first tick is set by
    // FormCreate.
    for (QTimer* t : {Timer1, Timer2, rtimer, Timer3})
        t->start();
    markDiamondsMoving(); // they fly in from the start

    MyWave = new TLMDWaveList(this);

    FindDialog1 = new TFindDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    FindDialog1->SetOptions(frDown | frFindNext | frDisableMatchCase | frDisableUpDown | frDisableWholeWord);
    FINDER = new TFindDialog(this);
    FINDER->setObjectName(QStringLiteral("FINDER"));
    FINDER->SetOptions(frDown | frFindNext | frHideMatchCase | frHideUpDown | frMatchCase | frDisableMatchCase |
                       frDisableWholeWord);
    openme = new TOpenDialog(this);
    openme->setObjectName(QStringLiteral("openme"));
    openme->SetTitle(QStringLiteral("Open Text Type Files"));
    openme->SetOptions(ofHideReadOnly | ofEnableSizing);
    COLZ = new TColorDialog(this);
    COLZ->setObjectName(QStringLiteral("COLZ"));
    COLZ->SetOptions(cdFullOpen | cdPreventFullOpen | cdSolidColor | cdAnyColor);

    // The help text and the quarter hours of one day come with the form.
    onPages([this] { helper->SetLines(ReadResourceLines(QStringLiteral(":/media/help.txt"))); });
    TSHOW->SetItems(ReadResourceLines(QStringLiteral(":/media/times.txt")));
    TSHOW->SetText(QStringLiteral("TIMES"));

    using MenuEntries = std::vector<std::pair<const char*, const char*>>; // object name, caption
    auto menu = [this](const char* name, const MenuEntries& entries) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        for (const auto& [entryName, caption] : entries) {
            QAction* a = m->addAction(QLatin1String(caption));
            a->setObjectName(QLatin1String(entryName));
        }
        return m;
    };
    const char* delSel = "Delete Selected Item(s)";
    const char* delAll = "Delete All Items";
    const char* sort = "Sort Items";
    for (const ItemList& l : lists_) {
        MenuEntries entries{{l.deleteSelection.name, delSel}, {l.deleteAll.name, delAll}};
        if (l.sort.name)
            entries.emplace_back(l.sort.name, sort);
        this->*l.menu = menu(l.menuName, entries);
    }
    PopSEARCH = menu("PopSEARCH", {{"CopySelection1", "Copy Selection"}, {"SortItems1", sort}, {"Editor1", "Editor"}});
    POPFILES = menu("POPFILES", {{"DeleteSelection6", delSel}, {"DeleteAllItems7", delAll}});
    onPages([this] {
        for (const ItemList& l : lists_)
            l.list->SetPopupMenu(this->*l.menu);
        SCHLST->SetPopupMenu(PopSEARCH);
        LISTFILES->SetPopupMenu(POPFILES);
    });
}

void TMWform::wireLayout() {
    if (!WiringReaches(Pager))
        return;
    // The painter is the tab strip's: the tab is drawn before the signal returns.
    connect(
        Pager, &TPageControl::OnDrawTab, this,
        [this](QPainter& canvas, int index, const QRect& rect, bool active) {
            platform::Guard([&] { PagerDrawTab(canvas, index, rect, active); });
        },
        Qt::DirectConnection);
}
