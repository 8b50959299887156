#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/MigracionBinder.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"
#include "GameManager.h"
#include "tests/Assets/FileSeam.h"
#include "tests/Assets/GameCoreFixture.h"
#include "tests/Engine/Serialization/NrbfWriter.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;
using engine::nrbf::BinaryType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::test::MemberDecl;
using engine::nrbf::test::NrbfWriter;

constexpr std::string_view kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// One member of an old record with its value, as the old game's BinaryFormatter wrote it.
struct Value {
    std::string name;
    PrimitiveType type;
    std::int32_t i = 0;
    float f = 0;
};
Value I(std::string n, std::int32_t v) {
    return {std::move(n), PrimitiveType::Int32, v, 0};
}
Value B(std::string n, bool v) {
    return {std::move(n), PrimitiveType::Boolean, v ? 1 : 0, 0};
}
Value F(std::string n, float v) {
    return {std::move(n), PrimitiveType::Single, 0, v};
}

// Header, the game's library, the root object with typed members and its values, end.
std::vector<std::uint8_t> stream(std::string_view className, const std::vector<Value>& values) {
    NrbfWriter w;
    w.header(1).library(2, kLibrary);
    std::vector<MemberDecl> decls;
    for (const Value& v : values)
        decls.push_back({v.name, BinaryType::Primitive, v.type});
    w.classWithMembersAndTypes(1, className, decls, 2);
    for (const Value& v : values) {
        if (v.type == PrimitiveType::Int32)
            w.i32(v.i);
        else if (v.type == PrimitiveType::Boolean)
            w.u8(static_cast<std::uint8_t>(v.i));
        else
            w.f32(v.f);
    }
    return w.messageEnd().bytes;
}

std::vector<std::uint8_t> baseFile() {
    return stream("CargarYGuardar+DatosAGuardar", {I("Monedas", 4321), B("AnunciosEliminadosComprado", true),
                                                   I("CalidadGrafica", 0), I("HordaRecord", 77)});
}
std::vector<std::uint8_t> shopFile() {
    return stream("CargarYGuardarTienda+DatosAGuardar",
                  {B("FusilAsaltoComprado", true), B("RifleFrancotiradorComprado", false),
                   I("PistolaNivel", 3), I("PrecioMejorarPistola", 400), F("DanoPistola", 1.5f),
                   I("TamanoCargador", 16), I("BalasTotales", 210), I("FusilNivel", 5),
                   I("PrecioMejorarFusil", 700), F("DanoFusil", 0.7f + 0.2f + 0.2f + 0.2f + 0.2f),
                   I("TamanoCargadorFusil", 42), I("BalasTotalesFusil", 170), I("RifleNivel", 2),
                   I("PrecioMejorarRifle", 300), F("DanoRifle", 5), I("TamanoCargadorRifle", 13),
                   I("BalasTotalesRifle", 55)});
}
std::vector<std::uint8_t> skinFile(std::string_view cls, std::string_view item, std::string_view equipped) {
    const std::string s(item);
    return stream(std::string(cls) + "+DatosAGuardar", {I(std::string(equipped), 2), B(s + "1Comprado", true),
                                                        B(s + "2Comprado", true), B(s + "3Comprado", false)});
}

struct LegacyFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};
std::vector<LegacyFile> allSix() {
    return {
        {"datos.dat", baseFile()},
        {"datosTienda.dat", shopFile()},
        {"datosTiendaPerzonalizarEquipo.dat",
         skinFile("CargarYGuardarTiendaPerzonalizarEquipo", "Guante", "UltimoGuanteEquipado")},
        {"datosTiendaPistolaPerzonalizarEquipo.dat",
         skinFile("CargarYGuardarPistolaPerzonalizarEquipo", "Pistola", "UltimaPistolaEquipado")},
        {"datosTiendaRifleAsaltoPerzonalizarEquipo.dat",
         skinFile("CargarYGuardarRifleAsaltoPerzonalizarEquipo", "RifleAsalto", "UltimoRifleAsaltoEquipado")},
        {"datosTiendaRifleFrancotiradorPerzonalizarEquipo.dat",
         skinFile("CargarYGuardarRifleFrancotiradorPerzonalizarEquipo", "RifleFrancotirador",
                  "UltimoRifleFrancotiradorEquipado")},
    };
}

// The values that all six files above give.
Datos convertedSix() {
    Datos d;
    d.Monedas = 4321;
    d.AnunciosEliminadosComprado = true;
    d.CalidadGrafica = 0;
    d.HordaRecord = 77;
    d.FusilAsaltoComprado = true;
    d.PistolaNivel = 3;
    d.PrecioMejorarPistola = 400;
    d.DanoPistola = 1.5f;
    d.TamanoCargador = 16;
    d.BalasTotales = 210;
    d.FusilNivel = 5;
    d.PrecioMejorarFusil = 700;
    d.DanoFusil = 0.7f + 0.2f + 0.2f + 0.2f + 0.2f;
    d.TamanoCargadorFusil = 42;
    d.BalasTotalesFusil = 170;
    d.RifleNivel = 2;
    d.PrecioMejorarRifle = 300;
    d.DanoRifle = 5;
    d.TamanoCargadorRifle = 13;
    d.BalasTotalesRifle = 55;
    d.UltimoGuanteEquipado = d.UltimaPistolaEquipado = d.UltimoRifleAsaltoEquipado =
        d.UltimoRifleFrancotiradorEquipado = 2;
    d.Guante1Comprado = d.Guante2Comprado = d.Pistola1Comprado = d.Pistola2Comprado = true;
    d.RifleAsalto1Comprado = d.RifleAsalto2Comprado = true;
    d.RifleFrancotirador1Comprado = d.RifleFrancotirador2Comprado = true;
    return d;
}

// The game manager's values and the pistol skins, and what those two alone convert to.
std::vector<LegacyFile> baseAndPistol() {
    const auto six = allSix();
    return {six[0], six[3]};
}
Datos convertedBaseAndPistol() {
    Datos d = Datos::noFileValues();
    d.Monedas = 4321;
    d.AnunciosEliminadosComprado = true;
    d.CalidadGrafica = 0;
    d.HordaRecord = 77;
    d.UltimaPistolaEquipado = 2;
    d.Pistola2Comprado = true;
    return d;
}

class MigradorTest : public gamecore::GameCoreTest {
protected:
    ~MigradorTest() override { fileseam::reset(); }
    void place(const LegacyFile& f) {
        writeRaw(dataDir / f.name, std::string(f.bytes.begin(), f.bytes.end()));
    }
    bool exists(const char* name) { return engine::files::exists(dataDir / name); }
    // Names of older files still where a conversion would read them.
    std::vector<std::string> oldFilesInPlace() {
        std::vector<std::string> left;
        for (const LegacyFile& f : allSix())
            if (exists(f.name)) left.push_back(f.name);
        return left;
    }
    // The creation of a save component on its own, as the first scene of a run does it.
    void createSaveComponent() {
        auto& o = world().createObject("CargarYGuardar");
        auto& m = o.addComponent<MigradorDeDatos>();
        o.addComponent<CargarYGuardar>().migrador = &m;
        world().awakePending();
    }
    int marker(std::string_view key) { return engine::Settings::of(world()).getInt(key, -99); }
    Datos fromFile() {
        std::string error;
        auto d = Datos::fromJson(readSave(), error);
        EXPECT_TRUE(d) << error;
        return d.value_or(Datos{});
    }
};

TEST_F(MigradorTest, AFreshInstallationWritesNothingAndSetsBothMarkers) {
    createSaveComponent();
    EXPECT_FALSE(engine::files::exists(savePath()));
    EXPECT_EQ(marker(MigradorDeDatos::kDatConvertedMarker), 1);
    EXPECT_EQ(marker(MigradorDeDatos::kJsonScrambledMarker), 1);
    EXPECT_EQ(current(), Datos::noFileValues());
    // The markers are on disk, not only in memory.
    newRun();
    EXPECT_EQ(marker(MigradorDeDatos::kDatConvertedMarker), 1);
}

TEST_F(MigradorTest, AllSixFilesBecomeOneScrambledSaveAndGo) {
    for (const LegacyFile& f : allSix())
        place(f);
    createSaveComponent();
    for (const LegacyFile& f : allSix())
        EXPECT_FALSE(exists(f.name)) << f.name;
    EXPECT_EQ(fromFile(), convertedSix());
    EXPECT_EQ(current(), convertedSix());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(current().DanoFusil), std::bit_cast<std::uint32_t>(1.5000001f));
    EXPECT_EQ(readRaw(savePath()).find('{'), std::string::npos);
}

TEST_F(MigradorTest, PartsWithoutAFileTakeTheValuesOfANewGame) {
    for (const LegacyFile& f : baseAndPistol())
        place(f);
    createSaveComponent();
    EXPECT_EQ(fromFile(), convertedBaseAndPistol());
    EXPECT_EQ(current(), convertedBaseAndPistol());
}

// A file that cannot be read, or that holds something else than its own record, is set aside;
// the readable ones are still converted and deleted.
TEST_F(MigradorTest, UnconvertibleFilesAreSetAsideAndTheOthersStillConvert) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = shopFile();
    truncated.resize(truncated.size() / 2);
    const Case cases[] = {
        {"truncated stream", truncated},
        {"empty file", {}},
        {"unknown root class", stream("Otra+Cosa", {I("Monedas", 1)})},
        {"another file's record", baseFile()},
        {"a member of the wrong type", stream("CargarYGuardarTienda+DatosAGuardar", {I("DanoPistola", 1)})},
        {"a member missing", stream("CargarYGuardarTienda+DatosAGuardar", {B("FusilAsaltoComprado", true)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        engine::files::remove(savePath());
        place({"datos.dat", baseFile()});
        place({"datosTienda.dat", c.bytes});
        log.clear();
        createSaveComponent();
        EXPECT_FALSE(exists("datos.dat"));
        EXPECT_FALSE(exists("datosTienda.dat"));
        EXPECT_TRUE(exists("datosTienda.dat.damaged-1"));
        EXPECT_EQ(readRaw(dataDir / "datosTienda.dat.damaged-1"),
                  std::string(c.bytes.begin(), c.bytes.end()));
        engine::files::remove(dataDir / "datosTienda.dat.damaged-1");
        EXPECT_TRUE(log.contains("datosTienda.dat could not be converted", engine::LogLevel::Error));
        Datos expected = Datos::noFileValues();
        expected.Monedas = 4321;
        expected.AnunciosEliminadosComprado = true;
        expected.CalidadGrafica = 0;
        expected.HordaRecord = 77;
        EXPECT_EQ(fromFile(), expected);
        engine::Settings::of(world()).setInt(MigradorDeDatos::kDatConvertedMarker, 0);
        engine::Settings::of(world()).save();
    }
}

// Killed at each file operation of the conversion in turn (the writes of the new file and of the
// marker, each deletion, each file set aside), the next run still ends with every converted value;
// and once it has saved progress of its own, losing the settings store (and with it the markers)
// brings no older value back over it.
TEST_F(MigradorTest, AKillAtAnyStepOfTheConversionLosesNoValue) {
    const std::filesystem::path base = dataDir;
    for (int call = 1;; ++call) {
        SCOPED_TRACE("killed at file operation " + std::to_string(call));
        endRun();
        dataDir = base / std::to_string(call);
        std::filesystem::create_directories(dataDir);
        for (const LegacyFile& f : allSix())
            place(f);
        fileseam::reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            fileseam::killAtCall = call;
            createSaveComponent();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        createSaveComponent();
        EXPECT_EQ(current(), convertedSix());
        EXPECT_EQ(fromFile(), convertedSix());
        EXPECT_EQ(marker(MigradorDeDatos::kDatConvertedMarker), 1);
        EXPECT_EQ(oldFilesInPlace(), std::vector<std::string>{});

        GameManager::Monedas += 1000;
        CargarYGuardar::Guardar();
        endRun();
        std::filesystem::remove(dataDir / "settings.json");
        createSaveComponent();
        Datos expected = convertedSix();
        expected.Monedas += 1000;
        EXPECT_EQ(current(), expected);
        EXPECT_EQ(oldFilesInPlace(), std::vector<std::string>{});
        if (!killed) break; // the conversion ran to its end without reaching this call
    }
}

// A full disk at the first start after the update: the new save is written but the marker is not.
// The run goes on saving progress, and the next start must not convert the older files over it.
TEST_F(MigradorTest, AMarkerThatCouldNotBeSavedNeverBringsTheOldFilesBack) {
    place(allSix()[0]);
    fileseam::renameFailsOnto = "settings.json";
    createSaveComponent();
    EXPECT_EQ(GameManager::Monedas, 4321);
    GameManager::Monedas += 9024;
    CargarYGuardar::Guardar();
    endRun();
    fileseam::reset();

    createSaveComponent();
    EXPECT_EQ(GameManager::Monedas, 13345);
    EXPECT_EQ(oldFilesInPlace(), std::vector<std::string>{});
    const auto old = baseFile();
    EXPECT_EQ(readRaw(dataDir / "datos.dat.old-1"), std::string(old.begin(), old.end())); // kept, unread
    EXPECT_EQ(marker(MigradorDeDatos::kDatConvertedMarker), 1);
}

// Every state a start can find: the marker absent or set, all, some or none of the older files,
// a newer save or none; and then the same again after the settings store is lost. A newer save
// always wins, and no older file is ever left where a later start would read it.
TEST_F(MigradorTest, OlderFilesNeverGoOverANewerSave) {
    Datos newer = distinctValues();
    newer.Monedas = 13345;
    const std::filesystem::path base = dataDir;
    int n = 0;
    for (bool marked : {false, true})
        for (int files : {6, 2, 0})
            for (bool hasNewer : {true, false}) {
                SCOPED_TRACE(std::string(marked ? "marker set" : "marker absent") + ", " +
                             std::to_string(files) + " older files, " +
                             (hasNewer ? "a newer save" : "no save"));
                endRun();
                dataDir = base / std::to_string(++n);
                std::filesystem::create_directories(dataDir);
                for (const LegacyFile& f : files == 6   ? allSix()
                                           : files == 2 ? baseAndPistol()
                                                        : std::vector<LegacyFile>{})
                    place(f);
                if (hasNewer) writeSave(newer.toJson());
                if (marked) {
                    engine::Settings::of(world()).setInt(MigradorDeDatos::kDatConvertedMarker, 1);
                    engine::Settings::of(world()).save();
                }
                const Datos expected = hasNewer               ? newer
                                       : marked || files == 0 ? Datos::noFileValues()
                                       : files == 6           ? convertedSix()
                                                              : convertedBaseAndPistol();
                createSaveComponent();
                EXPECT_EQ(current(), expected);
                EXPECT_EQ(oldFilesInPlace(), std::vector<std::string>{});
                for (bool settingsLost : {false, true}) {
                    SCOPED_TRACE(settingsLost ? "settings lost" : "settings kept");
                    endRun();
                    if (settingsLost) std::filesystem::remove(dataDir / "settings.json");
                    createSaveComponent();
                    EXPECT_EQ(current(), expected);
                    EXPECT_EQ(oldFilesInPlace(), std::vector<std::string>{});
                }
            }
}

// A conversion whose save cannot be written (a full disk) keeps the older files and its marker
// unset, so the next start converts again; this run plays on with their values all the same.
TEST_F(MigradorTest, AConversionThatCannotWriteItsSaveKeepsTheOldFilesAndTheirValues) {
    place(allSix()[0]);
    fileseam::renameFailsOnto = "datos.json";
    createSaveComponent();
    EXPECT_TRUE(exists("datos.dat"));
    EXPECT_NE(marker(MigradorDeDatos::kDatConvertedMarker), 1);
    EXPECT_EQ(GameManager::Monedas, 4321);
    EXPECT_EQ(GameManager::HordaRecord, 77);

    fileseam::reset();
    newRun();
    createSaveComponent();
    EXPECT_FALSE(exists("datos.dat"));
    EXPECT_EQ(fromFile().Monedas, 4321);
}

// Any other value runs the step; a marker of 1 leaves an older file unread, set aside under a new name.
TEST_F(MigradorTest, OnlyAMarkerOfOneStopsAStep) {
    for (int value : {1, 2, -1}) {
        SCOPED_TRACE(value);
        newRun();
        engine::files::remove(savePath());
        place(allSix()[0]);
        engine::Settings::of(world()).setInt(MigradorDeDatos::kDatConvertedMarker, value);
        createSaveComponent();
        EXPECT_FALSE(exists("datos.dat"));
        EXPECT_EQ(exists("datos.dat.old-1"), value == 1);
        EXPECT_EQ(GameManager::Monedas, value == 1 ? 0 : 4321);
        EXPECT_EQ(marker(MigradorDeDatos::kDatConvertedMarker), 1);
        engine::files::remove(dataDir / "datos.dat.old-1");
    }
}

TEST_F(MigradorTest, APlainSaveIsScrambledInPlaceOnce) {
    Datos saved;
    saved.Monedas = 812;
    saved.DanoFusil = 0.9f;
    const std::string plain = "\n  " + saved.toJson() + "\r\n";
    writeRaw(savePath(), plain);
    createSaveComponent();
    EXPECT_EQ(readSave(), plain); // the whole text, blanks included
    EXPECT_EQ(GameManager::Monedas, 812);
    EXPECT_EQ(marker(MigradorDeDatos::kJsonScrambledMarker), 1);

    // A scrambled file and the marker unset: left as it is.
    newRun();
    const std::string before = readRaw(savePath());
    engine::Settings::of(world()).setInt(MigradorDeDatos::kJsonScrambledMarker, 0);
    createSaveComponent();
    EXPECT_EQ(readRaw(savePath()), before);
    EXPECT_EQ(marker(MigradorDeDatos::kJsonScrambledMarker), 1);

    // The marker at 1: a plain file stays plain (and so cannot be loaded: it is set aside).
    newRun();
    writeRaw(savePath(), plain);
    createSaveComponent();
    EXPECT_EQ(readRaw(dataDir / "datos.json.damaged-1"), plain);
}

TEST_F(MigradorTest, BinderGoesByTheStoredClassNameOnly) {
    const MigracionBinder binder;
    struct Case {
        const char* library;
        const char* type;
        const char* record; // null: refused
    } cases[] = {
        {"Assembly-CSharp", "CargarYGuardar+DatosAGuardar", "LegacyDatosBase"},
        {"Otra", "Juego.Guardado.CargarYGuardar+DatosAGuardar", "LegacyDatosBase"},
        {"", "CargarYGuardarTienda+DatosAGuardar", "LegacyDatosTienda"},
        {"x", "CargarYGuardarTiendaPerzonalizarEquipo+DatosAGuardar", "LegacyDatosTiendaEquipo"},
        {"x", "CargarYGuardarPistolaPerzonalizarEquipo+DatosAGuardar", "LegacyDatosPistola"},
        {"x", "CargarYGuardarRifleAsaltoPerzonalizarEquipo+DatosAGuardar", "LegacyDatosRifleAsalto"},
        {"x", "A.CargarYGuardarRifleFrancotiradorPerzonalizarEquipo+DatosAGuardar",
         "LegacyDatosRifleFrancotirador"},
        {"CargarYGuardar+DatosAGuardar", "System.Object", nullptr},
        {"x", "CargarYGuardar.DatosAGuardar", nullptr},
        {"x", "cargaryguardar+datosaguardar", nullptr},
    };
    for (const Case& c : cases) {
        auto bound = binder.BindToType(c.library, c.type);
        if (c.record)
            EXPECT_EQ(bound, c.record) << c.type;
        else
            EXPECT_FALSE(bound) << c.type;
    }
}

TEST_F(MigradorTest, ANamespacedOldSaveConverts) {
    place({"datos.dat", stream("Viejo.Juego.CargarYGuardar+DatosAGuardar",
                               {I("HordaRecord", 9), I("Monedas", 5), B("AnunciosEliminadosComprado", false),
                                I("CalidadGrafica", 4)})});
    createSaveComponent();
    EXPECT_EQ(GameManager::Monedas, 5);
    EXPECT_EQ(GameManager::HordaRecord, 9);
    EXPECT_EQ(GameManager::CalidadGrafica, 4);
}

} // namespace
