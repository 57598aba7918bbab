#pragma once
namespace platform {

// What the application object needs before the window is created: the
// style, the font substitutes, the keyboard tracker, and quitting the event
// loop (so that the window is destroyed and its files written) when the
// desktop session ends or the process is asked to stop (SIGTERM, SIGINT,
// SIGHUP).
void InitializeBoardApplication();

// Hands the memory freed so far back to the system. Reading the data files
// leaves the heaps of the reading threads full of freed buffers that the
// C library would otherwise keep for the rest of the run.
void ReleaseFreedMemory();

} // namespace platform
