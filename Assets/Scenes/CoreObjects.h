#pragma once
namespace engine {
class World;
}

namespace scenes {

// The objects every scene holds, whichever one a run starts in: the game manager, the save
// component with its conversion component, the sound service with its sound objects, the wave
// spawner, the two advert components, then the fade overlay. Created in this order, so the save
// file is read before any start.
void createCoreObjects(engine::World& world);

} // namespace scenes
