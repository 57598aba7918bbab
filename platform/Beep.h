#pragma once
// The system beep: the answer to a refused keystroke or a search without
// result. Tests install an observer that records each beep instead of
// sounding it (on offscreen and Xvfb displays the real beep is silent).
#include <functional>

namespace platform {

// The sound types of the system beep; the board uses the default sound only.
inline constexpr unsigned BeepDefault = 0;

// Sounds the system beep of `type` and returns at once.
void MessageBeep(unsigned type = BeepDefault);

// Replaces the beep: the observer gets the type of each beep. An empty
// observer brings back the real beep.
using BeepObserver = std::function<void(unsigned type)>;
void SetBeepObserver(BeepObserver observer);

} // namespace platform
