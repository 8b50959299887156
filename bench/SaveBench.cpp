// One save of the game (the record gathered, written as JSON, scrambled and replaced crash-safely)
// beside a bare crash-safe write of the same bytes: written beside, flushed, renamed over, and the
// folder flushed. The two take turns so that the disk's and the machine's load fall on both alike.
// Once with a coin more before every save, so each one changes a byte and must reach the disk, and
// once with nothing changed, which the game answers without writing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include "CargarYGuardar/SaveFile.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "GameManager.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"

namespace {
namespace fs = std::filesystem;

bool bareWrite(const fs::path& path, const std::string& bytes) {
    const fs::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) return false;
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0) return false;
    ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

void saveBesideBareWrite(benchmark::State& state, bool changeAByte) {
    using Clock = std::chrono::steady_clock;
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("bodyguard-bench-save-" + std::to_string(rd()));
    fs::create_directories(dir);
    RunStatics::resetAll();
    auto world = std::make_unique<engine::World>(engine::WorldOptions{dir, 7});
    scenes::registerGameScenes(*world);
    world->loadScene("Menu");
    world->stepFrames(2); // the menu loads the save, so the game may write it
    CargarYGuardar::Guardar();
    const std::string bytes = engine::files::readText(dir / savefile::kFileName).value_or("");
    double save = 0, bare = 0;
    bool saveFirst = true;
    for (auto _ : state) {
        auto timeSave = [&] {
            if (changeAByte) ++GameManager::Monedas;
            const auto t0 = Clock::now();
            CargarYGuardar::Guardar();
            save += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        auto timeBare = [&] {
            const auto t0 = Clock::now();
            if (!bareWrite(dir / "bare.json", bytes)) state.SkipWithError("the bare write failed");
            bare += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        // Each goes first every other time: a flush pays for what the one before left behind.
        if (saveFirst) {
            timeSave();
            timeBare();
        } else {
            timeBare();
            timeSave();
        }
        saveFirst = !saveFirst;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save us"] = save / n * 1e6;
    state.counters["bare write us"] = bare / n * 1e6;
    state.counters["save/bare"] = save / bare;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    world.reset();
    RunStatics::resetAll();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
void BM_SaveChangedBesideBareWrite(benchmark::State& state) {
    saveBesideBareWrite(state, true);
}
void BM_SaveUnchangedBesideBareWrite(benchmark::State& state) {
    saveBesideBareWrite(state, false);
}
BENCHMARK(BM_SaveChangedBesideBareWrite)
    ->Name("Save/a save that changes a byte beside a bare crash-safe write")
    ->Iterations(400);
BENCHMARK(BM_SaveUnchangedBesideBareWrite)
    ->Name("Save/a save with nothing changed beside a bare crash-safe write")
    ->Iterations(400);

} // namespace
