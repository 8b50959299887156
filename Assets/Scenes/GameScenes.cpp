#include "Scenes/GameScenes.h"

#include "Engine/Core/World.h"
#include "Scenes/LevelScenes.h"
#include "Scenes/MenuScene.h"

namespace scenes {

void registerGameScenes(engine::World& world) {
    world.registerScene("Menu", 0, buildMenuScene);
    registerLevelScenes(world);
}

} // namespace scenes
