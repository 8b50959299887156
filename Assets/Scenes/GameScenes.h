#pragma once
namespace engine {
class World;
}

namespace scenes {

// Registers every scene of the game with its build index: "Menu" is 0, "Nivel1".."Nivel6" 1..6.
void registerGameScenes(engine::World& world);

} // namespace scenes
