#include "Scenes/GameScenes.h"

#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Scenes/GameLayers.h"
#include "Scenes/LevelScenes.h"
#include "Scenes/MenuScene.h"

namespace scenes {

void registerGameScenes(engine::World& world) {
    world.registerScene("Menu", 0, buildMenuScene);
    registerLevelScenes(world);
    // Every scene's navigation mesh (and so every bake of one) leaves the client's body out.
    engine::NavMeshBuildSettings nav;
    nav.layerMask = kNavigationMask;
    engine::NavMesh::setDefaultSettings(nav);
}

} // namespace scenes
