/*
 * Checks that command-line words turn into option values, that malformed ones are refused, and
 * that the chosen screen reaches the engine. The tests pass their words through one helper, which
 * builds an argv and hands back the parser's optional error, empty when the words were accepted.
 * The last test goes one step further: it applies the filled options and reads the result back
 * from the engine's static Screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/Options.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Screen.h"

namespace {

// The argv pointers lead into `words`, a copy that dies on return, so `o` must hold its own
// strings and not these pointers.
std::optional<std::string> parse(std::vector<std::string> words, app::Options& o) {
    std::vector<char*> argv{const_cast<char*>("bodyguard")};
    for (auto& w : words)
        argv.push_back(w.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(Options, ReadsEveryOption) {
    app::Options o;
    auto err =
        parse({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--fps", "30", "--scene", "Nivel3",
               "--script", "-", "--seconds", "2.5", "--screen", "800x600", "--safe-area", "0,10,800,580"},
              o);
    ASSERT_FALSE(err) << *err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.scene, "Nivel3");
    EXPECT_EQ(o.script, "-");
    EXPECT_FLOAT_EQ(*o.seconds, 2.5f);
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 600);
    EXPECT_EQ(*o.safeArea, engine::Rect(0, 10, 800, 580));
}

TEST(Options, RejectsBadInput) {
    // The last two cases judge the safe area against the screen size whichever option comes first:
    // 600 rows do not fit on 599, even though --screen follows.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--fps"},
        {"--fps", "0"},
        {"--fps", "60x"},
        {"--seed", "-1"},
        {"--seconds", "-2"},
        {"--seconds", "nan"},
        {"--seconds", "4e7"},
        {"--screen", "800"},
        {"--screen", "0x600"},
        {"--safe-area", "1,2,3"},
        {"--safe-area", "1,2,3,4,5"},
        {"--data-dir", ""},
        // Sizes no screen has, and safe areas reaching outside the screen they are given on.
        {"--screen", "16385x600"},
        {"--screen", "800x99999"},
        {"--safe-area", "-5000,-5000,100000,100000"},
        {"--safe-area", "0,0,1e38,1e38"},
        {"--safe-area", "0,-1,1280,720"},
        {"--screen", "800x600", "--safe-area", "0,0,801,600"},
        {"--safe-area", "0,0,800,600", "--screen", "800x599"},
    };
    for (const auto& words : bad) {
        app::Options o;
        EXPECT_TRUE(parse(words, o)) << words[0] << " " << words.back();
    }
    // The edges themselves are sound.
    app::Options o;
    EXPECT_FALSE(parse({"--screen", "16384x16384", "--safe-area", "0,0,16384,16384"}, o));
}

TEST(Options, ScreenAndSafeAreaReachTheScreen) {
    engine::World world;
    app::Options o;
    ASSERT_FALSE(parse({"--screen", "800x600", "--safe-area", "0,10,800,580"}, o));
    app::applyScreenOptions(o, o.screenWidth, o.screenHeight);
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 10, 800, 580));
    // A resized window keeps the insets from every edge.
    ASSERT_FALSE(parse({"--screen", "1280x576", "--safe-area", "80,0,1190,566"}, o));
    app::applyScreenOptions(o, 1600, 900);
    // At 1280x576 the area leaves 80 on the left, 1280 - 80 - 1190 = 10 on the right and 576 - 566
    // = 10 below; so 1600 - 90 = 1510 and 900 - 10 = 890.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(80, 0, 1510, 890));
    app::applyScreenOptions(o, 60, 5); // smaller than the insets: nothing is left, nothing negative
    // 60 - 90 and 5 - 10 would be negative, so both sizes stop at 0 while the left inset stays 80.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(80, 0, 0, 0));
    o.safeArea.reset();
    app::applyScreenOptions(o, 640, 480);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 640, 480));
}

} // namespace
