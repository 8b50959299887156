#pragma once
// The side attractions' objects: the rat, the cheese it circles, the breakable cookie and the
// dancing donkey. Rats and cookies are tagged "Enemy" on the default layer, where shots land, with
// their particle effect in a child that stays off until they pay.
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Template.h"

namespace templates {

const engine::Template& rat();
const engine::Template& cheese();
const engine::Template& cookie();

// The donkey stands at `home` until its first pose; `poses` gives its four dancing spots and
// `angles` the Euler angles it takes at each.
engine::Template donkey(engine::Vec3 home, std::vector<engine::Vec3> poses, std::vector<engine::Vec3> angles);

// The donkey's trigger volume: it reaches the enemies that attack a client it stands beside.
inline constexpr engine::Vec3 kDonkeyVolume{3.5f, 2.f, 3.5f};

} // namespace templates
