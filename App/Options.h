#pragma once
// Command-line options of `bodyguard`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir; // empty: the default private data folder
    std::uint64_t seed = 0;
    bool seedGiven = false;
    int fps = 60;
    std::string scene = "Menu";
    std::string script; // file, or "-" for standard input
    std::optional<float> seconds;
    int screenWidth = 1280, screenHeight = 720;
    std::optional<engine::Rect> safeArea;
};

// Parses argv; returns an error message for unknown options, missing values and bad numbers.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
const char* usageText();
// X,Y,W,H as --safe-area takes it (four finite numbers, no negative size); false leaves `r` alone.
bool parseRect(std::string_view s, engine::Rect& r);
// Lays the current world's screen out at `width` by `height` pixels with the safe area of the
// options (the whole screen when none was given), which keeps its insets from the edges of the
// --screen size.
void applyScreenOptions(const Options& o, int width, int height);

} // namespace app
