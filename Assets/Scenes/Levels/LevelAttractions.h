#pragma once
// The side attractions of a level: the rat manager with its cheese points, the cookie spawner
// with five candidate points, the donkey manager with a donkey that dances where the enemies walk
// in to the client, and the donkey's purchase control "ComprarBurro" on the HUD.
namespace engine {
class GameObject;
class World;
} // namespace engine

class CanvasScript;

namespace scenes::levels::arenas {
struct Arena;
}

namespace scenes::levels::attractions {

// For level `level` (1..6) of `arena`; the control goes under `hud` (the canvas's safe area).
void build(engine::World& world, int level, const arenas::Arena& arena, CanvasScript& canvas,
           engine::GameObject& hud);

} // namespace scenes::levels::attractions
