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
    w.Listshow->SetItems({"PAY THE GAS BILL", "DENTIST TUESDAY 3.15PM", "FUSE WIRE: KITCHEN DRAWER"});
    w.Listinclude->SetItems({"PASSPORT RENEWAL", "CAR SERVICE <DONE>"});
    w.show();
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
    w.Destroy();
    return 0;
}
