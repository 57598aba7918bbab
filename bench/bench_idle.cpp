// Processor time of the board while nobody touches it, beside a bare Qt
// window of eleven tabbed lists in the same process and the same run: the
// bare window first (also with a 20 ms timer that does nothing: the least a
// moving marquee can cost), then the board under its cover (marquee moving, clock
// running), then the board uncovered (clock running). Typical data: lists of
// a few hundred items, a log of a few thousand lines.
//
//   bench_idle [--seconds N]     each state measured over N seconds (default 6)
// On the display the environment gives (scripts/bench.sh: a private X
// server), or offscreen when there is none.
#include "ProcessFigures.h"
#include "bench/BenchTools.h"
#include "bench/HeavyData.h"
#include "platform/services/Application.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Lets the event loop run for the time and gives the processor time it
// took, in per cent of one core.
// (A local loop: quitting the application's would close the board.)
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double IdlePercent(int ms) {
    RunFor(1000); // settle first
    const double cpu0 = bench::CpuNs(QStringLiteral("self"));
    QElapsedTimer t;
    t.start();
    RunFor(ms);
    return 100.0 * (bench::CpuNs(QStringLiteral("self")) - cpu0) / double(t.nsecsElapsed());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    int seconds = 6;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(1, args[i + 1].toInt());
    const int ms = seconds * 1000;
    std::printf("platform %s, each state over %d s\n", qPrintable(QGuiApplication::platformName()), seconds);

    double bare = 0, bareTicking = 0;
    {
        QTabWidget window;
        for (int page = 0; page < 11; ++page)
            window.addTab(new QListWidget, QStringLiteral("PAGE %1").arg(page + 1));
        window.setFixedSize(1071, 707);
        window.show();
        bare = IdlePercent(ms);
        // The least any animation of 20 ms steps costs: a timer that wakes
        // the program as often and does nothing.
        QTimer ticks;
        ticks.start(20);
        bareTicking = IdlePercent(ms);
    }

    QTemporaryDir data;
    data::WriteHeavyDataSet(data.path(), data::HeavyDataSize{300, 3000, 30});
    bench::WorkIn(data.path());
    auto* w = new TMWform;
    w->show();
    const double covered = IdlePercent(ms);
    if (!w->SCROLZ->Ticking())
        std::printf("the marquee did not move: the figure is not the covered board's\n");
    w->prompt->SetText(w->passhold->Text());
    w->permit->Click();
    const double open = IdlePercent(ms);
    w->Destroy();
    delete w;

    std::printf("bare Qt window        idle %5.2f %% of a core\n", bare);
    std::printf("bare, 20 ms timer     idle %5.2f %% of a core\n", bareTicking);
    std::printf("board, covered        idle %5.2f %% of a core (goal <= 0.5)\n", covered);
    std::printf("board, open           idle %5.2f %% of a core (goal <= 0.1)\n", open);
    return 0;
}
