// Starts the real program as a whole process on an X display, beside the
// bare Qt window of eleven tabbed lists (bare_board, built in the same tree),
// the two in turn, and prints for each: exec to the window mapped, resident
// memory once it has settled, processor time while it sits idle under the
// cover (marquee moving, clock running), and close request to exit; then
// the medians and the board's ratio to the bare window. The same for the
// heavy data set (seven lists of 100,000 items, a 200,000-line log, 10,000
// recent files), with close to exit beside a raw write of the same bytes.
//
//   bench_launch [--runs N] [--idle SECONDS] [--typical]
// (--typical: the typical pairs only, no heavy set.)
// Needs DISPLAY (scripts/bench.sh runs it under xvfb-run). Each program runs
// from a copy in its own data folder, so what it writes stays there.
//
// A user's desktop has a window manager, which puts a frame round a window
// before it shows: a fixed cost both programs pay, so the typical pairs are
// measured twice when the display has none: first bare, then with openbox
// started on the display (when it is installed), and the heavy set with it.
// On a display that already has a window manager, only with that one.
#include "ProcessFigures.h"
#include "bench/HeavyData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Figures {
    double mapMs = 0;   // exec to the first top-level window mapped
    double rssMb = 0;   // resident memory after settling
    double idlePct = 0; // processor time while idle, per cent of one core
    double closeMs = 0; // close request to the process's end
};

class Display {
public:
    Display() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "bench_launch: no X display (run it under xvfb-run)\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        wmCheck_ = Atom("_NET_SUPPORTING_WM_CHECK");
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }

    void Drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            free(e);
        frames_.clear();
    }

    // True when a window manager has announced itself on the display.
    bool HasWindowManager() {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, root_, wmCheck_, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool has = r && xcb_get_property_value_length(r) == 4;
        free(r);
        return has;
    }

    // The next program window shown at the top level, or nothing within the
    // time. Without a window manager that is the program's window mapped on
    // the root; with one, the frame it was put into mapped on the root
    // (what the user then sees), and the program's window is given.
    std::optional<xcb_window_t> WaitForMap(int timeoutMs) {
        const bool managed = HasWindowManager();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                std::optional<xcb_window_t> mapped;
                const int type = e->response_type & 0x7f;
                if (type == XCB_REPARENT_NOTIFY) {
                    auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                    if (r->event == root_ && r->parent != root_)
                        frames_[r->parent] = r->window;
                } else if (type == XCB_MAP_NOTIFY) {
                    auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    if (!m->override_redirect && m->event == root_) {
                        if (const auto f = frames_.find(m->window); f != frames_.end())
                            mapped = f->second;
                        else if (!managed)
                            mapped = m->window;
                    }
                }
                free(e);
                if (mapped)
                    return mapped;
            }
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&p, 1, 5);
        }
        return std::nullopt;
    }

    // What the close box sends.
    void RequestClose(xcb_window_t w) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = protocols_;
        m.data.data32[0] = deleteWindow_;
        m.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(c_);
    }

private:
    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t protocols_ = 0, deleteWindow_ = 0, wmCheck_ = 0;
    std::map<xcb_window_t, xcb_window_t> frames_; // frame -> the program window in it
};

// openbox started on the display, until the end of the run.
class WindowManager {
public:
    ~WindowManager() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // False when openbox is not installed or did not take the display.
    bool Start(Display& x) {
        const QByteArray path = QStandardPaths::findExecutable(QStringLiteral("openbox")).toLocal8Bit();
        if (path.isEmpty())
            return false;
        char* args[] = {const_cast<char*>(path.constData()), nullptr};
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, path.constData(), &io, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&io);
        if (rc != 0) {
            pid_ = 0;
            return false;
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && !x.HasWindowManager())
            QThread::msleep(20);
        QThread::msleep(300); // the rest of its start-up
        return x.HasWindowManager();
    }

private:
    pid_t pid_ = 0;
};

Figures Launch(Display& x, const QString& program, const QString& folder, int idleMs) {
    Figures f;
    x.Drain();
    const QByteArray path = program.toLocal8Bit();
    char* args[] = {const_cast<char*>(path.constData()), nullptr};
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    const QByteArray here = QDir::currentPath().toLocal8Bit();
    QDir::setCurrent(folder);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.constData(), &io, nullptr, args, environ);
    QDir::setCurrent(QString::fromLocal8Bit(here));
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) {
        std::fprintf(stderr, "bench_launch: cannot start %s\n", path.constData());
        std::exit(2);
    }
    const auto window = x.WaitForMap(30000);
    f.mapMs = t.nsecsElapsed() / 1e6;
    if (window) {
        QThread::msleep(3000); // start-up work after the map settles, the cover's fly-in ends
        f.rssMb = bench::ResidentMb(QString::number(pid));
        const double cpu0 = bench::CpuNs(QString::number(pid));
        QElapsedTimer idle;
        idle.start();
        QThread::msleep(static_cast<unsigned long>(idleMs));
        f.idlePct = 100.0 * (bench::CpuNs(QString::number(pid)) - cpu0) / double(idle.nsecsElapsed());
        t.restart();
        x.RequestClose(*window);
    } else {
        std::fprintf(stderr, "bench_launch: %s mapped no window\n", path.constData());
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (t.elapsed() > 30000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        QThread::usleep(200);
    }
    f.closeMs = t.nsecsElapsed() / 1e6;
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// A copy of the program in the folder: the board writes its files into the
// program's own folder when it closes.
QString Install(const QString& program, const QString& folder) {
    const QString copy = QDir(folder).filePath(QFileInfo(program).fileName());
    QFile::remove(copy);
    if (!QFile::copy(program, copy)) {
        std::fprintf(stderr, "bench_launch: cannot copy %s\n", qPrintable(program));
        std::exit(2);
    }
    return copy;
}

// Writing the bytes of every file in the folder, each synced to the disk.
double RawWriteMs(const QString& folder) {
    QTemporaryDir out;
    QList<QPair<QString, QByteArray>> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".KLD"), Qt::CaseInsensitive) || name == QLatin1String("REC.CON") ||
            name == QLatin1String("VIPS.TXT")) {
            QFile f(QDir(folder).filePath(name));
            f.open(QIODevice::ReadOnly);
            files.append({name, f.readAll()});
        }
    }
    QElapsedTimer t;
    t.start();
    for (const auto& [name, bytes] : files) {
        QFile f(QDir(out.path()).filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.flush();
        ::fsync(f.handle());
    }
    return t.nsecsElapsed() / 1e6;
}

void Print(const char* what, const std::vector<Figures>& runs) {
    auto col = [&](double Figures::*m) {
        std::vector<double> v;
        for (const Figures& f : runs)
            v.push_back(f.*m);
        return Median(v);
    };
    std::printf("%-22s map %7.1f ms   resident %6.1f MB   idle %5.2f %% of a core   close to exit %7.1f ms\n", what,
                col(&Figures::mapMs), col(&Figures::rssMb), col(&Figures::idlePct), col(&Figures::closeMs));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 8, idleSeconds = 4;
    const QStringList args = app.arguments();
    const bool typicalOnly = args.contains(QLatin1String("--typical"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--idle"))
            idleSeconds = std::max(1, args[i + 1].toInt());
    }
    const QString dir = QCoreApplication::applicationDirPath();
    const QString board = QDir(dir).filePath(QStringLiteral("../corkwise"));
    const QString bare = QDir(dir).filePath(QStringLiteral("bare_board"));
    qunsetenv("QT_QPA_PLATFORM");
    Display x;

    // Typical data: lists of a few hundred items, a log of a few thousand lines.
    QTemporaryDir typical, heavy, floor;
    data::WriteHeavyDataSet(typical.path(), data::HeavyDataSize{300, 3000, 30});
    data::WriteHeavyDataSet(heavy.path());
    const QString boardTypical = Install(board, typical.path());
    const QString boardHeavy = Install(board, heavy.path());
    const QString bareCopy = Install(bare, floor.path());

    std::printf("%d runs of each, in turn; idle measured over %d s, medians\n", runs, idleSeconds);
    // The typical pairs, the two programs in turn.
    auto pairs = [&](const char* how, int idleMs) {
        std::vector<Figures> a, b;
        std::vector<double> mapRatio, rssRatio;
        Launch(x, boardTypical, typical.path(), 500); // warm-up: libraries and fonts in the page cache
        Launch(x, bareCopy, floor.path(), 500);
        for (int r = 0; r < runs; ++r) {
            a.push_back(Launch(x, boardTypical, typical.path(), idleMs));
            b.push_back(Launch(x, bareCopy, floor.path(), idleMs));
            mapRatio.push_back(a.back().mapMs / b.back().mapMs);
            rssRatio.push_back(a.back().rssMb / b.back().rssMb);
        }
        std::printf("-- %s\n", how);
        Print("board, typical data", a);
        Print("bare Qt window", b);
        std::printf("board / bare: map %.2fx   resident %.2fx (medians of the pairs)\n", Median(mapRatio),
                    Median(rssRatio));
        std::fflush(stdout);
    };
    WindowManager openbox;
    if (x.HasWindowManager()) {
        pairs("window manager: the display's own", idleSeconds * 1000);
    } else {
        pairs("window manager: none", 500); // idle: below, with the window manager
        if (openbox.Start(x))
            pairs("window manager: openbox", idleSeconds * 1000);
        else
            std::printf("-- openbox is not installed or did not start: the heavy set without a window manager\n");
    }
    if (typicalOnly)
        return 0;

    std::vector<Figures> h;
    std::vector<double> raw;
    for (int r = 0; r < std::max(3, runs / 2); ++r) {
        h.push_back(Launch(x, boardHeavy, heavy.path(), idleSeconds * 1000));
        raw.push_back(RawWriteMs(heavy.path()));
    }
    Print("board, heavy data", h);
    std::vector<double> close;
    for (const Figures& f : h)
        close.push_back(f.closeMs);
    std::printf("heavy: raw write of the same bytes %.1f ms; close to exit %.2fx of it\n", Median(raw),
                Median(close) / Median(raw));
    return 0;
}
