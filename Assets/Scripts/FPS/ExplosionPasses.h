#pragma once
// The two passes that a grenade and a barrel's shattered copy run around their centre: first
// every destructible object in the sphere breaks, then the sphere is queried again and every
// body tagged "Destructible" or "Barrel" is released and pushed. Nobody is hurt by either.
#include <functional>

#include "Engine/Core/Math.h"

namespace fps {

void fracturePass(engine::Vec3 centre, float radius);
// `force` gives the push of each body in turn (a barrel draws a new one for every body).
void pushPass(engine::Vec3 centre, float radius, const std::function<float()>& force);

} // namespace fps
