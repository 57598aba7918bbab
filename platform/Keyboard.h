#pragma once
// The Caps Lock state as the program's input sees it: toggled on, and the
// key not held down at this moment. It is followed through the key events
// that reach the application (the native modifier state of every key event
// carries the lock; the Caps Lock key itself flips it and is held until its
// release).
namespace platform {

void InstallKeyboardTracker();
bool CapsLockOn();

} // namespace platform
