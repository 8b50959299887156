// navbake OUTPUT.cpp: loads every game scene headless in a fresh data folder and writes the source
// that registers each scene's navigation mesh under its build key (App/Tools/NavBake.h).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Scenes/GameScenes.h"

namespace {

struct SceneBake {
    std::string scene;
    std::uint64_t key = 0;
    std::uint64_t checksum = 0;
    std::vector<unsigned char> data;
};

// Loads each registered game scene in a fresh world on a fresh folder under `dataDir`, as a first
// start of the game would, and keeps the mesh it builds; scenes without one are left out.
std::vector<SceneBake> bakeGameScenes(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    {
        engine::World world;
        scenes::registerGameScenes(world);
        for (int i = 0; auto name = world.sceneNameOf(i); ++i)
            names.push_back(*name);
    }
    std::vector<SceneBake> bakes;
    for (const std::string& name : names) {
        std::filesystem::create_directories(dataDir / name);
        engine::World world(engine::WorldOptions{dataDir / name, 0});
        scenes::registerGameScenes(world);
        // The navigation service is there from the first scene on, as in a run that comes back
        // to the menu from a level: a scene builds its mesh even when nothing in it walks yet.
        world.service<engine::NavMesh>();
        world.loadScene(name);
        world.stepFrame();
        const engine::NavMesh* nav = world.findService<engine::NavMesh>();
        if (!nav || !nav->isBuilt()) continue;
        SceneBake b{name, nav->buildKey(), 0, nav->tileData()};
        b.checksum = engine::NavMesh::checksumOf(b.data.data(), b.data.size());
        bakes.push_back(std::move(b));
    }
    return bakes;
}

// The source of app::tools::registerBakedNavMeshes() holding `bakes`.
std::string bakedSource(const std::vector<SceneBake>& bakes) {
    std::ostringstream out;
    out << "// Written by navbake from the game's scenes; rebuilt with the game, never edited.\n"
           "#include \"App/Tools/NavBake.h\"\n"
           "#include \"Engine/Navigation/NavMesh.h\"\n\n"
           "namespace {\n";
    for (std::size_t i = 0; i < bakes.size(); ++i) {
        out << "// " << bakes[i].scene << "\nconst unsigned char kBake" << i << "[] = {";
        const std::vector<unsigned char>& d = bakes[i].data;
        for (std::size_t j = 0; j < d.size(); ++j)
            out << (j % 24 == 0 ? "\n" : "") << static_cast<int>(d[j]) << ',';
        out << "\n};\n";
    }
    out << "} // namespace\n\nvoid app::tools::registerBakedNavMeshes() {\n";
    auto hex = [](std::uint64_t v) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(v));
        return std::string(text);
    };
    for (std::size_t i = 0; i < bakes.size(); ++i)
        out << "    engine::NavMesh::registerBaked({" << hex(bakes[i].key) << ", " << hex(bakes[i].checksum)
            << ", kBake" << i << ", sizeof kBake" << i << "});\n";
    out << "}\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: navbake OUTPUT.cpp\n";
        return 2;
    }
    // The scenes' own log lines are no news at build time; their errors are.
    engine::Log::setSink([](const engine::LogLine& l) {
        if (l.level == engine::LogLevel::Error) std::cerr << "navbake: " << l.text << "\n";
    });
    std::random_device rd;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bodyguard-navbake-" + std::to_string(rd()));
    std::filesystem::create_directories(data);
    const std::vector<SceneBake> bakes = bakeGameScenes(data);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (bakes.empty()) {
        std::cerr << "navbake: no scene built a navigation mesh\n";
        return 1;
    }
    // Written aside and then put in place, so a failed run leaves no half source behind.
    const std::filesystem::path target = argv[1];
    std::filesystem::path part = target;
    part += ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << bakedSource(bakes);
    out.close();
    if (out) std::filesystem::rename(part, target, ec);
    if (!out || ec) {
        std::cerr << "navbake: cannot write " << target.string() << "\n";
        return 1;
    }
    return 0;
}
