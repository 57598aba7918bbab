// Timings of the SEARCH/EDIT page and the log search on a full board:
// loading a copy of a list of 100,000 items into the search list (plain and
// sorted), a Find Next that tests every item of that copy before its match
// in the last one, and a log Find Next over 200,000 lines whose only match
// is in the last line, from the start of the log (the first search of a
// text, and one after the board added a line). The goal of each is below
// 20 ms.
#include "bench/BenchTools.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/TFindDialog.h"
#include "platform/services/Application.h"
#include "platform/services/Sound.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 100000;
constexpr int kLogLines = 200000;
constexpr int kRuns = 30;

QStringList Items(int n) {
    QStringList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.append(QStringLiteral("Pay the bill number %1 at the post office").arg(i * 7919 % kItems));
    items.back() = QStringLiteral("the last one holds the NEEDLE");
    return items;
}

QString LogText(int n) {
    QString text;
    text.reserve(n * 46);
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("JAN/05/2024  3:07:09 PM  LOGGED ITEM %1\r\n").arg(i);
    text += QStringLiteral("JAN/06/2024  9:00:00 AM  THE NEEDLE\r\n");
    return text;
}

struct Stats {
    std::vector<double> ms;
    template <class F>
    void Run(F&& f) {
        for (int i = 0; i < kRuns; ++i) {
            ms.push_back(bench::Ms(f));
            bench::Settle();
        }
    }
    void Print(const char* what) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-58s median %7.3f ms  max %7.3f ms (goal < 20 ms, %zu runs)\n", what, ms[ms.size() / 2],
                    ms.back(), ms.size());
    }
};

} // namespace

int main(int argc, char** argv) {
    bench::OffscreenUnlessTold();
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    bench::SilentPlayer silent;
    platform::SetSoundPlayer(&silent);
    int messages = 0;
    platform::SetMessageDlgAnswerer([&](const QString&) {
        ++messages;
        return platform::mrOk;
    });
    QTemporaryDir work;
    bench::WorkIn(work.path());

    TMWform w;
    w.show();
    bench::Settle();
    bench::UntilPagesBuilt(w);
    w.prompt->SetText(w.passhold->Text());
    w.permit->Click();
    w.LB1->SetItems(Items(kItems));
    w.MEMOLOG->SetText(LogText(kLogLines));
    w.Pager->SetActivePageIndex(8);
    bench::Settle();

    {
        Stats s;
        s.Run([&] { w.LoadSearchList(w.ItemLists()[2]); });
        s.Print("LoadSearchList, 100,000 items");
    }

    {
        // The needle is in the last item: every item is tested once.
        w.FINDER->SetFindText(QStringLiteral("needle"));
        Stats s;
        s.Run([&] {
            w.FindPos = 0;
            w.FINDERFind(w.FINDER);
        });
        s.Print("Find Next over a copy of 100,000 items, match last");
        if (w.SCHLST->ItemIndex() != kItems - 1 || messages != 0)
            std::printf("  (the search did not end on the last item)\n");
    }

    {
        Stats s;
        w.SortItems1Click(nullptr);
        s.Run([&] { w.LoadSearchList(w.ItemLists()[2]); });
        s.Print("LoadSearchList, 100,000 items, copy sorted");
    }

    {
        w.Pager->SetActivePageIndex(9);
        bench::Settle();
        w.FindDialog1->SetFindText(QStringLiteral("NEEDLE"));
        // The first search after a whole new text, and a later press after
        // a line was added to the log: both search the memo's own bytes.
        Stats first, again;
        const int needleAt = int(w.MEMOLOG->Text().indexOf(QLatin1String("NEEDLE")));
        bool found = true;
        for (int i = 0; i < kRuns; ++i) {
            w.MEMOLOG->SetText(w.MEMOLOG->Text()); // a whole new text, as at the first showing
            bench::Settle();
            for (Stats* s : {&first, &again}) {
                w.MEMOLOG->SetSelStart(0);
                QElapsedTimer t;
                t.start();
                w.FindDialog1Find(w.FindDialog1);
                s->ms.push_back(double(t.nsecsElapsed()) / 1e6);
                found = found && w.MEMOLOG->SelStart() == needleAt && w.MEMOLOG->SelLength() == 6;
                w.AppendLogLine(QStringLiteral("ONE MORE LINE"));
            }
        }
        first.Print("log Find Next, 200,000 lines, first search");
        again.Print("log Find Next, 200,000 lines, after a line was added");
        if (!found)
            std::printf("  (the log search did not find the last line)\n");
    }
    w.Destroy();
    return 0;
}
