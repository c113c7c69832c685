#pragma once
// Program start-up: the long-lived windows are created once, the login first.

// Creates the login window alone (idempotent).
void CreateLoginWindow();
// Creates the twelve long-lived windows in the program's order, the login first (idempotent:
// windows already there are kept).
void CreateWindowSet();
// Destroys them (tests between cases, and the end of the program).
void DestroyWindowSet();
// The whole program: application object, window set, login shown, event loop.
int RunProgram(int argc, char **argv);
