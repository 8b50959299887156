#pragma once
// The layers the game names, beside the engine's own (engine::layers), and what a shot can hit.
#include "Engine/Physics/Physics.h"

namespace scenes {

// The weapons, drawn by the weapon camera alone.
inline constexpr int kWeaponLayer = 8;
// The player's own body, weapons and grenades, which its shots never hit.
inline constexpr int kPlayerLayer = 9;

// What shots and strikes can hit: everything but the two layers above and "Ignore Raycast"
// (talk zones, landing pads and the donkey's volume sit there so that shots pass through them).
inline constexpr int kShotMask =
    engine::LayerMask::all & ~(engine::LayerMask::of(kWeaponLayer) | engine::LayerMask::of(kPlayerLayer) |
                               engine::LayerMask::of(engine::layers::kIgnoreRaycast));

} // namespace scenes
