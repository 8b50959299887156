/*
 * Gives each test a randomly named temporary folder and a world built on first use over it. Ending
 * a run drops the world and resets the statics but keeps the folder, so the next run knows only
 * what reached the disk. Save text goes UTF-8 to UTF-16, has each unit XORed with one key, and
 * goes back to UTF-8; reading and writing take the same steps, so each undoes the other. The raw
 * helpers skip the scrambling, for tests that care about exact bytes.
 */
#include "tests/Assets/GameCoreFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "CargarYGuardar/SaveFile.h"
#include "Engine/Platform/NumberFormat.h"
#include "Engine/Serialization/Utf.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MenuScene.h"

void PrintTo(const CargarYGuardar::DatosAGuardar& d, std::ostream* os) {
    *os << d.toJson();
}

namespace gamecore {

GameCoreTest::GameCoreTest() {
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() /
              ("bodyguard-core-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    // The statics may still hold values left by an earlier test in the same process, so they are
    // reset before the test as well as after it.
    RunStatics::resetAll();
}

GameCoreTest::~GameCoreTest() {
    // The world goes first, so whatever its teardown still writes to the statics or the folder is
    // cleared by the steps after it.
    world_.reset();
    RunStatics::resetAll();
    std::error_code ec;
    // The error_code overload does not report failures by throwing; an exception leaving a
    // destructor would end the whole test program.
    std::filesystem::remove_all(dataDir, ec);
}

engine::World& GameCoreTest::world() {
    // Building late lets a test put a save file in place before the game first reads it.
    if (!world_) {
        world_ = std::make_unique<engine::World>(engine::WorldOptions{dataDir, 11});
        // Numbers are written the same wherever the tests run; a test of another culture sets it.
        engine::NumberFormat::of(*world_) = engine::NumberFormat::forLocale("C");
        scenes::registerGameScenes(*world_);
        world_->registerScene("Nivel1", 1, scenes::buildMenuScene);
    }
    return *world_;
}

engine::World& GameCoreTest::newRun() {
    endRun();
    return world();
}

void GameCoreTest::endRun() {
    world_.reset();
    RunStatics::resetAll();
}

void GameCoreTest::loadMenu() {
    world().loadScene("Menu");
    stepFrame();
}

void GameCoreTest::loadLevel() {
    world().loadScene("Nivel1");
    stepFrame();
}

std::string GameCoreTest::readSave() const {
    std::ifstream in(savePath(), std::ios::binary);
    if (!in) return "";
    std::ostringstream ss;
    ss << in.rdbuf();
    auto units = engine::utf::toUtf16(ss.str());
    if (!units) return "";
    std::u16string plain = *units;
    // XOR with the same key is its own inverse, so this loop matches the one in writeSave.
    for (char16_t& u : plain)
        u = static_cast<char16_t>(u ^ savefile::kDefaultKey);
    return engine::utf::toUtf8(plain);
}

void GameCoreTest::writeSave(std::string_view json) const {
    auto units = engine::utf::toUtf16(json);
    // A failed ASSERT leaves only this function: the test is marked failed, but the caller runs on
    // without the new save.
    ASSERT_TRUE(units);
    for (char16_t& u : *units)
        u = static_cast<char16_t>(u ^ savefile::kDefaultKey);
    writeRaw(savePath(), engine::utf::toUtf8(*units));
}

void GameCoreTest::writeRaw(const std::filesystem::path& path, std::string_view bytes) const {
    // Binary mode keeps newlines as given, and trunc drops the tail of a longer file written
    // earlier.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GameCoreTest::readRaw(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

CargarYGuardar::DatosAGuardar GameCoreTest::distinctValues() {
    CargarYGuardar::DatosAGuardar d;
    d.Monedas = -1250;
    d.AnunciosEliminadosComprado = true;
    d.CalidadGrafica = 4;
    d.HordaRecord = 5123;
    d.NumeroParaIniciar = 6;
    d.UltimoGuanteEquipado = 3;
    d.Guante1Comprado = false;
    d.Guante2Comprado = true;
    d.Guante3Comprado = true;
    d.FusilAsaltoComprado = true;
    d.RifleFrancotiradorComprado = true;
    d.PistolaNivel = 7;
    d.PrecioMejorarPistola = 1000;
    d.DanoPistola = 2.5f;
    d.TamanoCargador = 28;
    d.BalasTotales = 230;
    d.FusilNivel = 5;
    d.PrecioMejorarFusil = 700;
    // Kept as a sum because a plain 1.5f would lose the last-bit drift, and with it the check that
    // saving keeps every digit.
    d.DanoFusil = 0.7f + 0.2f + 0.2f + 0.2f + 0.2f; // the drifted 1.5000001
    d.TamanoCargadorFusil = 42;
    d.BalasTotalesFusil = 170;
    d.RifleNivel = 3;
    d.PrecioMejorarRifle = 500;
    d.DanoRifle = 0.7f;
    d.TamanoCargadorRifle = 16;
    d.BalasTotalesRifle = 60;
    d.UltimoRifleFrancotiradorEquipado = 2;
    d.RifleFrancotirador1Comprado = false;
    d.RifleFrancotirador2Comprado = true;
    d.RifleFrancotirador3Comprado = false;
    d.UltimoRifleAsaltoEquipado = 3;
    d.RifleAsalto1Comprado = false;
    d.RifleAsalto2Comprado = false;
    d.RifleAsalto3Comprado = true;
    d.UltimaPistolaEquipado = 2;
    d.Pistola1Comprado = false;
    d.Pistola2Comprado = true;
    d.Pistola3Comprado = true;
    return d;
}

} // namespace gamecore
