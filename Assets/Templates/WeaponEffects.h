#pragma once
// The objects the player's weapons create: the thrown grenade, its explosion effect, and the
// impact effect where a shot or a strike lands, and the bursts they show.
#include "Engine/Core/Math.h"
#include "Engine/Core/Template.h"

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// One play of a burst: a glow where it starts and sparks that slow to a stop at `reachMetres`.
struct BurstDesign {
    float seconds = 1;
    engine::Color color{};
    float glowSize = 0;  // half the glow's side, metres; 0 for none
    float sparkSize = 0; // half a spark's side, metres
    int sparks = 0;
    float reachMetres = 0;
    float coneDegrees = 180; // about the object's up axis
    bool playOnAwake = true;
};
engine::ParticleSystem& addBurst(engine::GameObject& o, const BurstDesign& d);

const engine::Template& grenadeTemplate();
const engine::Template& explosionEffectTemplate();
const engine::Template& bulletImpactTemplate();
