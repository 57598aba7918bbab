// Times showing and painting each page of the uncovered board, and with a
// folder argument saves a picture of the cover and of every page there, for
// looking at the layout:  bench_pages [folder]
#include "bench/BenchTools.h"
#include "platform/services/Application.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir work;
    bench::WorkIn(work.path());

    TMWform w;
    w.show();
    bench::UntilPagesBuilt(w);
    w.Listshow->SetItems({"PAY THE GAS BILL", "DENTIST TUESDAY 3.15PM", "FUSE WIRE: KITCHEN DRAWER"});
    w.Listinclude->SetItems({"PASSPORT RENEWAL", "CAR SERVICE <DONE>"});
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    auto save = [&](const QString& name) {
        if (!out.isEmpty())
            w.grab().save(QDir(out).filePath(name + ".png"));
    };
    save("cover");
    w.prompt->SetText(w.passhold->Text());
    w.permit->Click();
    QElapsedTimer timer;
    for (int page = 0; page < w.Pager->PageCount(); ++page) {
        timer.restart();
        w.Pager->SetActivePageIndex(page);
        const QPixmap shot = w.grab();
        std::printf("page %2d shown and painted in %6.2f ms\n", page, timer.nsecsElapsed() / 1e6);
        if (!out.isEmpty())
            shot.save(QDir(out).filePath(QStringLiteral("page%1.png").arg(page, 2, 10, QLatin1Char('0'))));
    }
    if (!out.isEmpty()) {
        // The two big memos with text in them: the log scrolled to its end
        // with a selection over two lines and the caret, and the list
        // editor with the caret on its last item.
        QString log;
        for (int i = 1; i <= 60; ++i)
            log += QStringLiteral("JAN/%1/2024  3:07:09 PM  A LOGGED ITEM, NUMBER %2 \u20AC\u00C9\r\n")
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i);
        w.MEMOLOG->SetText(log + QStringLiteral("TYPED BY HAND, WITHOUT A LINE BREAK"));
        w.Pager->SetActivePageIndex(9);
        w.activateWindow();
        QCoreApplication::processEvents();
        w.MEMOLOG->setFocus();
        w.MEMOLOG->SetSelStart(int(log.size()) - 30);
        w.MEMOLOG->SetSelLength(40);
        w.grab().save(QDir(out).filePath(QStringLiteral("log-text.png")));
        w.Pager->SetActivePageIndex(8);
        w.edpanel->setVisible(true);
        w.editmemo->SetText(
            QStringLiteral("PAY THE GAS BILL\r\nDENTIST TUESDAY 3.15PM\r\nFUSE WIRE: KITCHEN DRAWER\r\n"));
        w.editmemo->setFocus();
        QCoreApplication::processEvents();
        w.editmemo->SetSelStart(18);
        w.editmemo->SetSelLength(8);
        w.grab().save(QDir(out).filePath(QStringLiteral("editor-text.png")));
    }
    w.Destroy();
    return 0;
}
