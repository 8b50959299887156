#pragma once
namespace engine {
class World;
}

namespace scenes {

// The menu scene "Menu": the game manager, the save component with its conversion component, the
// sound service, the spawner that takes the chosen difficulty, the weapon shop, and the canvas.
void buildMenuScene(engine::World& world);

} // namespace scenes
