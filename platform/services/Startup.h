#pragma once
namespace platform {

// What the application object needs before the window is created: the
// style, the font substitutes, the keyboard tracker, and quitting the event
// loop (so that the window is destroyed and its files written) when the
// desktop session ends or the process is asked to stop (SIGTERM, SIGINT,
// SIGHUP).
void InitializeBoardApplication();

} // namespace platform
