#pragma once
// Small steps the benchmarks share: the platform they run on, a board
// without sound in a folder of its own, letting events settle and timing.
#include "platform/services/Application.h"
#include "platform/services/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>

namespace bench {

// Offscreen unless the environment names a platform.
inline void OffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A sound player that plays nothing.
class SilentPlayer : public platform::ISoundPlayer {
public:
    void PlayAsync(int) override {}
};

// The folder made current and used as the program's folder.
inline void WorkIn(const QString& folder) {
    QDir::setCurrent(folder);
    platform::SetProgramFolderOverride(folder);
}

// Lets the events that are waiting run.
inline void Settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs the loop until the shown board has built its pages (just after its
// first frame).
template <class Board>
void UntilPagesBuilt(Board& w) {
    while (!w.PagesBuilt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// How long f takes, in milliseconds.
template <class F>
double Ms(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace bench
