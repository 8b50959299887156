/*
 * Holds the level index within the table: setLevel is the one place that changes level_ and it
 * refuses an index outside the table, which lets settings() index without a check. The static
 * calls reach the same state through the current world's service.
 */
#include "Engine/Rendering/QualitySettings.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    World::current().service<QualitySettings>().setLevel(index);
}

void QualitySettings::setLevel(int index) {
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        Log::error("quality level " + std::to_string(index) + " does not exist (0 to " +
                   std::to_string(levels.size() - 1) + ")");
        return;
    }
    level_ = index;
}

int QualitySettings::qualityLevel() {
    return World::current().service<QualitySettings>().level_;
}

std::string_view QualitySettings::levelName(int index) {
    if (index < 0 || index >= static_cast<int>(levels.size())) return {};
    return levels[static_cast<std::size_t>(index)].name;
}

} // namespace engine
