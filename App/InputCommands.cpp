// Placeholder until the input commands land: no input commands, no UI description.
#include "App/InputCommands.h"

#include "App/Harness.h"

namespace app {
void registerInputCommands(Harness&) {}
std::string describeUi(engine::GameObject&) { return {}; }
} // namespace app
