// What the covered board's marquee shows, frame by frame, as the X server
// has it: for comparing two builds pixel for pixel.
//
//   marquee_frames [--out FOLDER]       steps the marquee by hand through
//                                       every step of its three lines and
//                                       prints, per step, a hash of the
//                                       marquee's rows on the screen (and
//                                       saves them as PNG in FOLDER)
//   marquee_frames --timer SECONDS      lets the marquee's own timer run and
//                                       prints, per repaint, the time since
//                                       it started, the step it shows and
//                                       the same hash
// A step is counted along the whole cycle: line * 2 * Steps, plus the
// position on the way down, or 2 * Steps minus it on the way back. Needs an
// X display (xvfb-run).
#include "bench/BenchTools.h"
#include "platform/services/Application.h"
#include "platform/services/Startup.h"
#include "window/KALDENS.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// The marquee's rows and a few pixels around it, from the X server.
QImage Shot(TMWform& w) {
    const QRect r = w.SCROLZ->geometry().adjusted(-4, -4, 4, 4);
    const QPoint at = w.SCROLZ->parentWidget()->mapTo(&w, r.topLeft());
    return w.screen()->grabWindow(w.winId(), at.x(), at.y(), r.width(), r.height()).toImage();
}

QByteArray Hash(const QImage& img) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()),
                                    QCryptographicHash::Sha1)
        .toHex()
        .left(16);
}

int CycleStep(const TLMDScrollText& m) {
    const int back = 2 * m.Steps();
    return m.CurrentLine() * back + (m.Returning() ? back - m.Position() : m.Position());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    platform::TApplication app(argc, argv);
    platform::InitializeBoardApplication();
    const QStringList args = app.arguments();
    const auto option = [&](const char* name) {
        const qsizetype i = args.indexOf(QLatin1String(name));
        return i > 0 ? args.value(i + 1) : QString();
    };
    const QString out = option("--out");
    const int timerSeconds = option("--timer").toInt();
    QTemporaryDir work;
    bench::WorkIn(work.path());

    TMWform w;
    w.show();
    while (w.Timer2->isActive() || w.rtimer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    TLMDScrollText& m = *w.SCROLZ;
    // A line with glyphs above and below the line, an empty one, a short one.
    m.SetLines({QStringLiteral("CORKWISE Jqgy"), QString(), QStringLiteral("MARQUEE")});

    if (timerSeconds > 0) {
        // From the first step of the first line.
        m.SetScrolling(false);
        while (CycleStep(m) != 0)
            m.Step();
        bench::Settle();
        QElapsedTimer clock;
        bool painted = false;
        struct Spy : QObject {
            bool* painted;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    *painted = true;
                return false;
            }
        } spy;
        spy.painted = &painted;
        m.installEventFilter(&spy);
        clock.start();
        m.SetScrolling(true);
        while (clock.elapsed() < timerSeconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (painted) {
                painted = false;
                const qint64 at = clock.nsecsElapsed();
                std::printf("%9.3f %4d %s\n", at / 1e6, CycleStep(m), Hash(Shot(w)).constData());
            }
        }
        m.removeEventFilter(&spy);
    } else {
        m.SetScrolling(false);
        while (CycleStep(m) != 0)
            m.Step();
        for (int n = 0; n < 3 * 2 * m.Steps(); ++n) {
            bench::Settle();
            const QImage shot = Shot(w);
            std::printf("%4d %s\n", CycleStep(m), Hash(shot).constData());
            if (!out.isEmpty())
                shot.save(QDir(out).filePath(QStringLiteral("step%1.png").arg(n, 3, 10, QLatin1Char('0'))));
            m.Step();
        }
    }
    w.Destroy();
    return 0;
}
