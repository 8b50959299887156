#include "Scenes/Levels/Client.h"

#include <string>
#include <vector>

#include "Detector/DetectorEnemyScript.h"
#include "Detector/DetectorSaludPersona.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "Templates/Shapes.h"

namespace scenes::levels::client {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

const Vec3 kTalkZoneSize{5, 3, 5};
constexpr float kDuckZoneRadius = 3.5f;
constexpr float kHitBoxRadius = 0.55f;
constexpr float kHitBoxHeight = 1.9f;
constexpr float kNormalLossPerHit = 1;

// What tells the seven apart: trousers, hair (or hat) and skin. The torso is white, since the
// hit flash ends on white.
struct Look {
    Color trousers;
    Color hair;
    Color skin;
    bool hat;
};
const Look kLooks[kFigureCount] = {
    {{0.15f, 0.2f, 0.5f, 1}, {0.2f, 0.12f, 0.05f, 1}, {0.95f, 0.78f, 0.62f, 1}, false},
    {{0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.8f, 0.3f, 1}, {0.98f, 0.84f, 0.72f, 1}, false},
    {{0.45f, 0.3f, 0.15f, 1}, {0.05f, 0.05f, 0.05f, 1}, {0.55f, 0.38f, 0.25f, 1}, true},
    {{0.2f, 0.45f, 0.2f, 1}, {0.6f, 0.2f, 0.1f, 1}, {0.9f, 0.72f, 0.58f, 1}, false},
    {{0.5f, 0.1f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.42f, 0.28f, 0.18f, 1}, true},
    {{0.3f, 0.3f, 0.35f, 1}, {0.1f, 0.08f, 0.05f, 1}, {0.85f, 0.68f, 0.5f, 1}, false},
    {{0.6f, 0.5f, 0.2f, 1}, {0.8f, 0.1f, 0.5f, 1}, {0.96f, 0.8f, 0.66f, 1}, true},
};

GameObject& part(engine::World& world, GameObject& parent, const char* name, Vec3 at, MeshShape shape,
                 Vec3 size, Color colour) {
    GameObject& o = world.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    addShape(o, shape, size, colour);
    return o;
}

GameObject& figure(engine::World& world, GameObject& clientes, int i) {
    // The figure's object is its torso, at the torso's centre, so its renderer is the first one:
    // the one that flashes.
    GameObject& o = world.createObject("Persona" + std::to_string(i), &clientes);
    o.transform().setLocalPosition({0, 1.1f, 0});
    addShape(o, MeshShape::Box, {0.55f, 0.6f, 0.3f}, Color::white());
    const Look& look = kLooks[i];
    part(world, o, "Cabeza", {0, 0.5f, 0}, MeshShape::Sphere, {0.32f, 0.32f, 0.32f}, look.skin);
    part(world, o, "Pelo", {0, 0.63f, -0.02f}, look.hat ? MeshShape::Cylinder : MeshShape::Sphere,
         look.hat ? Vec3{0.38f, 0.12f, 0.38f} : Vec3{0.3f, 0.14f, 0.3f}, look.hair);
    part(world, o, "Piernas", {0, -0.7f, 0}, MeshShape::Box, {0.45f, 0.8f, 0.28f}, look.trousers);
    part(world, o, "BrazoIzquierdo", {-0.36f, -0.05f, 0}, MeshShape::Capsule, {0.14f, 0.6f, 0.14f},
         look.skin);
    part(world, o, "BrazoDerecho", {0.36f, -0.05f, 0}, MeshShape::Capsule, {0.14f, 0.6f, 0.14f}, look.skin);
    return o;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> figureController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Persona";
        c->parameters = {{"Agachado", AnimatorParameterType::Bool},
                         {"Levantarse", AnimatorParameterType::Bool},
                         {"Death", AnimatorParameterType::Trigger}};
        engine::AnimatorLayer base;
        base.name = "Base";
        base.states = {{"Parado", 1.f, true},
                       {"Agachado", 0.4f, true},
                       {"Levantarse", 0.4f, false},
                       {"Death", 1.2f, false}};
        base.startState = "Parado";
        auto when = [](const char* from, const char* to, std::vector<AnimatorCondition> conditions) {
            engine::AnimatorTransition t;
            t.from = from;
            t.to = to;
            t.conditions = std::move(conditions);
            t.duration = 0.1f;
            return t;
        };
        base.transitions.push_back(when("Parado", "Agachado", {AnimatorCondition::isTrue("Agachado")}));
        base.transitions.push_back(when("Agachado", "Levantarse", {AnimatorCondition::isTrue("Levantarse")}));
        base.transitions.push_back(when("Levantarse", "Agachado", {AnimatorCondition::isTrue("Agachado")}));
        engine::AnimatorTransition stood;
        stood.from = "Levantarse";
        stood.to = "Parado";
        stood.hasExitTime = true;
        stood.duration = 0.1f;
        base.transitions.push_back(stood);
        engine::AnimatorTransition death = when("", "Death", {AnimatorCondition::trigger("Death")});
        death.canTransitionToSelf = false;
        base.transitions.push_back(death);
        c->layers = {base};
        return c;
    }();
    return controller;
}

ClientesManager& buildClient(engine::World& world, GameObject& clientes) {
    clientes.setLayer(engine::layers::kIgnoreRaycast);
    auto& talk = clientes.addComponent<engine::BoxCollider>();
    talk.setTrigger(true);
    talk.setSize(kTalkZoneSize);
    talk.setCenter({0, kTalkZoneSize.y / 2, 0});
    auto& manager = clientes.addComponent<ClientesManager>();

    GameObject& duck = world.createObject("DetectorEnemigos", &clientes);
    duck.setLayer(engine::layers::kIgnoreRaycast);
    auto& duckZone = duck.addComponent<engine::SphereCollider>();
    duckZone.setTrigger(true);
    duckZone.setRadius(kDuckZoneRadius);
    duckZone.setCenter({0, 1, 0});
    duck.addComponent<DetectorEnemyScript>();

    std::vector<engine::Ref<GameObject>> figures;
    for (int i = 0; i < kFigureCount; ++i) {
        GameObject& f = figure(world, clientes, i);
        f.addComponent<engine::Animator>().setController(figureController());

        GameObject& hitBox = world.createObject("DetectorSaludPersona", &f);
        hitBox.setTag("Persona");
        hitBox.setLayer(engine::layers::kIgnoreRaycast);
        hitBox.transform().setLocalPosition({0, -0.15f, 0});
        auto& capsule = hitBox.addComponent<engine::CapsuleCollider>();
        capsule.setTrigger(true);
        capsule.setRadius(kHitBoxRadius);
        capsule.setHeight(kHitBoxHeight);
        hitBox.addComponent<DetectorSaludPersona>();

        auto& persona = f.addComponent<PersonaScript>();
        persona.Salud = kHealth;
        // A level entered without a difficulty choice plays as Normal does.
        persona.PorcentajeDeSaludQueSeResta = kNormalLossPerHit;
        persona.DetectorSaludPersona = &hitBox;
        f.setActive(false);
        figures.emplace_back(&f);
    }
    manager.setFigures(std::move(figures));
    return manager;
}

} // namespace scenes::levels::client
