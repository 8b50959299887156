// The real executable, started twice on one data folder, as a player would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Platform/Files.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;

class MenuRunTest : public gamecore::GameCoreTest {
protected:
    // Runs bodyguard headless on the data folder with `script`; returns its exit status.
    int run(const std::string& script) {
        const auto file = dataDir / "run.script";
        std::ofstream(file) << script;
        const std::string cmd = std::string(BODYGUARD_BINARY) + " --headless --data-dir '" +
                                dataDir.string() + "' --script '" + file.string() + "' > '" +
                                (dataDir / "run.out").string() + "' 2>&1";
        const int rc = std::system(cmd.c_str());
        engine::files::remove(file);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    Datos saved() {
        std::string error;
        auto d = Datos::FromJson(readSave(), error);
        EXPECT_TRUE(d) << error << "\n" << readRaw(dataDir / "run.out");
        return d.value_or(Datos{});
    }
};

TEST_F(MenuRunTest, AFirstRunWritesTheNewGameAndTheNextRunKeepsItsProgress) {
    ASSERT_EQ(run("frames 2\nexpect-scene Menu\nquit\n"), 0) << readRaw(dataDir / "run.out");
    EXPECT_EQ(saved(), Datos::ValoresSinArchivo());
    EXPECT_EQ(readRaw(savePath()).find('{'), std::string::npos);

    ASSERT_EQ(run("frames 2\nsend GameManager SumaMonedas 1250\nquit\n"), 0);
    ASSERT_EQ(run("frames 2\nexpect-text MonedasText \": 1250\"\nquit\n"), 0) << readRaw(dataDir / "run.out");
    Datos expected = Datos::ValoresSinArchivo();
    expected.Monedas = 1250;
    EXPECT_EQ(saved(), expected);
}

TEST_F(MenuRunTest, OlderFilesInTheFolderAreConvertedAtTheFirstStart) {
    const auto legacy = std::filesystem::path(BODYGUARD_SOURCE_DIR) / "tests/scenarios/data/menu-legacy";
    int placed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(legacy)) {
        std::filesystem::copy_file(entry.path(), dataDir / entry.path().filename());
        ++placed;
    }
    ASSERT_EQ(placed, 6);
    ASSERT_EQ(run("frames 2\nquit\n"), 0) << readRaw(dataDir / "run.out");
    for (const auto& entry : std::filesystem::directory_iterator(legacy))
        EXPECT_FALSE(engine::files::exists(dataDir / entry.path().filename())) << entry.path().filename();
    const Datos d = saved();
    EXPECT_EQ(d.Monedas, 4321);
    EXPECT_EQ(d.HordaRecord, 77);
    EXPECT_EQ(d.PrecioMejorarFusil, 700);
    EXPECT_EQ(d.UltimoRifleFrancotiradorEquipado, 2);
    EXPECT_EQ(d.CalidadGrafica, 0);
}

} // namespace
