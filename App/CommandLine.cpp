#include "App/CommandLine.h"

#include <fstream>
#include <iostream>

#include "App/Headless/Harness.h"
#include "App/Options.h"
#include "App/Window/WindowDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Scenes/GameScenes.h"

namespace app {
namespace {

int runHeadless(const Options& o) {
    std::filesystem::path data =
        o.dataDir.empty() ? engine::files::defaultDataDir() : std::filesystem::path(o.dataDir);
    engine::World world(engine::WorldOptions{data, o.seed});
    scenes::registerGameScenes(world);
    if (!world.hasScene(o.scene)) {
        std::cerr << "bodyguard: no scene named " << o.scene << "\n";
        return 2;
    }
    applyScreenOptions(o, o.screenWidth, o.screenHeight);
    world.loadScene(o.scene);
    float frameTime = 1.f / static_cast<float>(o.fps);
    headless::Harness harness(world, frameTime, std::cout);
    if (o.script.empty()) {
        harness.stepFrames(headless::Harness::framesFor(o.seconds.value_or(10.f), frameTime));
        return 0;
    }
    // The first frame loads the start scene, so a script begins in it.
    harness.stepFrames(1);
    if (o.script == "-") return harness.run(std::cin, std::cerr);
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "bodyguard: cannot read script " << o.script << "\n";
        return 2;
    }
    return harness.run(in, std::cerr);
}

} // namespace

int runCommandLine(int argc, char** argv) {
    Options o;
    if (auto error = parseOptions(argc, argv, o)) {
        std::cerr << "bodyguard: " << *error << "\n" << usageText();
        return 2;
    }
    if (o.help) {
        std::cout << usageText();
        return 0;
    }
    if (!o.headless) return window::runWindow(o);
    return runHeadless(o);
}

} // namespace app
