#pragma once
// The enemies of a level: four orcs, two policemen and two policewomen, and three zombies, each
// kind with its own look, health and walking speed, all parked (inactive) until the spawner
// places them. Builds them, hands them and the spawn points to the scene's spawner, and gives it
// the job's pay and size for a level entered without a difficulty choice.
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

class EnemySpawner;

namespace scenes::levels::enemies {

// Bodies are named like the spawner's fields: Orco1..Orco4, PoliHombre1, PoliMujer2, PoliHombre3,
// PoliMujer4, Zombie1..Zombie3. Each is tagged "Enemy" on the default layer, where shots and
// strikes land, with one solid capsule, a navigation agent and an animation state machine with
// the boolean "Attack" and the triggers "Death" and "Idle".
void build(engine::World& world, EnemySpawner& spawner, const std::vector<engine::GameObject*>& spawnPoints);

// The same, for the spawner among the scene's core objects; without one it logs so and builds
// nothing.
void build(engine::World& world, const std::vector<engine::GameObject*>& spawnPoints);

} // namespace scenes::levels::enemies
