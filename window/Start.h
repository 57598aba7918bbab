#pragma once
// The board's run, from the application object on: one board per program
// folder, the window, the message loop and the window's destruction.
// Returns the program's exit code.
int RunBoard();
