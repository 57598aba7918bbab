// Processor time of the board while nobody touches it, beside a bare Qt
// window of eleven tabbed lists in the same process and the same run: the
// bare window first (also with a 20 ms timer that does nothing: the least a
// moving marquee can cost), then the board under its cover once the
// diamonds have flown in (marquee moving, clock running), then the board
// uncovered (clock running). Typical data: lists of a few hundred items, a
// log of a few thousand lines.
//
//   bench_idle [--seconds N]     each state measured over N seconds (default 6)
//   bench_idle --only bare|ticking|covered|open [--seconds N] [--census]
//                                only that state (ticking: the bare window
//                                with the 20 ms timer); with --census also
//                                what woke and what was painted, per second,
//                                object by object
// The --only run is the one to count instructions on, the board's
// construction left out:
//   valgrind --tool=callgrind --collect-atstart=no
//            --toggle-collect='*MeasuredIdle*' bench_idle --only covered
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
#include <QHash>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Lets the event loop run for the time. (A local loop: quitting the
// application's would close the board.)
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The measured stretch on its own, so that an instruction counter can be
// switched on for it alone (the toggle above).
[[gnu::noinline]] void MeasuredIdle(int ms) { RunFor(ms); }

// The processor time the program takes while it runs for the time, in per
// cent of one core.
double IdlePercent(int ms) {
    RunFor(1000); // settle first
    const double cpu0 = bench::CpuNs(QStringLiteral("self"));
    QElapsedTimer t;
    t.start();
    MeasuredIdle(ms);
    return 100.0 * (bench::CpuNs(QStringLiteral("self")) - cpu0) / double(t.nsecsElapsed());
}

// The floor: eleven tabbed lists in a window of the board's size.
void ShowBareWindow(QTabWidget& window) {
    for (int page = 0; page < 11; ++page)
        window.addTab(new QListWidget, QStringLiteral("PAGE %1").arg(page + 1));
    window.setFixedSize(1071, 707);
    window.show();
}

// The board on typical data, covered once the diamonds have flown in (for
// about two seconds after the cover goes up), or else opened.
TMWform* ShowBoard(bool covered) {
    auto* w = new TMWform;
    w->show();
    while (w->Timer2->isActive() || w->rtimer->isActive())
        RunFor(50);
    bench::UntilPagesBuilt(*w);
    if (!covered) {
        w->prompt->SetText(w->passhold->Text());
        w->permit->Click();
    }
    return w;
}

void CloseBoard(TMWform* w) {
    w->Destroy();
    delete w;
}

// Counts, per object, the timer events delivered and the paint events.
class Census : public QObject {
public:
    Census() { qApp->installEventFilter(this); }
    ~Census() override { qApp->removeEventFilter(this); }
    void Print(double seconds) const {
        Print("timer events", timers_, seconds);
        Print("paint events", paints_, seconds);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer)
            ++timers_[Name(o)];
        else if (e->type() == QEvent::Paint)
            ++paints_[Name(o)];
        return false;
    }

private:
    static QString Name(QObject* o) {
        QString name = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty())
            name += QLatin1Char(' ') + o->objectName();
        else if (o->parent() && !o->parent()->objectName().isEmpty())
            name += QStringLiteral(" in ") + o->parent()->objectName();
        return name;
    }
    static void Print(const char* what, const QHash<QString, int>& counts, double seconds) {
        QList<std::pair<int, QString>> rows;
        for (auto i = counts.begin(); i != counts.end(); ++i)
            rows.append({i.value(), i.key()});
        std::sort(rows.rbegin(), rows.rend());
        std::printf("%s per second:\n", what);
        for (const auto& [n, name] : rows)
            std::printf("  %7.2f  %s\n", n / seconds, qPrintable(name));
    }
    QHash<QString, int> timers_, paints_;
};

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
    QTemporaryDir data;
    data::WriteHeavyDataSet(data.path(), data::HeavyDataSize{300, 3000, 30});
    bench::WorkIn(data.path());

    const qsizetype onlyAt = args.indexOf(QLatin1String("--only"));
    if (onlyAt > 0) {
        const QString state = args.value(onlyAt + 1);
        const QStringList states{"bare", "ticking", "covered", "open"};
        if (!states.contains(state)) {
            std::fprintf(stderr, "bench_idle: --only %s\n", qPrintable(states.join(QLatin1Char('|'))));
            return 2;
        }
        QTabWidget window;
        QTimer ticks;
        TMWform* w = nullptr;
        if (state == QLatin1String("bare") || state == QLatin1String("ticking"))
            ShowBareWindow(window);
        else
            w = ShowBoard(state == QLatin1String("covered"));
        if (state == QLatin1String("ticking"))
            ticks.start(20);
        std::optional<Census> census;
        if (args.contains(QLatin1String("--census")))
            census.emplace();
        QElapsedTimer t;
        t.start();
        const double idle = IdlePercent(ms);
        std::printf("%-20s idle %5.2f %% of a core\n", qPrintable(state), idle);
        if (census)
            census->Print(double(t.nsecsElapsed()) / 1e9);
        if (w)
            CloseBoard(w);
        return 0;
    }
    std::printf("platform %s, each state over %d s\n", qPrintable(QGuiApplication::platformName()), seconds);

    double bare = 0, bareTicking = 0;
    {
        QTabWidget window;
        ShowBareWindow(window);
        bare = IdlePercent(ms);
        // The least any animation of 20 ms steps costs: a timer that wakes
        // the program as often and does nothing.
        QTimer ticks;
        ticks.start(20);
        bareTicking = IdlePercent(ms);
    }

    TMWform* w = ShowBoard(true);
    const double covered = IdlePercent(ms);
    if (!w->SCROLZ->Ticking())
        std::printf("the marquee did not move: the figure is not the covered board's\n");
    w->prompt->SetText(w->passhold->Text());
    w->permit->Click();
    const double open = IdlePercent(ms);
    CloseBoard(w);

    std::printf("bare Qt window        idle %5.2f %% of a core\n", bare);
    std::printf("bare, 20 ms timer     idle %5.2f %% of a core\n", bareTicking);
    std::printf("board, covered        idle %5.2f %% of a core (goal <= 0.5)\n", covered);
    std::printf("board, open           idle %5.2f %% of a core (goal <= 0.1)\n", open);
    return 0;
}
