/*
 * Reads the command line into an Options, and later applies its screen size and safe area to the
 * engine's Screen. Each argument is checked as it is read, and the first bad one ends parsing with
 * a message, leaving what was stored before it in place. The safe area is the exception: it is
 * compared with the screen size only after the last argument. applyScreenOptions relies on that
 * check when it works out the insets.
 */
#include "App/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "App/Headless/Harness.h"
#include "Engine/UI/Screen.h"

namespace app {
namespace {

// Succeeds only if the number takes up the whole string, so "60x", "", " 60" and "+60" all fail,
// as does a value too large for T. For floats "inf" and "nan" do parse, which is why callers test
// isfinite. `out` may already be written when this returns false: "60x" stores 60.
template <class T>
bool parseNumber(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Wider or taller than any screen or texture the game can draw to.
constexpr int kMaxScreenSide = 16384;

// Splits at the first 'x', so in "1280x720x2" the second part is "720x2" and fails. `w` and `h`
// can be changed even when the result is false.
bool parseSize(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string_view::npos && parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= kMaxScreenSide && h <= kMaxScreenSide;
}

} // namespace

bool parseRect(std::string_view s, engine::Rect& r) {
    float v[4];
    // The first three numbers must be followed by a comma and the fourth must not, so both "1,2,3"
    // and "1,2,3,4,5" are refused. The values wait in `v` until all have passed, which keeps `r`
    // untouched on failure.
    for (int i = 0; i < 4; ++i) {
        auto comma = s.find(',');
        std::string_view part = s.substr(0, comma);
        if (!parseNumber(part, v[i]) || !std::isfinite(v[i])) return false;
        if (i < 3) {
            if (comma == std::string_view::npos) return false;
            s = s.substr(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
    }
    if (v[2] < 0 || v[3] < 0) return false;
    r = {v[0], v[1], v[2], v[3]};
    return true;
}

// The defaults for --fps, --scene and --screen are typed out here, so a change to the initialisers
// in Options needs the same change in this text.
const char* usageText() {
    return "usage: bodyguard [options]\n"
           "  Plays the game in a window; with --headless, runs it without one, driven by a script.\n"
           "options:\n"
           "  --headless             run without a window\n"
           "  --data-dir DIR         the private data folder (default: $XDG_DATA_HOME/bodyguard)\n"
           "  --seed N               seed of the random generator\n"
           "  --fps N                headless frame rate (default 60)\n"
           "  --scene NAME           start scene (default Menu)\n"
           "  --script FILE          script of commands to run headless ('-' for standard input)\n"
           "  --seconds S            run length in game seconds without a script (headless default 10)\n"
           "  --screen WxH           screen size in pixels (default 1280x720)\n"
           "  --safe-area X,Y,W,H    the screen's safe area in pixels (default: the whole screen)\n"
           "  --help                 this text\n"
           "The window takes --data-dir, --seed, --scene, --seconds, --screen and --safe-area;\n"
           "--fps and --script are for headless runs only; a window without --seconds runs until closed.\n";
}

void applyScreenOptions(const Options& o, int width, int height) {
    engine::Screen::setSize(width, height);
    if (!o.safeArea) {
        engine::Screen::clearSafeArea();
        return;
    }
    // The safe area is given on the --screen size; on any other (a resized window) it keeps the
    // same insets from each edge, as a notch or a system bar does.
    const engine::Rect a = *o.safeArea;
    // With --screen 1280x720 and --safe-area 40,0,1200,700 the insets are 40 on the right and 20
    // at the top. A 1920x1080 window then gets 40,0,1840,1060. In a window smaller than its insets
    // the size stops at 0 instead of going negative.
    const float right = float(o.screenWidth) - a.xMax();
    const float top = float(o.screenHeight) - a.yMax();
    engine::Screen::setSafeArea(
        {a.x, a.y, std::max(0.f, float(width) - a.x - right), std::max(0.f, float(height) - a.y - top)});
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves `i` past the value so that the loop doesn't read it as an option. The next
        // argument is taken whatever it looks like, which lets "-" through for --script.
        auto value = [&](std::string_view& v) -> bool {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            o.dataDir = std::string(v);
        } else if (a == "--seed") {
            // The seed is unsigned, so a minus sign fails to parse. seedGiven tells an explicit
            // --seed 0 from the default 0.
            if (!value(v) || !parseNumber(v, o.seed)) return "--seed needs a whole number of 0 or more";
            o.seedGiven = true;
        } else if (a == "--fps") {
            if (!value(v) || !parseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000)
                return "--fps needs a whole number from 1 to 1000";
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return "--scene needs a scene name";
            o.scene = std::string(v);
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return "--script needs a file or -";
            o.script = std::string(v);
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s < 0 ||
                s > headless::Harness::kMaxSeconds)
                return "--seconds needs a number from 0 to " +
                       std::to_string(static_cast<int>(headless::Harness::kMaxSeconds));
            o.seconds = s;
        } else if (a == "--screen") {
            if (!value(v) || !parseSize(v, o.screenWidth, o.screenHeight))
                return "--screen needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxScreenSide);
        } else if (a == "--safe-area") {
            engine::Rect r;
            if (!value(v) || !parseRect(v, r)) return "--safe-area needs X,Y,W,H";
            o.safeArea = r;
        } else {
            return "unknown option " + std::string(a);
        }
    }
    // Checked once every option is read, since --screen may come after it.
    if (const auto& a = o.safeArea) {
        // Touching the edges is allowed: 0,0,1280,720 fits a 1280x720 screen exactly.
        const bool inside =
            a->x >= 0 && a->y >= 0 && a->xMax() <= float(o.screenWidth) && a->yMax() <= float(o.screenHeight);
        if (!inside)
            return "--safe-area must lie within the screen (0,0," + std::to_string(o.screenWidth) + "," +
                   std::to_string(o.screenHeight) + ")";
    }
    return std::nullopt;
}

} // namespace app
