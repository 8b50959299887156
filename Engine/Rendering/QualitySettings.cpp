#include "Engine/Rendering/QualitySettings.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    if (index < 0 || index >= static_cast<int>(levelNames.size())) {
        Log::error("quality level " + std::to_string(index) + " does not exist (0 to " +
                   std::to_string(levelNames.size() - 1) + ")");
        return;
    }
    World::current().service<QualitySettings>().level_ = index;
}

int QualitySettings::qualityLevel() {
    return World::current().service<QualitySettings>().level_;
}

std::string_view QualitySettings::levelName(int index) {
    if (index < 0 || index >= static_cast<int>(levelNames.size())) return {};
    return levelNames[static_cast<std::size_t>(index)];
}

} // namespace engine
