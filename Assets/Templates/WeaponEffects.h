#pragma once
// The objects the player's weapons create: the thrown grenade, its explosion effect, and the
// impact effect where a shot or a strike lands.
#include "Engine/Core/Template.h"

const engine::Template& grenadeTemplate();
const engine::Template& explosionEffectTemplate();
const engine::Template& bulletImpactTemplate();
