#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "CargarYGuardar/ArchivoDatos.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "Engine/Serialization/Utf.h"
#include "GameManager.h"
#include "Tienda/TiendaScript.h"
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
    EXPECT_EQ(current(), Datos::ValoresSinArchivo());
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
    values.CopiarAValoresActuales();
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
        auto d = Datos::FromJson(c.json, error);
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
    distinctValues().CopiarAValoresActuales();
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
    const std::u16string once = ArchivoDatos::Encriptar(every);
    ASSERT_EQ(once.size(), every.size());
    for (std::size_t i = 0; i < every.size(); ++i) {
        ASSERT_EQ(once[i] & 0xFF00, every[i] & 0xFF00);
        ASSERT_NE(once[i], every[i]);
    }
    EXPECT_EQ(ArchivoDatos::Encriptar(once), every);

    // Through the disk form: text with accents, a "ñ" and a character outside the basic plane.
    const std::string texto = "Políticas, año 🎯 {\"a\":1}";
    ArchivoDatos::EscribirEncriptado(dataDir / "x.json", texto);
    std::string error;
    EXPECT_EQ(ArchivoDatos::LeerDesencriptado(dataDir / "x.json", error), texto) << error;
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
    EXPECT_TRUE(log.contains("no se guardó la partida", engine::LogLevel::Error));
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
        EXPECT_TRUE(log.contains("se apartó como", engine::LogLevel::Error));
        EXPECT_EQ(current(), Datos::ValoresSinArchivo());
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
        EXPECT_FALSE(Datos::FromJson(json, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(CargarYGuardarTest, TheScramblingByteIsASetting) {
    engine::Settings::of(world()).setInt(ArchivoDatos::ClaveAjuste, 0x33);
    loadMenu();
    std::string error;
    auto plain = ArchivoDatos::LeerDesencriptado(savePath(), error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, kDefaultsJson);
    EXPECT_NE(readSave(), kDefaultsJson); // not the default byte

    // A stored value that is no nonzero byte falls back to the built-in one.
    for (int bad : {0, 256, -1}) {
        engine::Settings::of(world()).setInt(ArchivoDatos::ClaveAjuste, bad);
        EXPECT_EQ(ArchivoDatos::Clave(), ArchivoDatos::ClavePorDefecto);
    }
}

} // namespace
