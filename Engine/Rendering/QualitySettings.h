#pragma once
// The graphics quality levels: a fixed list of six, indexes 0 (lowest) to 5, and the level in
// force, which starts at 2. The level belongs to the current world; the window driver reads it
// on every frame it draws, so a change shows on the next frame (the costly parts, like a new
// anti-aliased target, are made then too). Headless a change has no effect beyond being kept.
#include <array>
#include <string_view>

#include "Engine/Core/Service.h"

namespace engine {

// What one level changes in the drawn picture of the scene (the interface is always drawn sharp).
struct QualityLevel {
    std::string_view name;
    float renderScale = 1;    // the scene is drawn at this share of the window's width and height
    int antiAliasing = 1;     // samples per pixel (1: none)
    float effectDensity = 1;  // share of each effect's sparks that are drawn
    float drawDistance = 500; // metres; the last third fades into the sky, nothing farther is drawn
    int roundSegments = 24;   // segments round a sphere, capsule or cylinder
};

class QualitySettings : public Service {
public:
    using Service::Service;

    // The menu offers 0 (low), 2 (medium) and 4 (high). Low draws a quarter of the pixels, half
    // the sparks, coarser round shapes and a near haze; high smooths every edge with 4 samples.
    static constexpr std::array<QualityLevel, 6> levels = {{
        {"Very Low", 0.5f, 1, 0.5f, 50, 10},
        {"Low", 0.75f, 1, 0.6f, 80, 12},
        {"Medium", 1, 1, 0.8f, 150, 16},
        {"High", 1, 2, 1, 250, 20},
        {"Very High", 1, 4, 1, 400, 24},
        {"Ultra", 1, 8, 1, 500, 32},
    }};
    static constexpr int defaultLevel = 2;

    // An index outside 0..5 is an error line and changes nothing. With applyExpensiveChanges the
    // costly parts of the change (anti-aliasing and the like) happen at once, else at a later
    // convenient moment; both are the same here, since the window applies a change on its next frame.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);
    static int qualityLevel();
    static std::string_view levelName(int index);

    // The level in force in this world, and its change (as setQualityLevel, for this world).
    int level() const { return level_; }
    void setLevel(int index);
    const QualityLevel& settings() const { return levels[static_cast<std::size_t>(level_)]; }

private:
    int level_ = defaultLevel;
};

} // namespace engine
