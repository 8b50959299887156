#pragma once
namespace engine {
class World;
}

namespace scenes {

// The level scenes "Nivel1".."Nivel6" (build indexes 1..6). Each holds the objects every scene
// has (game manager, save, sound service, spawner), so a run may start in any of them and play
// the same; its own arena; the player with the weapon set; and the HUD canvas.
void registerLevelScenes(engine::World& world);

// Builds level `level` (1..6) into the world, as its scene builder does.
void buildLevelScene(engine::World& world, int level);

} // namespace scenes
