#pragma once
// The six arenas of the levels, one per level number: the floor, the outer walls, the cover, the
// breakable wooden walls and the barrels that set each other off, the spots where the enemies
// come in and the spot where the client stands. The level scenes put the player, the HUD and the
// managers around what is built here.
//
// Everything stands on the floor's top face at height 0. Scenery is on layer 0 ("Default"), where
// shots and strikes land; the floor's landing contact is on "Ignore Raycast", so no shot stops on
// it. Names are fixed per level (Caja1, Barril2, ParedRompible1, PuntoDeSpawn3, ...) so scripts
// and later work can find them.
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes::levels::arenas {

inline constexpr int kArenaCount = 6;

struct Pose {
    engine::Vec3 position; // the player's feet
    engine::Vec3 rotation; // Euler angles, degrees
};

// What the level scene needs from the arena it built.
struct Arena {
    std::vector<Pose> playerPoses;
    int startPose = 0;
    // "Clientes": where the client stands and the enemies head for.
    engine::GameObject* clients = nullptr;
    // "PuntoDeSpawn1".. : where the enemies come in.
    std::vector<engine::GameObject*> spawnPoints;
};

// Builds the arena of level `level` (1..6) under a root object "Arena". Any other number logs an
// error and builds the first arena, so a level always has ground under the player.
Arena build(engine::World& world, int level);

} // namespace scenes::levels::arenas
