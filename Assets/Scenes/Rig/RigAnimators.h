#pragma once
// The animation state machines of the player's weapons and arms. Every weapon walks, runs, jumps,
// is drawn on each showing and put away on "weaponSwitchTrigger"; the firearms add aiming, firing
// and the reload with its magazine events; the arms of the quick strike and the grenade throw
// play their one sequence from the start.
#include <memory>

#include "Engine/Animation/AnimatorController.h"
#include "Scenes/Rig/WeaponDesigns.h"

namespace scenes::rig {

std::shared_ptr<const engine::AnimatorController> firearmController(const FirearmDesign& design);
std::shared_ptr<const engine::AnimatorController> meleeController();
std::shared_ptr<const engine::AnimatorController> quickMeleeController();
std::shared_ptr<const engine::AnimatorController> grenadeController();

} // namespace scenes::rig
