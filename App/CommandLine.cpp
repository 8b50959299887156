/*
 * Turns the command line into a run of the game and an exit status. The options are parsed first,
 * then the data folder is settled, created and locked, and only then does a window or a headless
 * run get the options. A headless run builds a world, asks for the chosen scene and steps it for a
 * set time or as a script directs. Bad options, a data folder that is a file or in use, an unknown
 * scene and an unreadable script all give 2.
 */
#include "App/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "App/Headless/Harness.h"
#include "App/Options.h"
#include "App/Window/WindowDriver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/FolderLock.h"
#include "Scenes/GameScenes.h"

namespace app {
namespace {

int runHeadless(const Options& o) {
    engine::World world(engine::WorldOptions{std::filesystem::path(o.dataDir), o.seed});
    scenes::registerGameScenes(world);
    if (!world.hasScene(o.scene)) {
        std::cerr << "bodyguard: no scene named " << headless::printable(o.scene) << "\n";
        return 2;
    }
    applyScreenOptions(o, o.screenWidth, o.screenHeight);
    world.loadScene(o.scene);
    float frameTime = 1.f / static_cast<float>(o.fps);
    headless::Harness harness(world, frameTime, std::cout);
    if (o.script.empty()) {
        // Without a time in the options the run lasts 10 seconds, which at 60 frames a second is
        // 600 frames.
        harness.stepFrames(headless::Harness::framesFor(o.seconds.value_or(10.f), frameTime));
        return 0;
    }
    // The first frame loads the start scene, so a script begins in it.
    harness.stepFrames(1);
    if (o.script == "-") return harness.run(std::cin, std::cerr);
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "bodyguard: cannot read script " << headless::printable(o.script) << "\n";
        return 2;
    }
    return harness.run(in, std::cerr);
}

} // namespace

int runCommandLine(int argc, char** argv) {
    Options o;
    if (auto error = parseOptions(argc, argv, o)) {
        std::cerr << "bodyguard: " << headless::printable(*error) << "\n" << usageText();
        return 2;
    }
    if (o.help) {
        std::cout << usageText();
        return 0;
    }
    const std::filesystem::path data =
        o.dataDir.empty() ? engine::files::defaultDataDir() : std::filesystem::path(o.dataDir);
    std::error_code ec;
    // A failed exists() query counts as false through ec instead of throwing, so such a path goes
    // on to ensureDir.
    if (std::filesystem::exists(data, ec) && !std::filesystem::is_directory(data, ec)) {
        std::cerr << "bodyguard: the data folder " << headless::printable(data.string())
                  << " is a file, not a folder\n";
        return 2;
    }
    // Held until the game ends: a second copy on the same folder would save over this one's progress.
    std::optional<engine::FolderLock> lock;
    // If the folder cannot be made, lock stays empty and the game still runs. Of the lock states
    // tested here, only Busy ends the run.
    if (engine::files::ensureDir(data)) {
        lock.emplace(data);
        if (lock->state() == engine::FolderLock::State::Busy) {
            std::cerr << "bodyguard: another copy of the game is using the data folder "
                      << headless::printable(data.string()) << "\n";
            return 2;
        }
        if (lock->state() == engine::FolderLock::State::Unavailable)
            engine::Log::error("could not lock the data folder " + data.string() + " (" + lock->reason() +
                               "); another copy of the game on it could save over this one's progress");
    }
    // runHeadless builds its world from o.dataDir, so a default folder has to be written back
    // first.
    o.dataDir = data.string();
    if (!o.headless) return window::runWindow(o);
    return runHeadless(o);
}

} // namespace app
