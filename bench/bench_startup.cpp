// Start-up and shut-down of the board with a heavy data set: seven lists of
// 100,000 items, a 200,000-line log and 10,000 recent files. Times window
// creation to the first idle turn of the event loop, the first visit to the
// LOG page, and shut-down, beside the time to read or write the same bytes
// raw, and the resident memory of this process once started and once LOG
// was shown (bench_launch gives it for the board's own process).
#include "bench/BenchTools.h"
#include "bench/HeavyData.h"
#include "bench/ProcessFigures.h"
#include "platform/services/Application.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const char* const Files[] = {"FIRST.KLD",   "SECOND.KLD", "THIRD.KLD", "FOURTH.KLD", "FIFTH.KLD", "SIXTH.KLD",
                             "SEVENTH.KLD", "EIGHTH.KLD", "NINTH.KLD", "REC.CON",    "VIPS.TXT",  "Tenth.kld"};

double RawRead(const QString& folder, QList<QByteArray>* bytes) {
    QElapsedTimer t;
    t.start();
    for (const char* name : Files) {
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::ReadOnly);
        bytes->append(f.readAll());
    }
    return t.nsecsElapsed() / 1e6;
}

double RawWrite(const QString& folder, const QList<QByteArray>& bytes) {
    QElapsedTimer t;
    t.start();
    int i = 0;
    for (const char* name : Files) {
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes[i++]);
        f.flush();
        ::fsync(f.handle());
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    bench::OffscreenUnlessTold();
    platform::TApplication app(argc, argv);
    // The application's set-up (style, fonts and their substitutes, hints,
    // keyboard): once per process, before the first window.
    {
        QElapsedTimer t;
        t.start();
        platform::InitializeBoardApplication();
        std::printf("application set-up:          %7.1f ms\n", t.nsecsElapsed() / 1e6);
    }
    platform::SetErrorSink([](const QString& text) { std::printf("error: %s\n", qPrintable(text)); });

    // The fixed cost of a first window in the process (the faces it loads,
    // the form), with no data at all.
    {
        QTemporaryDir empty;
        bench::WorkIn(empty.path());
        QElapsedTimer t;
        t.start();
        auto* w = new TMWform;
        w->show();
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        std::printf("first window, no data files: start-up %7.1f ms\n", t.nsecsElapsed() / 1e6);
        w->Destroy();
        delete w;
    }

    QTemporaryDir data, raw;
    data::WriteHeavyDataSet(data.path());
    bench::WorkIn(data.path());

    for (int run = 1; run <= 3; ++run) {
        QList<QByteArray> bytes;
        const double rawRead = RawRead(data.path(), &bytes);

        QElapsedTimer t;
        t.start();
        auto* w = new TMWform;
        w->show();
        double startup = 0;
        // A loop of its own: quitting the application's would close the board.
        QEventLoop firstIdle;
        QTimer::singleShot(0, &firstIdle, [&] {
            startup = t.nsecsElapsed() / 1e6;
            firstIdle.quit();
        });
        firstIdle.exec();
        const double started = bench::ResidentMb(QStringLiteral("self"));

        // The first visit to LOG: the page shown and painted.
        w->prompt->SetText(w->passhold->Text());
        w->permit->Click();
        QCoreApplication::processEvents();
        t.restart();
        w->Pager->SetActivePageIndex(9);
        w->PagerChange(w->Pager);
        (void)w->grab();
        const double firstLog = t.nsecsElapsed() / 1e6;
        const double afterLog = bench::ResidentMb(QStringLiteral("self"));

        t.restart();
        w->Destroy();
        const double shutdown = t.nsecsElapsed() / 1e6;
        delete w;

        const double rawWrite = RawWrite(raw.path(), bytes);
        std::printf(
            "run %d: start-up %7.1f ms (raw read %6.1f ms)   first LOG %7.1f ms   shut-down %7.1f ms (raw write "
            "%6.1f ms, %.1fx)   resident %6.1f MB, %6.1f MB after LOG\n",
            run, startup, rawRead, firstLog, shutdown, rawWrite, shutdown / rawWrite, started, afterLog);
    }
    return 0;
}
