#pragma once
// The breakable props of the arenas and the shattered copies that take their place. A copy is
// named after the prop it replaces ("Barril3" leaves "Barril3Roto", "ParedRompible1" leaves
// "ParedRompible1Rota"), so what broke can be told apart afterwards.
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Template.h"

namespace engine {
class GameObject;
}

namespace templates {

// A barrel's staves and lid, flung apart; it shakes the camera and sets off the props near it.
engine::Template shatteredBarrel(const std::string& barrel);
// A wooden wall of `size` broken into boards that fly apart; it breaks nothing else.
engine::Template shatteredWall(const std::string& wall, engine::Vec3 size, engine::Color color);

// Sizes the level designers build with: a barrel stands on the floor with its centre at half
// its height.
inline constexpr engine::Vec3 kBarrelSize{0.8f, 1.2f, 0.8f};
// How far a barrel's blast reaches: it sets off the barrels up to this far from it.
inline constexpr float kBarrelBlastRadius = 4.f;

} // namespace templates
