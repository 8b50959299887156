#pragma once
// The test program's own file operations: open, rename, renameat2, remove and fsync of the C
// library go through these first (the engine's file helpers and std::filesystem call them), so a
// test can make one fail, count them, or kill the process at one. Everything is off until a test
// sets it, and reset() puts it back.
#include <string>

namespace fileseam {

// SIGKILL at this remove or rename (any of the three), counting from 1 after it is set.
extern int killAtCall;
// A rename onto a file of this name fails with ENOSPC, as on a full disk.
extern std::string renameFailsOnto;
// Opening a file of this name fails with EACCES, as a file the game may not read.
extern std::string openFailsFor;
// Counted always, from the last reset.
extern int renames;
extern int fsyncs;

void reset();

} // namespace fileseam
