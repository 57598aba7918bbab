#pragma once
// The Caps Lock state as the program's input sees it: on means toggled on
// and the key not held down at this moment; toggled off, or the key held
// (toggled or not), counts as off.
//
// Whether the key is held is followed through the key events that reach the
// application. The toggle comes from the X server where the program runs on
// X11 (so a lock switched on before start or in another program counts too),
// otherwise from the lock bit that X11 key events carry, otherwise from the
// Caps Lock presses the application has seen.
namespace platform {

void InstallKeyboardTracker();
bool CapsLockOn();

// The virtual-key number for a Qt key code: letters and digits as their
// capital ASCII code, Delete 46, Insert 45, arrows 37-40 and so on; 0 for a
// key without one.
int VirtualKey(int qtKey);

} // namespace platform
