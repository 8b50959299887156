#pragma once
// The `bodyguard` command: parses the options and runs the game headless or in a window.
namespace app {
int runCommandLine(int argc, char** argv);
}
