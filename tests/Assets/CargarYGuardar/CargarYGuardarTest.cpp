#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "CargarYGuardar/SaveFile.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/Utf.h"
#include "GameManager.h"
#include "Tienda/TiendaScript.h"
#include "tests/Assets/FileSeam.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;
class CargarYGuardarTest : public gamecore::GameCoreTest {};

// The no-file values as the file holds them: compact, in order, 0.7 as 0.7.
constexpr std::string_view kDefaultsJson =
    R"({"Monedas":0,"AnunciosEliminadosComprado":false,"CalidadGrafica":2,"HordaRecord":0,)"
    R"("NumeroParaIniciar":0,"UltimoGuanteEquipado":1,"Guante1Comprado":true,"Guante2Comprado":false,)"
    R"("Guante3Comprado":false,"FusilAsaltoComprado":false,"RifleFrancotiradorComprado":false,)"
    R"("PistolaNivel":1,"PrecioMejorarPistola":100,"DanoPistola":1,"TamanoCargador":10,"BalasTotales":200,)"
    R"("FusilNivel":1,"PrecioMejorarFusil":100,"DanoFusil":0.7,"TamanoCargadorFusil":30,)"
    R"("BalasTotalesFusil":150,"RifleNivel":1,"PrecioMejorarRifle":100,"DanoRifle":4,)"
    R"("TamanoCargadorRifle":10,"BalasTotalesRifle":50,"UltimoRifleFrancotiradorEquipado":1,)"
    R"("RifleFrancotirador1Comprado":true,"RifleFrancotirador2Comprado":false,)"
    R"("RifleFrancotirador3Comprado":false,"UltimoRifleAsaltoEquipado":1,"RifleAsalto1Comprado":true,)"
    R"("RifleAsalto2Comprado":false,"RifleAsalto3Comprado":false,"UltimaPistolaEquipado":1,)"
    R"("Pistola1Comprado":true,"Pistola2Comprado":false,"Pistola3Comprado":false})";

void expectSameBits(const Datos& a, const Datos& b) {
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.DanoFusil), std::bit_cast<std::uint32_t>(b.DanoFusil));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.DanoRifle), std::bit_cast<std::uint32_t>(b.DanoRifle));
}

TEST_F(CargarYGuardarTest, FirstStartTakesTheNoFileValuesAndWritesThemScrambled) {
    loadMenu();
    EXPECT_EQ(current(), Datos::noFileValues());
    EXPECT_EQ(readSave(), kDefaultsJson);

    // On disk: no byte-order mark, no plain brace, and one unit per character of the JSON.
    const std::string raw = readRaw(savePath());
    ASSERT_FALSE(raw.empty());
    EXPECT_NE(raw.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(raw.find('{'), std::string::npos);
    auto units = engine::utf::toUtf16(raw);
    ASSERT_TRUE(units);
    EXPECT_EQ(units->size(), kDefaultsJson.size());
}

TEST_F(CargarYGuardarTest, EveryValueSurvivesASaveAndTheNextRun) {
    loadMenu();
    const Datos values = distinctValues();
    values.copyToCurrentValues();
    CargarYGuardar::Guardar();
    EXPECT_NE(readSave().find(R"("DanoRifle":0.7,)"), std::string::npos);

    newRun();
    world().createObject("CargarYGuardar").addComponent<CargarYGuardar>();
    world().awakePending();
    expectSameBits(current(), values);
}

TEST_F(CargarYGuardarTest, ReaderTakesMembersInAnyOrderIgnoresUnknownOnesAndZeroesMissingOnes) {
    struct Case {
        const char* name;
        std::string json;
        Datos expected;
    };
    Datos some;
    some.Monedas = 42;
    some.DanoFusil = 0.7f;
    some.Pistola3Comprado = true;
    Datos negative;
    negative.Monedas = -7;
    negative.DanoPistola = 1e-3f;
    const Case cases[] = {
        {"all members reversed", R"({"Pistola3Comprado":true,"DanoFusil":0.7,"Monedas":42})", some},
        {"unknown members of every kind",
         R"({"Extra":"x","Monedas":42,"Lista":[1,{"Monedas":9}],"Obj":{"DanoFusil":3},"DanoFusil":0.7,)"
         R"("Nada":null,"Pistola3Comprado":true})",
         some},
        {"blanks between the tokens",
         " {\n \"Monedas\" : 42 ,\t\"DanoFusil\":7e-1,\"Pistola3Comprado\":true }\n", some},
        {"an integer for a float and an exponent", R"({"Monedas":-7,"DanoPistola":1E-3})", negative},
        {"nothing at all", "{}", Datos{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto d = Datos::fromJson(c.json, error);
        ASSERT_TRUE(d) << error;
        expectSameBits(*d, c.expected);
    }
}

// Temporary files that ended runs left beside the save go at the first load of a run.
TEST_F(CargarYGuardarTest, StaleTemporaryFilesGoAtTheFirstLoad) {
    writeRaw(dataDir / "datos.json.tmp", "x");
    writeRaw(dataDir / "datos.json.tmp.999999999.0", "x");
    loadMenu();
    EXPECT_FALSE(engine::files::exists(dataDir / "datos.json.tmp"));
    EXPECT_FALSE(engine::files::exists(dataDir / "datos.json.tmp.999999999.0"));
}

TEST_F(CargarYGuardarTest, TwoSavesWithoutAChangeWriteTheSameBytes) {
    loadMenu();
    distinctValues().copyToCurrentValues();
    CargarYGuardar::Guardar();
    const std::string first = readRaw(savePath());
    CargarYGuardar::Guardar();
    EXPECT_EQ(readRaw(savePath()), first);
}

TEST_F(CargarYGuardarTest, ScramblerIsItsOwnInverseAndTouchesOnlyTheLowByte) {
    (void)world();
    std::u16string every;
    for (char32_t u = 0; u <= 0xFFFF; ++u)
        every.push_back(static_cast<char16_t>(u));
    const std::u16string once = savefile::Encriptar(every);
    ASSERT_EQ(once.size(), every.size());
    for (std::size_t i = 0; i < every.size(); ++i) {
        ASSERT_EQ(once[i] & 0xFF00, every[i] & 0xFF00);
        ASSERT_NE(once[i], every[i]);
    }
    EXPECT_EQ(savefile::Encriptar(once), every);

    // Through the disk form: text with accents, a "ñ" and a character outside the basic plane.
    const std::string texto = "Políticas, año 🎯 {\"a\":1}";
    savefile::writeScrambled(dataDir / "x.json", texto);
    std::string error;
    EXPECT_EQ(savefile::readUnscrambled(dataDir / "x.json", error), texto) << error;
}

TEST_F(CargarYGuardarTest, ALaterSaveComponentOfTheRunDoesNotReload) {
    loadMenu();
    GameManager::gameManager->SumaMonedas(300);
    writeSave(R"({"Monedas":5})"); // what a reload would pick up
    loadMenu();
    EXPECT_EQ(GameManager::Monedas, 300);
    EXPECT_NE(readSave().find(R"("Monedas":300,)"), std::string::npos);
}

TEST_F(CargarYGuardarTest, NothingIsSavedBeforeTheRunHasLoaded) {
    writeSave(R"({"Monedas":900})");
    (void)world();
    CargarYGuardar::Guardar();
    EXPECT_EQ(readSave(), R"({"Monedas":900})");
    EXPECT_TRUE(log.contains("game not saved", engine::LogLevel::Error));
}

// Each damaged file is moved aside under a fresh name, the run starts from the no-file values,
// and the start of the scene writes a good file in its place.
TEST_F(CargarYGuardarTest, ADamagedSaveIsSetAsideAndTheGameStartsFresh) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string plainMembers = R"({"Monedas":3})";
    std::string wrongKey;
    for (char c : plainMembers)
        wrongKey.push_back(static_cast<char>(c ^ 0x11));
    const Case cases[] = {
        {"empty file", ""},
        {"not UTF-8", "\xFF\xFE\x41"},
        {"plain text that is no JSON", "hola"},
        {"scrambled with another byte", wrongKey},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        writeRaw(savePath(), c.bytes);
        log.clear();
        loadMenu();
        ++n;
        const auto aside = dataDir / ("datos.json.damaged-" + std::to_string(n));
        ASSERT_TRUE(engine::files::exists(aside));
        EXPECT_EQ(readRaw(aside), c.bytes);
        EXPECT_TRUE(log.contains("set aside as", engine::LogLevel::Error));
        EXPECT_EQ(current(), Datos::noFileValues());
        EXPECT_EQ(readSave(), kDefaultsJson);
    }
}

TEST_F(CargarYGuardarTest, ARecordOfTheWrongShapeIsDamaged) {
    for (const char* json :
         {R"([1,2])", R"({"Monedas":"mucho"})", R"({"Monedas":2147483648})", R"({"Monedas":1.5})",
          R"({"DanoFusil":true})", R"({"Guante1Comprado":1})", R"({"DanoRifle":1e999})",
          R"({"Monedas":1})"
          "x"}) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_FALSE(Datos::fromJson(json, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(CargarYGuardarTest, TheScramblingByteIsASetting) {
    engine::Settings::of(world()).setInt(savefile::kKeySetting, 0x33);
    loadMenu();
    std::string error;
    auto plain = savefile::readUnscrambled(savePath(), error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, kDefaultsJson);
    EXPECT_NE(readSave(), kDefaultsJson); // not the default byte

    // A stored value that is no nonzero byte falls back to the built-in one.
    for (int bad : {0, 256, -1}) {
        engine::Settings::of(world()).setInt(savefile::kKeySetting, bad);
        EXPECT_EQ(savefile::key(), savefile::kDefaultKey);
    }
}

} // namespace

namespace {

class CargarYGuardarFilesTest : public gamecore::GameCoreTest {
protected:
    ~CargarYGuardarFilesTest() override { fileseam::reset(); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
};

// A save padded past the cap is damaged, and is not read into memory: one error line, set aside,
// the game starts fresh. Up to the cap it is an ordinary save.
TEST_F(CargarYGuardarFilesTest, ASaveLargerThanTheCapIsDamaged) {
    Datos values = distinctValues();
    const std::string json = values.toJson();
    for (std::size_t size : {savefile::kMaxBytes, savefile::kMaxBytes + 1}) {
        SCOPED_TRACE(size);
        newRun();
        engine::files::remove(dataDir / "datos.json.damaged-1");
        writeSave(json + std::string(size - json.size(), ' '));
        log.clear();
        loadMenu();
        const bool tooLarge = size > savefile::kMaxBytes;
        EXPECT_EQ(current(), tooLarge ? Datos::noFileValues() : values);
        EXPECT_EQ(engine::files::exists(dataDir / "datos.json.damaged-1"), tooLarge);
        EXPECT_EQ(errors().size(), tooLarge ? 1u : 0u);
    }
}

// A file that is there but cannot be opened says nothing about its content: it stays as it is,
// one line says so, and nothing of this run is written over it.
TEST_F(CargarYGuardarFilesTest, AFileThatCannotBeOpenedIsLeftAloneForTheRun) {
    for (const char* name : {"datos.json", "settings.json"}) {
        SCOPED_TRACE(name);
        newRun();
        loadMenu(); // a first run, so both files exist
        GameManager::gameManager->SumaMonedas(500);
        endRun();
        const std::string before = readRaw(dataDir / name);
        ASSERT_FALSE(before.empty());

        fileseam::openFailsFor = name;
        log.clear();
        loadMenu();
        GameManager::gameManager->SumaMonedas(10);
        endRun();
        fileseam::reset();
        EXPECT_EQ(readRaw(dataDir / name), before);
        EXPECT_FALSE(engine::files::exists(dataDir / (std::string(name) + ".damaged-1")));
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(name), std::string::npos) << errors()[0];
        engine::files::remove(savePath());
    }
}

// A member the record does not know, or one it lacks (a single damaged byte in "Monedas" makes
// both), loads as the reading rules say, but with one error line and the file's bytes kept beside
// it before the start's save writes over them.
TEST_F(CargarYGuardarFilesTest, ASaveWithOddMembersIsKeptBesideBeforeItIsSavedOver) {
    const std::string full = distinctValues().toJson();
    std::string renamed = full, extra = full, missing = full;
    renamed.replace(renamed.find("\"Monedas\""), 9, "\"MonedaI\"");
    extra.insert(1, "\"Nuevo\":1,");
    missing.erase(1, missing.find(','));
    struct Case {
        const char* name;
        std::string json;
        const char* named; // in the error line; null: a sound save, no line and no copy
    } cases[] = {
        {"a damaged name", renamed, "MonedaI"},
        {"an unknown member", extra, "Nuevo"},
        {"a member missing", missing, "Monedas"},
        {"every member, nothing else", full, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        engine::files::remove(dataDir / "datos.json.damaged-1");
        writeSave(c.json);
        const std::string bytes = readRaw(savePath());
        log.clear();
        loadMenu();
        std::string error;
        EXPECT_EQ(current(), Datos::fromJson(c.json, error).value());
        if (!c.named) {
            EXPECT_EQ(errors(), std::vector<std::string>{});
            EXPECT_FALSE(engine::files::exists(dataDir / "datos.json.damaged-1"));
            continue;
        }
        EXPECT_EQ(readRaw(dataDir / "datos.json.damaged-1"), bytes);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(c.named), std::string::npos) << errors()[0];
        EXPECT_EQ(readSave(), current().toJson()); // the start saved over the original
    }
}

// Saves that change nothing write nothing: a second start of a level, in the same run or the next,
// flushes and renames no file. A save that changes one value still replaces the file.
TEST_F(CargarYGuardarFilesTest, ALevelStartThatChangesNothingWritesNothing) {
    auto startLevel = [this] {
        world().loadScene("Nivel2");
        stepFrame();
    };
    startLevel(); // the first start of all writes the save and the settings
    endRun();
    fileseam::reset();
    startLevel(); // the next run's
    startLevel(); // and another in the same run
    endRun();     // the settings store saves as its world ends
    EXPECT_EQ(fileseam::renames, 0);
    EXPECT_EQ(fileseam::fsyncs, 0);

    startLevel();
    fileseam::reset();
    GameManager::gameManager->SumaMonedas(1);
    EXPECT_EQ(fileseam::renames, 1);
    EXPECT_EQ(fileseam::fsyncs, 2); // the new file, then its folder
    EXPECT_NE(readSave().find(R"("Monedas":1,)"), std::string::npos);
}

} // namespace
