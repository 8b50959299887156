#include "App/CommandLine.h"

namespace app {
int runCommandLine(int, char**) { return 0; }
} // namespace app
