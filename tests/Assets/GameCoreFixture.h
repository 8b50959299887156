#pragma once
// A fixture for the game core: a fresh private data folder per test, a world that can be thrown
// away and made again on the same folder (a new run of the program), and every game-wide value
// back at its program-start state (RunStatics::resetAll), since static values outlive worlds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

// Failures show the record as the file would hold it.
void PrintTo(const CargarYGuardar::DatosAGuardar& d, std::ostream* os);

namespace gamecore {

class GameCoreTest : public ::testing::Test {
protected:
    GameCoreTest();
    ~GameCoreTest() override;

    // The world of the current run, made on first use.
    engine::World& world();
    // Ends the current run and starts another on the same data folder.
    engine::World& newRun();
    // Ends the current run; the next world() starts another.
    void endRun();
    // Loads the real menu scene and runs the frame that builds and starts it.
    void loadMenu();
    // Registers the menu's content under the level name "Nivel1" (index 1) and loads it.
    void loadLevel();
    void stepFrame() { world().stepFrame(dt); }
    void stepSeconds(float s) { world().stepSeconds(s, dt); }

    std::filesystem::path savePath() const { return dataDir / "datos.json"; }
    // The save file unscrambled, or "" when missing or unreadable.
    std::string readSave() const;
    // Writes `json` as the game writes its save: scrambled, UTF-8.
    void writeSave(std::string_view json) const;
    void writeRaw(const std::filesystem::path& path, std::string_view bytes) const;
    std::string readRaw(const std::filesystem::path& path) const;

    CargarYGuardar::DatosAGuardar current() const {
        return CargarYGuardar::DatosAGuardar::fromCurrentValues();
    }
    // The same record with every value different from the no-file values and from its
    // neighbours, 0.7 and a drifted damage included.
    static CargarYGuardar::DatosAGuardar distinctValues();

    float dt = 1.f / 60.f;
    std::filesystem::path dataDir;
    engine::LogCapture log;

private:
    std::unique_ptr<engine::World> world_;
};

} // namespace gamecore
