// Every look of the own controls side by side in one picture, for a person
// to compare, and the time to paint them all:  bench_gallery [folder]
// With a folder the picture is saved there as controls.png; nothing is
// written anywhere else.
#include "platform/services/Application.h"
#include "platform/services/Startup.h"

#include "controls/ColorButton.h"
#include "controls/NewPanel.h"
#include "platform/standard/TCheckBox.h"
#include "platform/standard/TRadioButton.h"
#include "window/BoardColors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    // Both variables have to be set before the application object is created, because Qt reads
    // them while it starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fixed 96 dpi keeps fonts given in points at the same pixel size on different screens, so
    // pictures can be compared.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    {
        // Parent of all the samples, directly or through holder, and so their owner: they are
        // deleted with it at the end of this block, while the application still exists.
        QWidget window;
        window.resize(1000, 720);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 255));
        window.setPalette(pal);

        // The place of the next sample, shared by the helpers below, which capture it by reference
        // and move it on.
        int x = 10, y = 10;
        auto label = [&](const QString& text, int lx, int ly) {
            auto* l = new QLabel(text, &window);
            l->setGeometry(lx, ly, 190, 14);
            QFont f = l->font();
            f.setPixelSize(10);
            l->setFont(f);
        };
        // Puts the text at the current place and the control 14 pixels below it, at the size the
        // control already has. Columns start at 10, 205, 400, 595 and 790; after the fifth, x is
        // 985 and the next row begins 72 pixels lower, which leaves room for controls 50 high and
        // a gap of 8.
        auto place = [&](QWidget* w, const QString& text) {
            label(text, x, y);
            w->move(x, y + 14);
            x += 195;
            if (x > 900) {
                x = 10;
                y += 14 + 50 + 8;
            }
        };
        // Ends a row that is only partly filled. After a full row place() has already moved on, so
        // nothing happens: the ten panels fill two rows exactly, while the 18 buttons leave three
        // in a fourth row.
        auto nextRow = [&](int height) {
            if (x != 10) {
                x = 10;
                y += 14 + height + 8;
            }
        };

        // Panels.
        auto panel = [&](const QString& text, auto&& setup) {
            // The common caption is set before setup runs, so a sample can replace it; placing
            // comes last.
            auto* p = new TNewPanel(&window);
            p->SetCaption(QStringLiteral("Panel caption"));
            setup(*p);
            place(p, text);
        };
        panel("default", [](TNewPanel&) {});
        panel("black, raised+lowered, width 3", [](TNewPanel& p) {
            p.SetBevelShadowColor(platform::clBlack);
            p.SetBevelHighlightColor(platform::clBlack);
            p.SetBevelInner(TNewPanel::bvLowered);
            p.SetBevelWidth(3);
            p.SetColor(MainColor);
        });
        panel("bvSpace (drawn raised)", [](TNewPanel& p) { p.SetBevelOuter(TNewPanel::bvSpace); });
        panel("lowered outer, olive", [](TNewPanel& p) {
            p.SetBevelOuter(TNewPanel::bvLowered);
            p.SetBevelShadowColor(platform::clOlive);
            p.SetBevelHighlightColor(platform::clYellow);
        });
        panel("border 4 + inner lowered", [](TNewPanel& p) {
            p.SetBorderWidth(4);
            p.SetBevelInner(TNewPanel::bvLowered);
            p.SetColor(FieldColor);
        });
        panel("left justified, red text", [](TNewPanel& p) {
            p.SetAlignment(TNewPanel::taLeftJustify);
            p.SetFontColor(platform::clRed);
        });
        panel("right justified", [](TNewPanel& p) { p.SetAlignment(TNewPanel::taRightJustify); });
        panel("two lines: first shown", [](TNewPanel& p) { p.SetCaption("First line\nSecond line"); });
        panel("wide caption, cut", [](TNewPanel& p) { p.SetCaption("A caption much wider than the panel itself is"); });
        // The label above shows this text with its ampersands as typed, since a QLabel without a
        // buddy does not treat them as shortcut marks. Only the panel's caption shows how the
        // control handles them.
        panel("&& and &: A&&B &Caption", [](TNewPanel& p) { p.SetCaption("A&&B &Caption"); });
        nextRow(41);

        // Buttons.
        auto button = [&](const QString& text, auto&& setup) {
            // Size, bevel, colour, caption and font are common starting values; setup runs after
            // them and may change each one. The button is returned for samples that are needed
            // again later.
            auto* b = new TColorButton(&window);
            b->resize(90, 36);
            b->SetBevelSize(5);
            b->SetColor(MainColor);
            b->SetCaption(QStringLiteral("&Add"));
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(16);
            f.setBold(true);
            b->setFont(f);
            setup(*b);
            place(b, text);
            return b;
        };
        button("up", [](TColorButton&) {});
        // The flag is added to the existing style, so the other style bits stay as they were. The
        // value holds the button down without a mouse press.
        TColorButton* down = button("down (two-state)", [](TColorButton& b) {
            b.SetStyle(b.Style() | TColorButton::bsMultiState);
            b.SetValue(true);
        });
        Q_UNUSED(down);
        // Kept, because focus can only be given once the window is on the screen.
        TColorButton* focused = button("focused", [](TColorButton&) {});
        button("disabled", [](TColorButton& b) { b.setEnabled(false); });
        button("bbLowered, up", [](TColorButton& b) { b.SetBevelStyle(TColorButton::bbLowered); });
        button("bbNone", [](TColorButton& b) { b.SetBevelStyle(TColorButton::bbNone); });
        button("fnRaised", [](TColorButton& b) { b.SetFontStyle(TColorButton::fnRaised); });
        button("fnLowered", [](TColorButton& b) { b.SetFontStyle(TColorButton::fnLowered); });
        button("no bsSpeedKey: & shown", [](TColorButton& b) { b.SetStyle(b.Style() & ~TColorButton::bsSpeedKey); });
        button("multi-line caption", [](TColorButton& b) { b.SetCaption("Delete all items"); });
        button("multi-line, long word", [](TColorButton& b) { b.SetCaption("Add appointments"); });
        // The same words as in "multi-line caption" with bsMultiLine taken out, so the two samples
        // differ in that flag alone.
        button("single line, cut", [](TColorButton& b) {
            b.SetCaption("Delete all items");
            b.SetStyle(b.Style() & ~TColorButton::bsMultiLine);
        });
        button("black face", [](TColorButton& b) {
            b.SetColor(platform::clBlack);
            b.SetFontColor(platform::clWhite);
        });
        button("white face", [](TColorButton& b) { b.SetColor(platform::clWhite); });
        // Replaces the common bevel of 5 and the common colour.
        button("BevelSize 2, default colour", [](TColorButton& b) {
            b.SetBevelSize(2);
            b.SetColor(platform::clBtnFace);
        });
        // A blue square with a light one of 8 by 8 in its middle, 4 pixels from each edge, so that
        // a shifted, cut or stretched picture is easy to see.
        QImage pic(16, 16, QImage::Format_RGB32);
        pic.fill(QColor(30, 90, 200));
        {
            // The painter ends with this block, before the finished picture is handed to the
            // buttons.
            QPainter p(&pic);
            p.fillRect(4, 4, 8, 8, QColor(250, 250, 250));
        }
        button("picture, centred", [&](TColorButton& b) {
            b.SetCaption(QString());
            b.SetPicture(pic);
        });
        // Takes out bsCenter before choosing an alignment, and adds a caption to show picture and
        // text together.
        button("picture, middle left", [&](TColorButton& b) {
            b.SetStyle(b.Style() & ~TColorButton::bsCenter);
            b.SetAlignment(TColorButton::alMiddleLeft);
            b.SetCaption("Pic");
            b.SetPicture(pic);
        });
        button("picture, stretched", [&](TColorButton& b) {
            b.SetStyle(b.Style() | TColorButton::bsStretch);
            b.SetCaption(QString());
            b.SetPicture(pic);
        });
        nextRow(50);

        // The index is the number given to SetAlignment, so the order of the names has to follow
        // those values: 3 is labelled "middle left".
        static const char* const names[] = {"top left",    "top centre",    "top right",
                                            "middle left", "middle centre", "middle right",
                                            "bottom left", "bottom centre", "bottom right"};
        for (int a = 0; a < 9; ++a)
            button(names[a], [a](TColorButton& b) {
                // Larger than the common size, to give nine positions room. With its label a
                // sample is 14 + 56 = 70 pixels high, just inside the 72 pixel step of place().
                b.resize(110, 56);
                b.SetAlignment(a);
                b.SetCaption(QStringLiteral("Ab&c"));
            });
        nextRow(56);
        y += 8;

        // Check boxes and radio buttons.
        auto check = [&](const QString& text, auto&& setup) {
            // Follows the pattern of the panels: caption and size first, then setup, then placing.
            auto* c = new TCheckBox(&window);
            c->SetCaption(QStringLiteral("&Sound"));
            c->resize(150, 20);
            setup(*c);
            place(c, text);
        };
        check("check box", [](TCheckBox&) {});
        check("ticked, blue", [](TCheckBox& c) {
            c.setChecked(true);
            c.SetFontColor(platform::clBlue);
        });
        check("caption on the left", [](TCheckBox& c) { c.SetLeftText(true); });
        // Qt groups radio buttons by their parent, so this holder makes the first two a pair of
        // their own; the third, a child of the window, does not affect them. The second ends at 24
        // + 20 = 44, within the height of 50.
        auto* holder = new QWidget(&window);
        holder->resize(190, 50);
        auto* r1 = new TRadioButton(holder);
        r1->SetCaption(QStringLiteral("&Kilos"));
        r1->setGeometry(0, 0, 150, 20);
        r1->SetLeftText(true);
        r1->setChecked(true);
        auto* r2 = new TRadioButton(holder);
        r2->SetCaption(QStringLiteral("&Pounds"));
        r2->setGeometry(0, 24, 150, 20);
        r2->SetLeftText(true);
        place(holder, "radios, caption on the left");
        auto* r3 = new TRadioButton(&window);
        r3->SetCaption(QStringLiteral("&Miles"));
        r3->resize(150, 20);
        place(r3, "radio");

        window.show();
        // Keyboard focus needs an active window; the repeated event passes after this give showing
        // and activation time to finish.
        window.activateWindow();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // Done last, after the window has had time to become active; the pass that follows handles
        // the focus events before anything is painted.
        focused->setFocus();
        QCoreApplication::processEvents();

        constexpr int rounds = 20;
        QImage img;
        QElapsedTimer timer;
        timer.start();
        // Each round paints the window with all its controls into a pixmap and converts that to an
        // image, so the conversion is part of the time. The last image is the one that may be
        // saved.
        for (int i = 0; i < rounds; ++i)
            img = window.grab().toImage();
        // The mean of the 20 rounds, not the best one.
        std::printf("gallery painted in %6.2f ms\n", timer.nsecsElapsed() / 1e6 / rounds);
        if (!out.isEmpty()) {
            // Saving does not create the folder: if it is missing, the program reports it and ends
            // with 1, after the figure has been printed.
            const QString path = QDir(out).filePath(QStringLiteral("controls.png"));
            if (!img.save(path)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("picture written to %s\n", qPrintable(path));
        }
    }
    return 0;
}
