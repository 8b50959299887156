#pragma once
// The HUD of the player rig, under the level's canvas: the look areas, the crosshair and the
// scope, the stick, the ammunition label, the fire, aim, reload and grenade controls, the weapon
// panel, and the pause and options panels with their sensitivity sliders. It writes the controls
// the canvas's script reads into that script.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes::rig {

struct PlayerRig;

// Fills the HUD fields of `r` (and reads r.player, so build the body first).
void buildHud(engine::World& world, engine::GameObject& canvas, PlayerRig& r);

} // namespace scenes::rig
