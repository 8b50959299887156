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
#include "Engine/Rendering/MeshRenderer.h"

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

// One primitive of a body's look, its centre relative to the body's feet.
struct Piece {
    const char* name;
    MeshShape shape;
    Vec3 centre;
    Vec3 size;
    int colour; // index into the kind's palette
};

struct Kind {
    const char* material;
    float health;
    float speed;
    std::vector<Color> palette;
    // The first piece is the body's first renderer: the one that flashes when hit.
    std::vector<Piece> pieces;
};

// Orcs: big and green; they lumber.
Kind orc() {
    return {"Orco",
            2.5f,
            1.8f,
            {{0.33f, 0.50f, 0.22f, 1},
             {0.42f, 0.60f, 0.28f, 1},
             {0.45f, 0.30f, 0.16f, 1},
             {0.95f, 0.93f, 0.85f, 1}},
            {{"Torso", MeshShape::Capsule, {0, 1.05f, 0}, {0.85f, 1.1f, 0.85f}, 0},
             {"Cabeza", MeshShape::Sphere, {0, 1.72f, 0}, {0.5f, 0.46f, 0.5f}, 1},
             {"ColmilloIzquierdo", MeshShape::Box, {-0.1f, 1.62f, 0.24f}, {0.05f, 0.12f, 0.05f}, 3},
             {"ColmilloDerecho", MeshShape::Box, {0.1f, 1.62f, 0.24f}, {0.05f, 0.12f, 0.05f}, 3},
             {"BrazoIzquierdo", MeshShape::Capsule, {-0.55f, 1.1f, 0}, {0.25f, 0.8f, 0.25f}, 1},
             {"BrazoDerecho", MeshShape::Capsule, {0.55f, 1.1f, 0}, {0.25f, 0.8f, 0.25f}, 1},
             {"Taparrabos", MeshShape::Box, {0, 0.55f, 0}, {0.7f, 0.3f, 0.6f}, 2},
             {"Piernas", MeshShape::Box, {0, 0.22f, 0}, {0.55f, 0.45f, 0.35f}, 0}}};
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
           {{"Torso", MeshShape::Box, {0, 1.1f, 0}, {0.6f, 0.7f, 0.35f}, 0},
            {"Cabeza", MeshShape::Sphere, {0, 1.62f, 0}, {0.34f, 0.36f, 0.34f}, 1},
            {"Gorra", MeshShape::Cylinder, {0, 1.82f, 0.02f}, {0.38f, 0.1f, 0.38f}, 2},
            {"Placa", MeshShape::Box, {-0.14f, 1.25f, 0.18f}, {0.08f, 0.1f, 0.02f}, 3},
            {"Cinturon", MeshShape::Box, {0, 0.77f, 0}, {0.62f, 0.08f, 0.37f}, 2},
            {"Piernas", MeshShape::Box, {0, 0.37f, 0}, {0.5f, 0.74f, 0.3f}, 2}}};
    if (woman) {
        k.pieces.push_back({"Pelo", MeshShape::Box, {0, 1.5f, -0.16f}, {0.3f, 0.34f, 0.08f}, 4});
        k.pieces.push_back({"Falda", MeshShape::Cylinder, {0, 0.62f, 0}, {0.56f, 0.34f, 0.4f}, 0});
    }
    return k;
}

// Zombies: the slowest, arms out in front. There are only three of them, so each comes back
// more often and grows tougher sooner.
Kind zombie() {
    return {"Zombie",
            1.5f,
            1.5f,
            {{0.42f, 0.47f, 0.38f, 1},
             {0.62f, 0.72f, 0.55f, 1},
             {0.35f, 0.28f, 0.22f, 1},
             {0.85f, 0.1f, 0.08f, 1}},
            {{"Torso", MeshShape::Capsule, {0, 1.05f, 0}, {0.6f, 1.0f, 0.45f}, 0},
             {"Cabeza", MeshShape::Sphere, {0.04f, 1.62f, 0.04f}, {0.36f, 0.38f, 0.36f}, 1},
             {"OjoIzquierdo", MeshShape::Sphere, {-0.06f, 1.66f, 0.2f}, {0.06f, 0.06f, 0.04f}, 3},
             {"OjoDerecho", MeshShape::Sphere, {0.12f, 1.66f, 0.2f}, {0.06f, 0.06f, 0.04f}, 3},
             {"BrazoIzquierdo", MeshShape::Box, {-0.3f, 1.3f, 0.35f}, {0.14f, 0.14f, 0.7f}, 1},
             {"BrazoDerecho", MeshShape::Box, {0.3f, 1.3f, 0.35f}, {0.14f, 0.14f, 0.7f}, 1},
             {"Piernas", MeshShape::Box, {0, 0.3f, 0}, {0.45f, 0.6f, 0.28f}, 2}}};
}

// Walks until it touches the client, attacks while it does, falls at death; "Idle" takes a parked
// body back to walking (its machine also starts afresh whenever the body is parked).
std::shared_ptr<const engine::AnimatorController> controller() {
    using C = engine::AnimatorCondition;
    static const auto shared = std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController{"Enemigo",
                                   {{"Attack", engine::AnimatorParameterType::Bool},
                                    {"Death", engine::AnimatorParameterType::Trigger},
                                    {"Idle", engine::AnimatorParameterType::Trigger}},
                                   {{"Base",
                                     1,
                                     {{"Walk", 1.0f, true}, {"Attack", 1.2f, true}, {"Death", 1.5f, false}},
                                     {{"Walk", "Attack", {C::isTrue("Attack")}, false, 1, 0.1f},
                                      {"Attack", "Walk", {C::isFalse("Attack")}, false, 1, 0.1f},
                                      {"", "Death", {C::trigger("Death")}, false, 1, 0.1f, false},
                                      {"Death", "Walk", {C::trigger("Idle")}}},
                                     "Walk"}}});
    return shared;
}

GameObject& body(engine::World& world, GameObject& parent, const std::string& name, const Kind& kind,
                 const std::vector<std::shared_ptr<engine::Material>>& looks) {
    GameObject& o = world.createObject(name, &parent);
    o.setTag("Enemy");
    // The body's object stands at its feet, where the agent puts it; the pieces hang below it.
    for (const Piece& p : kind.pieces) {
        GameObject& piece = world.createObject(name + p.name, &o);
        piece.transform().setLocalPosition(p.centre);
        auto& r = piece.addComponent<engine::MeshRenderer>();
        r.shape = p.shape;
        r.size = p.size;
        r.setSharedMaterial(looks.at(static_cast<std::size_t>(p.colour)));
    }
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.setRadius(kBodyRadius);
    capsule.setHeight(kBodyHeight);
    capsule.setCenter({0, kBodyHeight / 2, 0});
    auto& agent = o.addComponent<engine::NavMeshAgent>();
    agent.setRadius(kBodyRadius);
    agent.setHeight(kBodyHeight);
    agent.setSpeed(kind.speed);
    o.addComponent<engine::Animator>().setController(controller());
    auto& enemy = o.addComponent<EnemyControllerScript>();
    enemy.Salud = kind.health;
    // A level entered without a difficulty choice plays as Normal does.
    enemy.SaludMultiplicadorDeDificultad = kNormalHealthStep;
    o.setActive(false);
    return o;
}

std::vector<std::shared_ptr<engine::Material>> looks(const Kind& kind) {
    std::vector<std::shared_ptr<engine::Material>> out;
    // The palette is the surfaces' own colour, so the hit flash tints the torso red and its white
    // end shows the kind's colour again.
    for (std::size_t i = 0; i < kind.palette.size(); ++i)
        out.push_back(std::make_shared<engine::Material>(engine::Material{
            .name = std::string(kind.material) + std::to_string(i + 1), .baseColor = kind.palette[i]}));
    return out;
}

} // namespace

void build(engine::World& world, EnemySpawner& spawner, const std::vector<GameObject*>& spawnPoints) {
    GameObject& root = world.createObject("Enemigos");
    const Kind orcs = orc(), policemen = police(false), policewomen = police(true), zombies = zombie();
    const auto orcLooks = looks(orcs), policeLooks = looks(policewomen), zombieLooks = looks(zombies);

    spawner.Orco1 = &body(world, root, "Orco1", orcs, orcLooks);
    spawner.Orco2 = &body(world, root, "Orco2", orcs, orcLooks);
    spawner.Orco3 = &body(world, root, "Orco3", orcs, orcLooks);
    spawner.Orco4 = &body(world, root, "Orco4", orcs, orcLooks);
    spawner.PoliHombre1 = &body(world, root, "PoliHombre1", policemen, policeLooks);
    spawner.PoliMujer2 = &body(world, root, "PoliMujer2", policewomen, policeLooks);
    spawner.PoliHombre3 = &body(world, root, "PoliHombre3", policemen, policeLooks);
    spawner.PoliMujer4 = &body(world, root, "PoliMujer4", policewomen, policeLooks);
    spawner.Zombie1 = &body(world, root, "Zombie1", zombies, zombieLooks);
    spawner.Zombie2 = &body(world, root, "Zombie2", zombies, zombieLooks);
    spawner.Zombie3 = &body(world, root, "Zombie3", zombies, zombieLooks);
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
        engine::Log::error("Enemies: falta el EnemySpawner en la escena; el nivel no tiene enemigos");
        return;
    }
    build(world, *spawner, spawnPoints);
}

} // namespace scenes::levels::enemies
