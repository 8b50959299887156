#include "Scenes/Levels/Enemies.h"

#include <memory>
#include <string>

#include "Enemy/EnemyControllerScript.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MultiPartRenderer.h"
#include "Scenes/Levels/Figures.h"

namespace scenes::levels::enemies {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.4f;
constexpr float kLeaderExtraHealth = 1;
constexpr float kNormalHealthStep = 1.5f;

// The joints every body has, so that one set of poses fits them all: the root at the feet (the
// whole body falls about it), the hips, and from them the torso with head and arms, and the legs.
using figures::Piece;

// A body's look and feel; the palette colours its parts.
struct Kind {
    const char* material;
    float health;
    float speed;
    std::vector<Color> palette;
    std::vector<Piece> pieces;
};

// Orcs: big and green; they lumber.
Kind orc() {
    Kind k{"Orco",
           2.5f,
           1.8f,
           {{0.33f, 0.50f, 0.22f, 1},
            {0.42f, 0.60f, 0.28f, 1},
            {0.45f, 0.30f, 0.16f, 1},
            {0.95f, 0.93f, 0.85f, 1}},
           {}};
    // clang-format off
    using enum MeshShape;
    k.pieces = {{"Raiz"},
                {"Cadera", "Raiz", Box, {0, 0.55f, 0}, {0.7f, 0.3f, 0.6f}, 2},
                {"Torso", "Cadera", Capsule, {0, 1.05f, 0}, {0.85f, 1.1f, 0.85f}, 0, Vec3{0, 0.6f, 0}},
                {"Cabeza", "Torso", Sphere, {0, 1.72f, 0}, {0.5f, 0.46f, 0.5f}, 1, Vec3{0, 1.5f, 0}},
                {"ColmilloIzquierdo", "Cabeza", Box, {-0.1f, 1.62f, 0.24f}, {0.05f, 0.12f, 0.05f}, 3},
                {"ColmilloDerecho", "Cabeza", Box, {0.1f, 1.62f, 0.24f}, {0.05f, 0.12f, 0.05f}, 3},
                {"BrazoIzquierdo", "Torso", Capsule, {-0.55f, 1.1f, 0}, {0.25f, 0.8f, 0.25f}, 1, Vec3{-0.55f, 1.45f, 0}},
                {"BrazoDerecho", "Torso", Capsule, {0.55f, 1.1f, 0}, {0.25f, 0.8f, 0.25f}, 1, Vec3{0.55f, 1.45f, 0}},
                {"PiernaIzquierda", "Cadera", Capsule, {-0.17f, 0.27f, 0}, {0.26f, 0.55f, 0.26f}, 0, Vec3{-0.17f, 0.5f, 0}},
                {"PiernaDerecha", "Cadera", Capsule, {0.17f, 0.27f, 0}, {0.26f, 0.55f, 0.26f}, 0, Vec3{0.17f, 0.5f, 0}}};
    // clang-format on
    return k;
}

// Police: the quickest.
Kind police(bool woman) {
    Kind k{"Policia",
           2.5f,
           2.3f,
           {{0.10f, 0.16f, 0.36f, 1},
            {0.86f, 0.68f, 0.54f, 1},
            {0.06f, 0.08f, 0.18f, 1},
            {0.95f, 0.80f, 0.20f, 1},
            {0.35f, 0.22f, 0.12f, 1}},
           {}};
    // clang-format off
    using enum MeshShape;
    k.pieces = {{"Raiz"},
                {"Cadera", "Raiz", Box, {0, 0.77f, 0}, {0.62f, 0.08f, 0.37f}, 2},
                {"Torso", "Cadera", Box, {0, 1.1f, 0}, {0.6f, 0.7f, 0.35f}, 0, Vec3{0, 0.77f, 0}},
                {"Placa", "Torso", Box, {-0.14f, 1.25f, 0.18f}, {0.08f, 0.1f, 0.02f}, 3},
                {"Cabeza", "Torso", Sphere, {0, 1.62f, 0}, {0.34f, 0.36f, 0.34f}, 1, Vec3{0, 1.45f, 0}},
                {"Gorra", "Cabeza", Cylinder, {0, 1.82f, 0.02f}, {0.38f, 0.1f, 0.38f}, 2},
                {"BrazoIzquierdo", "Torso", Capsule, {-0.39f, 1.1f, 0}, {0.16f, 0.62f, 0.16f}, 0, Vec3{-0.39f, 1.4f, 0}},
                {"BrazoDerecho", "Torso", Capsule, {0.39f, 1.1f, 0}, {0.16f, 0.62f, 0.16f}, 0, Vec3{0.39f, 1.4f, 0}},
                {"PiernaIzquierda", "Cadera", Box, {-0.13f, 0.37f, 0}, {0.22f, 0.74f, 0.28f}, 2, Vec3{-0.13f, 0.74f, 0}},
                {"PiernaDerecha", "Cadera", Box, {0.13f, 0.37f, 0}, {0.22f, 0.74f, 0.28f}, 2, Vec3{0.13f, 0.74f, 0}}};
    if (woman) {
        k.pieces.push_back({"Pelo", "Cabeza", Box, {0, 1.5f, -0.16f}, {0.3f, 0.34f, 0.08f}, 4});
        k.pieces.push_back({"Falda", "Cadera", Cylinder, {0, 0.62f, 0}, {0.56f, 0.34f, 0.4f}, 0});
    }
    // clang-format on
    return k;
}

// Zombies: the slowest, arms out in front. There are only three of them, so each comes back
// more often and grows tougher sooner.
Kind zombie() {
    Kind k{"Zombie",
           1.5f,
           1.5f,
           {{0.42f, 0.47f, 0.38f, 1},
            {0.62f, 0.72f, 0.55f, 1},
            {0.35f, 0.28f, 0.22f, 1},
            {0.85f, 0.1f, 0.08f, 1}},
           {}};
    // clang-format off
    using enum MeshShape;
    k.pieces = {{"Raiz"},
                {"Cadera", "Raiz", Box, {0, 0.6f, 0}, {0.46f, 0.16f, 0.3f}, 2},
                {"Torso", "Cadera", Capsule, {0, 1.05f, 0}, {0.6f, 1.0f, 0.45f}, 0, Vec3{0, 0.6f, 0}},
                {"Cabeza", "Torso", Sphere, {0.04f, 1.62f, 0.04f}, {0.36f, 0.38f, 0.36f}, 1, Vec3{0, 1.45f, 0}},
                {"OjoIzquierdo", "Cabeza", Sphere, {-0.06f, 1.66f, 0.2f}, {0.06f, 0.06f, 0.04f}, 3},
                {"OjoDerecho", "Cabeza", Sphere, {0.12f, 1.66f, 0.2f}, {0.06f, 0.06f, 0.04f}, 3},
                {"BrazoIzquierdo", "Torso", Box, {-0.3f, 1.3f, 0.35f}, {0.14f, 0.14f, 0.7f}, 1, Vec3{-0.3f, 1.3f, 0.02f}},
                {"BrazoDerecho", "Torso", Box, {0.3f, 1.3f, 0.35f}, {0.14f, 0.14f, 0.7f}, 1, Vec3{0.3f, 1.3f, 0.02f}},
                {"PiernaIzquierda", "Cadera", Box, {-0.12f, 0.3f, 0}, {0.2f, 0.6f, 0.26f}, 2, Vec3{-0.12f, 0.58f, 0}},
                {"PiernaDerecha", "Cadera", Box, {0.12f, 0.3f, 0}, {0.2f, 0.6f, 0.26f}, 2, Vec3{0.12f, 0.58f, 0}}};
    // clang-format on
    return k;
}

// How a kind moves: how far its arms swing or strike from where they rest (hanging, or held out in
// front), and how high its root lies once fallen, so that it lies on the floor and not in it.
struct Gait {
    float armSwing;
    float armRaise;
    float armStrike;
    float armFallen; // x turn of the arms lying
    float lieHeight;
};

// One stride is two steps; a body plays it once per kStride units it walks, so its legs keep pace
// with its agent's speed and hold still when it is held.
constexpr float kStride = 1.4f;

std::shared_ptr<const engine::AnimationClip> walkClip(const Gait& g) {
    using figures::track;
    const float leg = 30;
    const float a = g.armSwing;
    return figures::clip(
        {track("PiernaIzquierda", {{0, {0, 0, 0}},
                                   {0.25f, {-leg, 0, 0}},
                                   {0.5f, {0, 0, 0}},
                                   {0.75f, {leg, 0, 0}},
                                   {1, {0, 0, 0}}}),
         track("PiernaDerecha", {{0, {0, 0, 0}},
                                 {0.25f, {leg, 0, 0}},
                                 {0.5f, {0, 0, 0}},
                                 {0.75f, {-leg, 0, 0}},
                                 {1, {0, 0, 0}}}),
         track("BrazoIzquierdo",
               {{0, {0, 0, 0}}, {0.25f, {a, 0, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {-a, 0, 0}}, {1, {0, 0, 0}}}),
         track("BrazoDerecho",
               {{0, {0, 0, 0}}, {0.25f, {-a, 0, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {a, 0, 0}}, {1, {0, 0, 0}}}),
         // The hips dip as the legs spread, so the feet stay on the floor.
         track("Cadera", {{0, {0, 0, 0}},
                          {0.25f, {0, 0, 0}, {0, -0.06f, 0}},
                          {0.5f, {0, 0, 0}},
                          {0.75f, {0, 0, 0}, {0, -0.06f, 0}},
                          {1, {0, 0, 0}}})});
}

// Both arms go up and come down on the client once a hit's worth of time (1.2 s), the torso
// leaning into the blow.
std::shared_ptr<const engine::AnimationClip> attackClip(const Gait& g) {
    using figures::track;
    auto arm = [&](const char* part) {
        return track(part, {{0, {0, 0, 0}},
                            {0.35f, {g.armRaise, 0, 0}},
                            {0.55f, {g.armStrike, 0, 0}},
                            {0.9f, {0, 0, 0}},
                            {1.2f, {0, 0, 0}}});
    };
    return figures::clip({arm("BrazoIzquierdo"), arm("BrazoDerecho"),
                          track("Torso", {{0, {0, 0, 0}},
                                          {0.35f, {-10, 0, 0}},
                                          {0.55f, {20, 0, 0}},
                                          {0.9f, {0, 0, 0}},
                                          {1.2f, {0, 0, 0}}})});
}

// Falls on its back within a second and lies there, arms thrown out. No key at the start: the fall
// sets off from whatever pose the body was in (a strike, a stride).
std::shared_ptr<const engine::AnimationClip> deathClip(const Gait& g) {
    using figures::track;
    const Vec3 lying{0, g.lieHeight, -0.1f};
    return figures::clip(
        {track("Raiz", {{0.15f, {-12, 0, 0}}, {0.85f, {-90, 0, 0}, lying}, {1, {-87, 0, 0}, lying}}),
         track("BrazoIzquierdo", {{0.85f, {g.armFallen, 0, -50}}}),
         track("BrazoDerecho", {{0.85f, {g.armFallen, 0, 50}}}),
         track("PiernaIzquierda", {{0.3f, {-25, 0, 0}}, {0.85f, {0, 0, -8}}}),
         track("PiernaDerecha", {{0.3f, {-10, 0, 0}}, {0.85f, {0, 0, 8}}})});
}

// Walks until it touches the client, attacks while it does, falls at death; "Idle" takes a parked
// body back to walking (its machine also starts afresh whenever the body is parked).
std::shared_ptr<const engine::AnimatorController> controller(const char* name, const Gait& g) {
    using C = engine::AnimatorCondition;
    using figures::kPoseFade;
    engine::AnimatorState walk{"Walk", 1.0f, true};
    walk.clip = walkClip(g);
    walk.strideLength = kStride;
    engine::AnimatorState attack{"Attack", 1.2f, true};
    attack.clip = attackClip(g);
    engine::AnimatorState death{"Death", 1.5f, false};
    death.clip = deathClip(g);
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController{name,
                                   {{"Attack", engine::AnimatorParameterType::Bool},
                                    {"Death", engine::AnimatorParameterType::Trigger},
                                    {"Idle", engine::AnimatorParameterType::Trigger}},
                                   {{"Base",
                                     1,
                                     {walk, attack, death},
                                     {{"Walk", "Attack", {C::isTrue("Attack")}, false, 1, kPoseFade},
                                      {"Attack", "Walk", {C::isFalse("Attack")}, false, 1, kPoseFade},
                                      {"", "Death", {C::trigger("Death")}, false, 1, kPoseFade, false},
                                      {"Death", "Walk", {C::trigger("Idle")}}},
                                     "Walk"}}});
}

// Hanging arms swing and go up over the head to strike; a zombie's, held out, bob and chop.
std::shared_ptr<const engine::AnimatorController> humanController() {
    static const auto shared = controller("Enemigo", {35, -160, -60, 0, 0.42f});
    return shared;
}
std::shared_ptr<const engine::AnimatorController> policeController() {
    static const auto shared = controller("EnemigoPolicia", {35, -160, -60, 0, 0.2f});
    return shared;
}
std::shared_ptr<const engine::AnimatorController> zombieController() {
    static const auto shared = controller("EnemigoZombie", {10, -80, 30, 80, 0.25f});
    return shared;
}

GameObject& body(engine::World& world, GameObject& parent, const std::string& name, const Kind& kind,
                 const std::shared_ptr<engine::Material>& look,
                 const std::shared_ptr<const engine::AnimatorController>& moves) {
    GameObject& o = world.createObject(name, &parent);
    o.setTag("Enemy");
    // The body's object stands at its feet, where the agent puts it. One renderer draws it all, so
    // the hit flash and the vanishing at death take the whole body.
    auto& figure = o.addComponent<engine::MultiPartRenderer>();
    figure.setParts(figures::parts(kind.pieces, kind.palette));
    figure.setSharedMaterial(look);
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.setRadius(kBodyRadius);
    capsule.setHeight(kBodyHeight);
    capsule.setCenter({0, kBodyHeight / 2, 0});
    auto& agent = o.addComponent<engine::NavMeshAgent>();
    agent.setRadius(kBodyRadius);
    agent.setHeight(kBodyHeight);
    agent.setSpeed(kind.speed);
    o.addComponent<engine::Animator>().setController(moves);
    auto& enemy = o.addComponent<EnemyControllerScript>();
    enemy.Salud = kind.health;
    // A level entered without a difficulty choice plays as Normal does.
    enemy.SaludMultiplicadorDeDificultad = kNormalHealthStep;
    o.setActive(false);
    return o;
}

// The parts carry the kind's colours; the material is the tint over all of them, white but for a
// hit flash.
std::shared_ptr<engine::Material> look(const Kind& kind) {
    return std::make_shared<engine::Material>(engine::Material{.name = kind.material});
}

} // namespace

void build(engine::World& world, EnemySpawner& spawner, const std::vector<GameObject*>& spawnPoints) {
    GameObject& root = world.createObject("Enemigos");
    const Kind orcs = orc(), policemen = police(false), policewomen = police(true), zombies = zombie();
    const auto orcLook = look(orcs), policeLook = look(policemen), zombieLook = look(zombies);
    const auto orcMoves = humanController(), policeMoves = policeController(),
               zombieMoves = zombieController();

    spawner.Orco1 = &body(world, root, "Orco1", orcs, orcLook, orcMoves);
    spawner.Orco2 = &body(world, root, "Orco2", orcs, orcLook, orcMoves);
    spawner.Orco3 = &body(world, root, "Orco3", orcs, orcLook, orcMoves);
    spawner.Orco4 = &body(world, root, "Orco4", orcs, orcLook, orcMoves);
    spawner.PoliHombre1 = &body(world, root, "PoliHombre1", policemen, policeLook, policeMoves);
    spawner.PoliMujer2 = &body(world, root, "PoliMujer2", policewomen, policeLook, policeMoves);
    spawner.PoliHombre3 = &body(world, root, "PoliHombre3", policemen, policeLook, policeMoves);
    spawner.PoliMujer4 = &body(world, root, "PoliMujer4", policewomen, policeLook, policeMoves);
    spawner.Zombie1 = &body(world, root, "Zombie1", zombies, zombieLook, zombieMoves);
    spawner.Zombie2 = &body(world, root, "Zombie2", zombies, zombieLook, zombieMoves);
    spawner.Zombie3 = &body(world, root, "Zombie3", zombies, zombieLook, zombieMoves);
    // The fourth orc and the fourth police officer lead the others and take a shot more. Normal's
    // twenty enemies then leave a new player's pistol over a third of its rounds, while Difícil's
    // twenty-five take more rounds than it carries.
    for (GameObject* leader : {spawner.Orco4.get(), spawner.PoliMujer4.get()})
        if (auto* e = leader ? leader->getComponent<EnemyControllerScript>() : nullptr)
            e->Salud += kLeaderExtraHealth;

    for (GameObject* p : spawnPoints)
        if (p) spawner.PuntoDeSpawn.push_back(&p->transform());
    // A level entered without a difficulty choice plays a normal-sized job.
    spawner.DineroParaGanarPorCompletarTrabajo = 200;
    spawner.Cantidad = 20;
}

void build(engine::World& world, const std::vector<GameObject*>& spawnPoints) {
    GameObject* o = world.findIncludingInactive("EnemySpawner");
    EnemySpawner* spawner = o ? o->getComponent<EnemySpawner>() : nullptr;
    if (!spawner) {
        // Nobody would ever place them.
        engine::Log::error("Enemies: EnemySpawner is missing; the level has no enemies");
        return;
    }
    build(world, *spawner, spawnPoints);
}

} // namespace scenes::levels::enemies
