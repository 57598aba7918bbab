// The window as its form and creation leave it: palette, placement, tabs,
// start states, menus, hints and the two sounds.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/services/Hints.h"
#include "platform/services/SystemColors.h"
#include "window/BoardColors.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

// Starts the real window and compares what its form and creation leave behind with fixed numbers,
// texts and colours. Qt Test runs init before and cleanup after each test function, and again for
// each data row, so rows share no window and may change it freely. A function ending in _data
// fills the table whose columns its partner reads with QFETCH or QTEST. Controls are reached
// either as members of the form or by object name, so renaming a control in the form breaks rows
// here. Tests that need the pages in use first copy the password from passhold into prompt and
// click permit.
class TestLayout : public QObject {
    Q_OBJECT

    ScopedWorkFolder* folder_ = nullptr;
    WindowUnderTest* t_ = nullptr;
    TMWform* w_ = nullptr;

private slots:
    // The folder has to exist before the window, because starting the window reads the data files
    // from it. Nothing is put into it here, so these tests see the state of a first run.
    void init() {
        folder_ = new ScopedWorkFolder;
        t_ = new WindowUnderTest;
        // w_ is borrowed from t_: cleanup does not delete it, and it must not be used once t_ is
        // gone.
        w_ = t_->start();
    }
    // Reverse order of init: the window goes while its folder still exists, since shutting it down
    // writes the data files there.
    void cleanup() {
        delete t_;
        delete folder_;
    }

    void windowFrame() {
        QCOMPARE(w_->size(), QSize(1071, 707));
        // Equal minimum and maximum sizes are what keep the user from resizing the window, which
        // is why the maximize button has to be absent as well.
        QCOMPARE(w_->minimumSize(), w_->maximumSize());
        QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w_->windowIcon().isNull());
        // The outer width counts 6 pixels beyond the client width: 1071 + 6 = 1077.
        QCOMPARE(w_->OuterWidth(), 1077);
    }

    // The window's icon, at the sizes the window hands to the desktop and at
    // the sizes a task bar or a switcher asks for, has the pixels of the
    // icon as drawn. No size: each size the window hands over.
    void windowIconIsTheDrawnIcon_data() {
        QTest::addColumn<QSize>("size");
        // A default QSize is invalid (-1 by -1) and serves as the mark for "take the icon's own
        // sizes"; the other rows ask for one square size each.
        QTest::newRow("handed to the desktop") << QSize();
        for (int side : {16, 22, 24, 32, 48})
            QTest::newRow(qPrintable(QStringLiteral("asked for %1").arg(side))) << QSize(side, side);
    }
    void windowIconIsTheDrawnIcon() {
        QFETCH(QSize, size);
        const QImage drawnImage(QStringLiteral(CORKWISE_SOURCE_MEDIA "/corkwise-icon.png"), "PNG");
        QVERIFY(!drawnImage.isNull());
        // The drawn picture goes through a QIcon too, so that both sides are scaled by the same
        // code when a size other than the drawn one is asked for.
        const QIcon drawn(QPixmap::fromImage(drawnImage));
        const QList<QSize> sizes = size.isValid() ? QList<QSize>{size} : w_->windowIcon().availableSizes();
        QVERIFY(!sizes.isEmpty());
        for (const QSize& s : sizes) {
            // QImage equality also compares the pixel format, so both images are brought to ARGB32
            // first; otherwise equal pixels in different formats would fail.
            const QImage shown = w_->windowIcon().pixmap(s).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!shown.isNull());
            QCOMPARE(shown, drawn.pixmap(s).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }

    void palette_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("colour");
        for (const char* b :
             {"marc", "BAK", "addto", "fixbutt", "utu", "conceal", "delbutt", "addbutt", "FOPEN", "FIXER", "BOLDER",
              "itemfind", "itemprint", "saving", "linesel", "searchmem", "PRINTMEM", "permit"})
            QTest::newRow(b) << b << "Color" << MainColor;
        for (const char* c : {"MWpanel", "Panel1", "TSHOW", "VIPER", "N6", "n1", "n5", "N8", "K1", "ksearch"})
            QTest::newRow(c) << c << "Color" << MainColor;
        // These controls hold the main colour under a property name of their own, which is why the
        // property is a column and not fixed in the test.
        QTest::newRow("jv") << "jv"
                            << "GradientColor" << MainColor;
        QTest::newRow("lm4") << "lm4"
                             << "BrushBackColor" << MainColor;
        for (const char* c : {"JOTTER", "fix", "EP3", "litres", "DISPLAY8", "SPINE", "SPINE1", "MEMOLOG", "fcom",
                              "NewPanel8", "moveme", "SCROLZ", "helper", "secure"})
            QTest::newRow(c) << c << "Color" << FieldColor;
        QTest::newRow("calendar month") << "tolvy"
                                        << "MonthBackColor" << FieldColor;
        for (const char* c : {"CAPSHOW", "PIMP", "newans"})
            QTest::newRow(c) << c << "FontColor" << FieldColor;
        QTest::newRow("bottom shape") << "bottshape"
                                      << "BrushColor" << BottomShapeColor;
    }
    // Reads the colour through the meta-object system, so the control needs the given object name
    // and the property has to be known under the given name. An unknown property yields an invalid
    // QVariant, which toInt would turn into 0; the check before the comparison reports the
    // property's name instead of a puzzling wrong colour.
    void palette() {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QObject* c = w_->findChild<QObject*>(control);
        QVERIFY2(c, qPrintable(control));
        const QVariant v = c->property(property.toLatin1());
        QVERIFY2(v.isValid(), qPrintable(property));
        QTEST(v.toInt(), "colour");
    }

    // The font picker's closed field shows the field colour itself, not a
    // button face shaded from it.
    void fontPickerIsDrawnInTheFieldColour() {
        // grab renders the widget itself, so the picture is right even while the cover lies over
        // it. RGB32 has no alpha, which leaves plain colours to compare.
        const QImage img = w_->fcom->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor field(255, 255, 179);
        const int h = img.height();
        // Nine points have to match, so a gradient or a shaded edge across the field would show.
        // With a height of 24 they lie in rows 6, 12 and 18.
        for (int y : {h / 4, h / 2, 3 * h / 4})
            for (int x : {8, 40, 120})
                QCOMPARE(img.pixelColor(x, y), field);
        // A picked font's name is drawn on it.
        w_->prompt->SetText(w_->passhold->Text());
        // The text just put into prompt is the password itself, so this click takes the cover
        // away.
        w_->permit->Click();
        QVERIFY(w_->fcom->count() > 0);
        w_->fcom->setCurrentIndex(0);
        const QImage named = w_->fcom->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Counts text pixels in the left half. The field colour 255, 255, 179 has a qGray of 243,
        // far above the limit of 100, so the background adds nothing to the count and more than 10
        // hits mean that something dark was drawn.
        int dark = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < named.width() / 2; ++x)
                dark += qGray(named.pixel(x, y)) < 100;
        QVERIFY(dark > 10);
    }

    // The log and the list editor show both scroll bars from the start,
    // disabled while there is nothing to scroll.
    void logAndListEditorShowBothScrollBars_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("page");
        QTest::newRow("log") << "MEMOLOG" << 9;
        QTest::newRow("list editor") << "editmemo" << 8;
    }
    void logAndListEditorShowBothScrollBars() {
        QFETCH(QString, memo);
        QFETCH(int, page);
        w_->prompt->SetText(w_->passhold->Text());
        w_->permit->Click();
        // isVisible is true only if all parents are shown as well. The memo's page therefore has
        // to be the active one, and edpanel, which starts hidden, has to be shown for the list
        // editor.
        w_->Pager->SetActivePageIndex(page);
        w_->edpanel->setVisible(true);
        auto* m = w_->findChild<TMemo*>(memo);
        QVERIFY(m);
        m->SetText(QStringLiteral("ONE LINE"));
        // Showing and layout changes arrive partly as events; the bars are asked only after these
        // were handled.
        QCoreApplication::processEvents();
        for (QScrollBar* bar : {m->verticalScrollBar(), m->horizontalScrollBar()}) {
            QVERIFY(bar->isVisible());
            QVERIFY(!bar->isEnabled());
        }
    }

    // Centred on the screen as the user sees it: the whole frame, title bar
    // included, not only the client area. (A frame wider than the screen,
    // as on the small test screen, is placed by the platform.)
    void windowFrameIsCentred() {
        const QRect screen = w_->screen()->availableGeometry();
        const QRect frame = w_->frameGeometry();
        // If the platform reported no frame, frameGeometry would equal the client area and the
        // centring below would prove nothing about the title bar.
        QVERIFY(frame.height() > w_->height()); // the frame is known
        QVERIFY(frame.height() <= screen.height());
        // One pixel of difference is allowed because QRect::center works in whole pixels and
        // rounds when a height is even.
        QVERIFY2(
            qAbs(frame.center().y() - screen.center().y()) <= 1,
            qPrintable(
                QStringLiteral("frame centre %1, screen centre %2").arg(frame.center().y()).arg(screen.center().y())));
        if (frame.width() <= screen.width())
            QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    }

    // The expected shades are the main colour 228, 219, 137 moved by 64 in each channel. Down
    // gives 164, 155, 73; up would give 292, 283, 201, and the first two stop at 255. A change of
    // the main colour therefore changes all three lines.
    void buttonShadesFollowTheMainColour() {
        QCOMPARE(platform::ColorToRGB(w_->permit->ShadowColor()), QColor(164, 155, 73));
        QCOMPARE(platform::ColorToRGB(w_->permit->HighlightColor()), QColor(255, 255, 201));
        QCOMPARE(w_->palette().color(QPalette::Window), QColor(228, 219, 137));
    }

    void placement_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("left");
        for (const char* c : {"PIC", "lm4", "prompt", "permit"})
            QTest::newRow(c) << c << 416;
        QTest::newRow("right diamond's start") << "LM2" << 1047;
        QTest::newRow("help text") << "helper" << 150;
        QTest::newRow("link label") << "HOTLAB" << 303;
    }
    // x() counts from the control's parent, so the numbers are offsets inside its container and
    // not positions in the window.
    void placement() {
        QFETCH(QString, control);
        auto* c = w_->findChild<QWidget*>(control);
        QVERIFY(c);
        QTEST(c->x(), "left");
    }

    // The cover has to match the pager exactly, or a strip of the pages would show beside it. The
    // bottom bar ends at 669 + 38 = 707, the height of the window.
    void coverLiesOverThePages() {
        QCOMPARE(w_->secure->geometry(), w_->Pager->geometry());
        QCOMPARE(w_->NewPanel1->geometry(), QRect(0, 0, 1071, 65));
        QCOMPARE(w_->MWpanel->geometry(), QRect(0, 669, 1071, 38));
    }

    void startStates_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        for (const char* c : {"new9", "PIMP", "edpanel", "Panel1", "Datecap", "hiding", "edclip", "DUMMY", "dumdum",
                              "KEEP", "bestboy", "Label6", "Mpass"})
            QTest::newRow(c) << c << false << true;
        QTest::newRow("FOPEN") << "FOPEN" << true << false;
        QTest::newRow("saving") << "saving" << true << false;
        QTest::newRow("secure") << "secure" << true << true;
    }
    void startStates() {
        QFETCH(QString, control);
        auto* c = w_->findChild<QWidget*>(control);
        QVERIFY(c);
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // each control on a page that is not showing.
        QTEST(!c->isHidden(), "visible");
        QTEST(!c->testAttribute(Qt::WA_ForceDisabled), "enabled"); // its own state, not the cover's
    }

    void tabsAreOwnerDrawnAsWideAsTheirCaptions() {
        w_->prompt->SetText(w_->passhold->Text());
        w_->permit->Click();
        QTabBar* bar = w_->Pager->tabBar();
        // The widths are measured with the bar's own font, since the expected numbers hold only
        // for the font the captions are drawn in.
        const QFontMetrics fm(bar->font());
        const QImage img = bar->grab().toImage();
        const QColor main(228, 219, 137);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            // Each tab is its caption's advance plus 10 pixels, so an empty caption leaves a tab
            // of exactly 10, as the end of this test checks.
            QCOMPARE(r.width(), fm.horizontalAdvance(bar->tabText(i)) + 10);
            // Caption background on the main colour, the active tab like any other.
            QCOMPARE(img.pixelColor(r.left() + 5, r.top() + 3), main);
        }
        QCOMPARE(w_->Pager->tabText(0), QStringLiteral("SHOW"));
        QCOMPARE(w_->Pager->tabText(10), QStringLiteral("HELP"));
        // A list named with the empty text has a tab of the smallest width.
        w_->EP2->SetText(QString());
        // The click carries the name from EP2 over to the tab at index 3.
        w_->FIXER->Click();
        QCOMPARE(bar->tabRect(3).width(), 10);
    }

    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries"); // name=caption
        const QString d = "Delete Selected Item(s)", a = "Delete All Items", s = "Sort Items";
        QTest::newRow("pop1") << "pop1" << QStringList{"DeleteSelection1=" + d, "DeleteAllItems1=" + a};
        QTest::newRow("POP2") << "POP2" << QStringList{"Delete1=" + d, "DeleteAll1=" + a, "SortItems4=" + s};
        QTest::newRow("POP3LB1") << "POP3LB1"
                                 << QStringList{"SELECTION1=" + d, "DeleteAllItems2=" + a, "SortItems3=" + s};
        QTest::newRow("pop7lb5") << "pop7lb5"
                                 << QStringList{"DeleteSelection5=" + d, "DeleteAllItems6=" + a, "SortItems7=" + s};
        QTest::newRow("PopSEARCH") << "PopSEARCH"
                                   << QStringList{"CopySelection1=Copy Selection", "SortItems1=" + s, "Editor1=Editor"};
        QTest::newRow("POPFILES") << "POPFILES" << QStringList{"DeleteSelection6=" + d, "DeleteAllItems7=" + a};
    }
    // Joins name and caption of each action in menu order, so a swapped, renamed or extra entry
    // fails with a readable list. A separator would turn up as a bare "=".
    void menus() {
        QFETCH(QString, menu);
        auto* m = w_->findChild<QMenu*>(menu);
        QVERIFY(m);
        QStringList got;
        for (QAction* act : m->actions())
            got << act->objectName() + "=" + act->text();
        QTEST(got, "entries");
    }

    // The hint keeps the carriage return and line feed of its text, while the tool tip has the
    // line feed alone. Label14 shows three lines, hence two breaks.
    void hintsBreakWhereTheTextDoes() {
        QCOMPARE(platform::Hint(w_->BAK), QStringLiteral("Back to\r\nSHOW Page"));
        QCOMPARE(w_->BAK->toolTip(), QStringLiteral("Back to\nSHOW Page"));
        QCOMPARE(platform::Hint(w_->Image1),
                 QStringLiteral("Where did I put that Bill?\r\nWhen's that Appointment?\r\nWhere's That Fuse Wire?"));
        QCOMPARE(w_->Label14->text().count(QLatin1Char('\n')), 2);
    }

    void helpTextAndTimesComeWithTheForm() {
        // A failing QCOMPARE leaves the test function, so first() on the next line is not reached
        // with an empty list.
        QCOMPARE(w_->helper->Lines().size(), 70);
        QCOMPARE(w_->helper->Lines().first(), QStringLiteral("&b&i&u&s28;CORKWISE"));
        QCOMPARE(w_->TSHOW->count(), 92);
        QCOMPARE(w_->TSHOW->Text(), QStringLiteral("TIMES"));
    }

    void soundsOnlyWhileSoundIsTicked_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void soundsOnlyWhileSoundIsTicked() {
        QFETCH(bool, ticked);
        w_->SOUND->setChecked(ticked);
        // Sounds played during start-up are dropped here, so that the list holds just what the
        // next two calls add.
        t_->player.played.clear();
        w_->PlayConfirmation();
        w_->PlayCamera();
        // The numbers are what the player is handed: 1 for the confirmation, then 0 for the
        // camera. Unticked, the player must not be called at all.
        const QList<int> expected = ticked ? QList<int>{1, 0} : QList<int>{};
        QCOMPARE(t_->player.played, expected);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc file has to be included after it; without that
// include the test does not link.
CORKWISE_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
