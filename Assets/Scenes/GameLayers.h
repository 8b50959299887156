#pragma once
// The layers the game names, beside the engine's own (engine::layers), and what a shot can hit.
#include "Engine/Physics/Physics.h"

namespace scenes {

// The weapons, drawn by the weapon camera alone.
inline constexpr int kWeaponLayer = 8;
// The player's own body, weapons and grenades, which its shots never hit.
inline constexpr int kPlayerLayer = 9;
// The client's figures with their solid bodies: they stop the player, while shots pass through
// them as before and the enemies' navigation mesh leaves them out, so the enemies still walk up
// to the client's hit box.
inline constexpr int kClientBodyLayer = 10;

// What shots and strikes can hit: everything but the three layers above and "Ignore Raycast"
// (talk zones, landing pads and the donkey's volume sit there so that shots pass through them).
inline constexpr int kShotMask =
    engine::LayerMask::all & ~(engine::LayerMask::of(kWeaponLayer) | engine::LayerMask::of(kPlayerLayer) |
                               engine::LayerMask::of(kClientBodyLayer) |
                               engine::LayerMask::of(engine::layers::kIgnoreRaycast));
// What the enemies' navigation mesh is built from: everything solid but the client's body.
inline constexpr int kNavigationMask = engine::LayerMask::all & ~engine::LayerMask::of(kClientBodyLayer);

} // namespace scenes
