// Timings of routing on a full board: a routed click on the INCLUDE list
// (SHOW, LIST_1 to LIST_5 and LOG ticked) with 100,000 items in every target
// and a log of 200,000 lines; the log line alone; and the board's processor
// time while it sits idle for 10 s with its clock running.
//   bench_routing [idle seconds]
#include "bench/BenchTools.h"
#include "platform/services/Application.h"
#include "platform/services/Sound.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 100000;
constexpr int kLogLines = 200000;
constexpr int kClicks = 50;

QStringList Lines(int n, const char* prefix) {
    QStringList lines;
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines.append(QStringLiteral("%1 ITEM NUMBER %2").arg(QLatin1String(prefix)).arg(i));
    return lines;
}

QString LogText(int n) {
    QString text;
    text.reserve(n * 44);
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("JAN/05/2024  3:07:09 PM  LOGGED ITEM %1\r\n").arg(i);
    return text;
}

// A left click as the mouse gives it: press and release at `pos`.
void Click(QWidget* w, QPoint pos) {
    const QPointF local(pos), global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void ClickTab(TMWform& w, int page) {
    QTabBar* tabs = w.Pager->tabBar();
    Click(tabs, tabs->tabRect(page).center());
}

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void Idle(const char* what, int seconds) {
    bench::Settle();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = CpuSeconds();
    loop.exec();
    const double cpu = CpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    std::printf("%-58s %9.2f %% of one core (%.3f s in %.1f s)\n", what, 100.0 * cpu / elapsed, cpu, elapsed);
}

struct Stats {
    std::vector<double> ms;
    void Print(const char* what) {
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        std::printf("%-58s median %7.3f ms  mean %7.3f ms  max %7.3f ms (%zu runs)\n", what, ms[ms.size() / 2],
                    sum / double(ms.size()), ms.back(), ms.size());
    }
};

// One routed click on the INCLUDE list's first item, armed and ticked as a
// user would: by selecting the page on the tab strip and ticking the boxes.
double RoutedClick(TMWform& w) {
    ClickTab(w, 0);
    ClickTab(w, 1);
    for (TCheckBox* box : {w.Showcheck, w.List1check, w.List2check, w.List3check, w.List4check, w.List5check, w.inclog})
        box->setChecked(true);
    bench::Settle();
    TListBox* list = w.Listinclude;
    const QPoint at = list->ItemRect(1).center();
    QElapsedTimer t;
    t.start();
    Click(list->viewport(), at);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (list->ItemIndex() != 1 || w.ClickArmed(1) || w.Listshow->Item(0) != list->Item(1))
        std::printf("  (the click did not route)\n");
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    bench::OffscreenUnlessTold();
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    const int idleSeconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    bench::SilentPlayer silent;
    platform::SetSoundPlayer(&silent);
    QTemporaryDir work;
    bench::WorkIn(work.path());

    TMWform w;
    w.show();
    bench::Settle();
    bench::UntilPagesBuilt(w);
    Idle("idle, covered (marquee and cover running)", idleSeconds);
    w.prompt->SetText(w.passhold->Text());
    w.permit->Click();
    Idle("idle, uncovered on SHOW, empty board", idleSeconds);

    w.Listshow->SetItems(Lines(kItems, "SHOW"));
    TListBox* const lists[] = {w.LB1, w.LB2, w.LB3, w.LB4, w.LB5};
    for (int i = 0; i < 5; ++i)
        lists[i]->SetItems(Lines(kItems, "LIST"));
    w.Listinclude->SetItems(Lines(200, "INCLUDE"));
    w.MEMOLOG->SetText(LogText(kLogLines));
    bench::Settle();
    Idle("idle, uncovered on SHOW, full board", idleSeconds);

    // A routed click, and a log line alone, with the log in either state.
    auto routeAndAppend = [&](const char* logState) {
        Stats clicks;
        for (int i = 0; i < kClicks; ++i)
            clicks.ms.push_back(RoutedClick(w));
        clicks.Print(("routed click, seven routes, " + std::string(logState)).c_str());
        Stats lines;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            w.AppendLogLine(QStringLiteral("PAY THE GAS BILL"));
            lines.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        lines.Print(("AppendLogLine, " + std::string(logState)).c_str());
    };
    routeAndAppend("log never shown");

    // The user has looked at the log once: it is a document from now on.
    QElapsedTimer first;
    first.start();
    ClickTab(w, 9);
    bench::Settle();
    std::printf("%-58s %10.2f ms\n", "first change to LOG (200,000 lines)", double(first.nsecsElapsed()) / 1e6);
    {
        Stats s;
        for (int i = 0; i < 20; ++i) {
            ClickTab(w, 10);
            bench::Settle();
            QElapsedTimer t;
            t.start();
            ClickTab(w, 9);
            s.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        s.Print("change to LOG by tab, caret to the end");
    }
    routeAndAppend("log shown before");
    ClickTab(w, 0);
    Idle("idle, uncovered on SHOW, full board after routing", idleSeconds);
    w.Destroy();
    return 0;
}
