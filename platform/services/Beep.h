#pragma once
// The system's default beep (MessageBeep with the default sound): a refused
// keystroke, a search without result.
//
// Qt's own beep does nothing on some platforms (offscreen, Xvfb), so tests
// cannot hear it: they install an observer, which is told of every beep
// instead of the sound being made.
#include <functional>

namespace platform {

void MessageBeep();

// Called for each beep in place of the sound; an empty function brings the
// sound back.
using BeepObserver = std::function<void()>;
void SetBeepObserver(BeepObserver observer);

} // namespace platform
