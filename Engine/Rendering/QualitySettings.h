#pragma once
// The graphics quality levels: a fixed list of six, indexes 0 (lowest) to 5, and the level in
// force, which starts at 2. The level belongs to the current world; the window driver reads it
// to choose what it draws. Headless a change has no effect beyond being kept.
#include <array>
#include <string_view>

#include "Engine/Core/Service.h"

namespace engine {

class QualitySettings : public Service {
public:
    using Service::Service;

    static constexpr std::array<std::string_view, 6> levelNames = {"Very Low", "Low",       "Medium",
                                                                   "High",     "Very High", "Ultra"};
    static constexpr int defaultLevel = 2;

    // An index outside 0..5 is an error line and changes nothing. With applyExpensiveChanges the
    // costly parts of the change (anti-aliasing and the like) happen at once, else at a later
    // convenient moment; headless both are the same.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);
    static int qualityLevel();
    static std::string_view levelName(int index);

private:
    int level_ = defaultLevel;
};

} // namespace engine
