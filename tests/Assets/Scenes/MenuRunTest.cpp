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

// Starts the BODYGUARD_BINARY executable as a separate process and judges it from outside, by its
// exit status, its captured output and the save it leaves behind. Each test calls run() one or
// more times on the same dataDir, so the folder is what carries progress from one process to the
// next. saved() then parses the save as the last process left it. The captured output holds the
// latest run only, so it has to be read before the next run() replaces it.
class MenuRunTest : public gamecore::GameCoreTest {
protected:
    // Runs bodyguard headless on the data folder with `script`; returns its exit status.
    int run(const std::string& script) {
        const auto file = dataDir / "run.script";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the process opens it.
        std::ofstream(file) << script;
        // Single quotes keep a data folder with spaces in one piece. The plain > empties run.out
        // on each run, and 2>&1 comes after it so that errors land in the same file.
        const std::string cmd = std::string(BODYGUARD_BINARY) + " --headless --data-dir '" +
                                dataDir.string() + "' --script '" + file.string() + "' > '" +
                                (dataDir / "run.out").string() + "' 2>&1";
        // std::system gives a wait status, not an exit code, so it has to be unpacked below. A
        // shell that did not exit normally yields -1, which no exit status from 0 to 255 can
        // equal.
        const int rc = std::system(cmd.c_str());
        engine::files::remove(file);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    Datos saved() {
        std::string error;
        // A save that does not parse fails the test with the parse error and the run's output,
        // then default values let the caller's comparisons go on instead of reading an empty
        // optional.
        auto d = Datos::fromJson(readSave(), error);
        EXPECT_TRUE(d) << error << "\n" << readRaw(dataDir / "run.out");
        return d.value_or(Datos{});
    }
};

TEST_F(MenuRunTest, AFirstRunWritesTheNewGameAndTheNextRunKeepsItsProgress) {
    ASSERT_EQ(run("frames 2\nexpect-scene Menu\nquit\n"), 0) << readRaw(dataDir / "run.out");
    EXPECT_EQ(saved(), Datos::noFileValues());
    // The file on disk holds no brace, so it is not plain JSON, although readSave() returns text
    // that parses as such.
    EXPECT_EQ(readRaw(savePath()).find('{'), std::string::npos);

    ASSERT_EQ(run("frames 2\nsend GameManager SumaMonedas 1250\nquit\n"), 0);
    ASSERT_EQ(run("frames 2\nexpect-text MonedasText \": 1250\"\nquit\n"), 0) << readRaw(dataDir / "run.out");
    // Comparing the whole record shows that the coins changed and nothing else did.
    Datos expected = Datos::noFileValues();
    expected.Monedas = 1250;
    EXPECT_EQ(saved(), expected);
}

TEST_F(MenuRunTest, OlderFilesInTheFolderAreConvertedAtTheFirstStart) {
    const auto legacy = std::filesystem::path(BODYGUARD_SOURCE_DIR) / "tests/scenarios/data/menu-legacy";
    int placed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(legacy)) {
        // Copied, not moved: the start below removes these files from the data folder, and the
        // originals must survive for the next test run.
        std::filesystem::copy_file(entry.path(), dataDir / entry.path().filename());
        ++placed;
    }
    // Without this count an empty source folder would let the loop over its entries pass without
    // checking a file.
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

TEST_F(MenuRunTest, WhatTheShopSoldIsThereInTheNextRunAndInTheFirstLevel) {
    ASSERT_EQ(run("frames 2\nwait 4\nsend GameManager SumaMonedas 2100\ntap BotonTienda\ntap "
                  "BotonComprarFusilAsalto\n"
                  "tap BotonMejorar1\ntap BotonGuante2\nquit\n"),
              0)
        << readRaw(dataDir / "run.out");
    const std::string menu = "frames 2\n"
                             "expect-text MonedasTiendaText \": 0\"\n"
                             "expect-active BotonComprarFusilAsalto 0\n"
                             "expect-active MetralletaBloqueada 0\n"
                             "expect-active FusilBloqueadoParaMejorar 0\n"
                             "expect-text PistolaNivelText \"Nivel 2\"\n"
                             "expect-text PrecioMejorarPistolaText \"Mejorar por 250 monedas\"\n"
                             "expect-text DanoPistolaText \"Daño por Bala: 1.25\"\n"
                             "expect-text TamanoCargadorText \"Tamaño Cargador: 13\"\n"
                             "expect-text BalasTotalesText \"Balas Totales: 205\"\n"
                             "expect-text PrecioColor1Guantes \"Comprado\"\n"
                             "expect-text PrecioColor2Guantes \"Comprado y Equipado\"\n"
                             "expect-text PrecioColor3Guantes \"5000 monedas\"\n";
    // Runs in the same process after the menu checks. The 13 and 205 are the magazine and total
    // that the shop labels show after the upgrade.
    const std::string level =
        "load Nivel1\nframes 3\nexpect-text ammoText \"13 / 205\"\nshow GuantesPistola\n"
        "show GuantesCuchillo\nquit\n";
    ASSERT_EQ(run(menu + level), 0) << readRaw(dataDir / "run.out");
    const std::string out = readRaw(dataDir / "run.out");
    // Glove skin 2 on the hands in view and on those put away.
    EXPECT_NE(out.find("show: GuantesPistola active=1 color=0.8,0.1,0.1,1"), std::string::npos) << out;
    EXPECT_NE(out.find("show: GuantesCuchillo active=0 color=0.8,0.1,0.1,1"), std::string::npos) << out;
    EXPECT_TRUE(saved().FusilAsaltoComprado);
}

} // namespace
