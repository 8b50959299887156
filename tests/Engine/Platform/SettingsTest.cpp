// The key-value settings store: defaults, saving and loading, and what a damaged file does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "../Core/CoreFixture.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"

namespace {
namespace fs = std::filesystem;
namespace files = engine::files;
using engine::Settings;

class SettingsTest : public ::testing::Test {
protected:
    std::vector<std::string> errors() const { return coretest::errorLines(log); }
    coretest::TempFolder temp;
    fs::path dir = temp.path, file = dir / "settings.json";
    engine::LogCapture log;
};

TEST_F(SettingsTest, AbsentKeyGivesTheCallersDefault) {
    Settings s(file);
    EXPECT_EQ(s.getInt("Monedas", 25), 25);
    EXPECT_EQ(s.getFloat("Sensibilidad", 0.5f), 0.5f);
    EXPECT_EQ(s.getString("Nombre", "nadie"), "nadie");
    EXPECT_FALSE(s.hasKey("Monedas"));

    // A key of another kind is as good as absent.
    s.setString("Monedas", "muchas");
    EXPECT_EQ(s.getInt("Monedas", 25), 25);
    EXPECT_EQ(s.getFloat("Monedas", 1.5f), 1.5f);
    EXPECT_TRUE(s.hasKey("Monedas"));
    s.setInt("Monedas", 3);
    EXPECT_EQ(s.getInt("Monedas", 25), 3);
    EXPECT_EQ(s.getString("Monedas", "x"), "x");
    s.deleteKey("Monedas");
    EXPECT_FALSE(s.hasKey("Monedas"));
    EXPECT_EQ(errors(), std::vector<std::string>{});
    EXPECT_FALSE(files::exists(file)); // nothing written without a save
}

TEST_F(SettingsTest, SaveWritesAtOnceAndAReloadReadsTheSame) {
    {
        Settings s(file);
        s.setInt("Monedas", -2147483647);
        s.setFloat("Sensibilidad", 0.1f);
        s.setFloat("Volumen", 3.4028235e38f);
        s.setString("Nombre", "Ana \"la\" Ñandú\n");
        s.setString("Vacio", "");
        s.setInt("Borrado", 1);
        s.deleteKey("Borrado");
        ASSERT_TRUE(s.save());
        EXPECT_TRUE(files::exists(file));
        Settings meanwhile(file);
        EXPECT_EQ(meanwhile.getInt("Monedas"), -2147483647);
    }
    Settings s(file);
    EXPECT_EQ(s.getInt("Monedas"), -2147483647);
    EXPECT_EQ(s.getFloat("Sensibilidad"), 0.1f);
    EXPECT_EQ(s.getFloat("Volumen"), 3.4028235e38f);
    EXPECT_EQ(s.getString("Nombre"), "Ana \"la\" Ñandú\n");
    EXPECT_TRUE(s.hasKey("Vacio"));
    EXPECT_FALSE(s.hasKey("Borrado"));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsSavedAsWellAsItCanBe) {
    {
        Settings s(file);
        s.setString("Nombre", "Pe\xf1"
                              "a\xff");
        s.setInt("Monedas", 9);
        EXPECT_TRUE(s.save()); // the file format is JSON, which holds only UTF-8
    }
    Settings s(file);
    EXPECT_EQ(s.getInt("Monedas"), 9);
    EXPECT_EQ(s.getString("Nombre").substr(0, 2), "Pe");
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(SettingsTest, FloatsThatAreNotNumbersSurviveASave) {
    {
        Settings s(file);
        s.setFloat("Nan", std::numeric_limits<float>::quiet_NaN());
        s.setFloat("Inf", std::numeric_limits<float>::infinity());
        s.setFloat("MinusInf", -std::numeric_limits<float>::infinity());
        s.setInt("Monedas", 9);
        EXPECT_TRUE(s.save());
    }
    Settings s(file); // one odd value must not cost the whole store
    EXPECT_EQ(s.getInt("Monedas"), 9);
    EXPECT_TRUE(std::isnan(s.getFloat("Nan")));
    EXPECT_EQ(s.getFloat("Inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.getFloat("MinusInf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// A world's store is the service that holds settings.json of its data folder, saved at its end.
TEST_F(SettingsTest, AWorldsStoreIsTheOneOfItsDataFolder) {
    {
        Settings s(file);
        s.setInt("Calidad", 4);
        ASSERT_TRUE(s.save());
    }
    fs::path fresh = dir / "new" / "folder";
    {
        engine::World world(engine::WorldOptions{dir, 1});
        EXPECT_EQ(Settings::current().getInt("Calidad"), 4);
        EXPECT_EQ(&Settings::of(world), &Settings::current());
        Settings::of(world).setInt("SinGuardar", 5);
        engine::World other(engine::WorldOptions{fresh, 1}); // created when missing
        EXPECT_EQ(Settings::current().getInt("Calidad", -1), -1);
        Settings::current().setInt("Calidad", 2);
        EXPECT_TRUE(Settings::current().save());
    }
    EXPECT_EQ(Settings(fresh / "settings.json").getInt("Calidad"), 2);
    EXPECT_EQ(Settings(file).getInt("Calidad"), 4);
    EXPECT_EQ(Settings(file).getInt("SinGuardar"), 5); // the world's end saved it
}

// A number its kind cannot hold costs its own key only: one error line naming it, the rest kept.
TEST_F(SettingsTest, AValueOutOfRangeIsLeftOutAndTheRestKept) {
    const std::string entries[] = {
        R"({"int": 4294967386})",           // would wrap to 90
        R"({"int": 2147483648})",           // one past the top
        R"({"int": -2147483649})",          // one past the bottom
        R"({"int": 18446744073709551615})", // beyond every signed integer
        R"({"int": 1e10})",
        R"({"int": 1.5})",
        R"({"float": 1e300})",
        R"({"float": -3.5e38})",
        R"({"int": )" + std::string(400, '9') + "}", // beyond every double, which the JSON reader refuses
        R"({"float": -1e400})",
    };
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        log.clear();
        // A text that reads like a huge number stays a text.
        const std::string content =
            R"({"Clave": )" + entry + R"(, "Otro": {"int": 7}, "Texto": {"string": "-1e999 \"9e999\""}})";
        ASSERT_TRUE(files::writeText(file, content));
        Settings s(file);
        EXPECT_FALSE(s.hasKey("Clave"));
        EXPECT_EQ(s.getInt("Clave", -5), -5);
        EXPECT_EQ(s.getInt("Otro"), 7);
        EXPECT_EQ(s.getString("Texto"), "-1e999 \"9e999\"");
        EXPECT_EQ(files::readText(file), content); // not set aside
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find("Clave"), std::string::npos) << errors()[0];
    }
    // The edges themselves are values.
    ASSERT_TRUE(files::writeText(
        file,
        R"({"a": {"int": 2147483647}, "b": {"int": -2147483648}, "c": {"int": 3.0}, "d": {"float": 3.4e38}})"));
    Settings s(file);
    EXPECT_EQ(s.getInt("a"), 2147483647);
    EXPECT_EQ(s.getInt("b"), -2147483647 - 1);
    EXPECT_EQ(s.getInt("c"), 3);
    EXPECT_EQ(s.getFloat("d"), 3.4e38f);
}

// Temporary files that ended runs left beside the store go when it is loaded.
TEST_F(SettingsTest, StaleTemporaryFilesGoAtLoad) {
    ASSERT_TRUE(files::writeText(dir / "settings.json.tmp", "{}"));
    ASSERT_TRUE(files::writeText(dir / "settings.json.tmp.999999999.2", "{}"));
    Settings s(file);
    EXPECT_FALSE(files::exists(dir / "settings.json.tmp"));
    EXPECT_FALSE(files::exists(dir / "settings.json.tmp.999999999.2"));
}

TEST_F(SettingsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{\"Monedas\": {\"int\": 5}",         // cut short
        "[1, 2, 3]",                          // not a table of keys
        "{\"Monedas\": 5}",                   // a value without its kind
        "{\"Monedas\": {\"int\": \"five\"}}", // a value of the wrong kind
        "{\"Monedas\": {\"colour\": 5}}",     // an unknown kind
        "\x89PNG\r\n\x1a\n",                  // not text at all
        // a sound file padded past what the store reads
        "{\"Monedas\": {\"int\": 5}}" + std::string(Settings::kMaxFileBytes, ' '),
    };
    int n = 0;
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        ++n;
        log.clear();
        ASSERT_TRUE(files::writeText(file, content));
        Settings s(file);
        EXPECT_FALSE(s.hasKey("Monedas"));
        EXPECT_EQ(s.getInt("Monedas", 7), 7);
        fs::path aside = dir / ("settings.json.damaged-" + std::to_string(n));
        EXPECT_EQ(files::readText(aside), content); // each one kept, none overwritten
        EXPECT_FALSE(files::exists(file));
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find("damaged"), std::string::npos) << errors()[0];
        EXPECT_NE(errors()[0].find(aside.string()), std::string::npos) << errors()[0];

        // The empty store works and saves a sound file in its place.
        s.setInt("Monedas", 1);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(Settings(file).getInt("Monedas"), 1);
        EXPECT_EQ(errors().size(), 1u);
    }
}

} // namespace
