#pragma once
// The client of a level, built on the arena's "Clientes" object: the client manager with its box
// talk zone, the ducking zone, and the seven figures Persona0..Persona6 (inactive; the manager
// shows one), each with its health script, its animation state machine, its hit box
// "DetectorSaludPersona" tagged "Persona" and its solid body. The three zones are triggers on
// "Ignore Raycast" and the figures stand on the client-body layer, so shots pass through them all.
#include <memory>

namespace engine {
class GameObject;
class World;
struct AnimatorController;
} // namespace engine

class ClientesManager;

namespace scenes::levels::client {

inline constexpr int kFigureCount = 7;
inline constexpr float kHealth = 100;

// The figures' state machine: "Agachado" and "Levantarse" (booleans), "Death" (trigger).
std::shared_ptr<const engine::AnimatorController> figureController();

ClientesManager& buildClient(engine::World& world, engine::GameObject& clientes);

} // namespace scenes::levels::client
