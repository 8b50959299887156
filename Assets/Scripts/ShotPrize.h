#pragma once
// What the shootable prizes of a level (rats, cookies) share: a hit pays 15 coins, shows "+ 15"
// on the coin pop-up, takes the prize's tag off, so shots no longer treat it as a target, and
// shows its particles; 2.5 s of game time later the pop-up and the particles go and the prize's
// object is switched off for the rest of the scene.
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace shotprize {

inline constexpr int kCoins = 15;
inline constexpr double kRemovalSeconds = 2.5; // from the hit to the prize's removal

void pay(engine::GameObject& prize, std::string_view who, const engine::Ref<engine::GameObject>& particles);
void remove(engine::GameObject& prize, std::string_view who,
            const engine::Ref<engine::GameObject>& particles);

} // namespace shotprize
