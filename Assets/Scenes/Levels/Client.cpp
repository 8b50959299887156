#include "Scenes/Levels/Client.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Detector/DetectorEnemyScript.h"
#include "Detector/DetectorSaludPersona.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/MultiPartRenderer.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "Scenes/GameLayers.h"
#include "Scenes/Levels/Figures.h"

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
// The figure's solid body, from its feet up: wide enough for the arms and as tall as the hat.
constexpr float kBodyRadius = 0.45f;
constexpr float kBodyHeight = 1.9f;
constexpr float kNormalLossPerHit = 1;

// What tells the seven apart: trousers, hair (or hat) and skin; every shirt is white.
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

// The figure's object stands at its torso, this high above its feet; its parts are written from
// the feet up and moved down by it.
constexpr float kTorsoHeight = 1.1f;

// The figure, in one renderer, so that its flash and its fall take all of it.
std::vector<engine::RenderPart> figureParts(const Look& look) {
    enum Tone : std::size_t { kTrousers, kHair, kSkin, kShirt };
    using enum MeshShape;
    const Vec3 hairSize = look.hat ? Vec3{0.38f, 0.12f, 0.38f} : Vec3{0.3f, 0.14f, 0.3f};
    // clang-format off
    return figures::parts(
        {{"Raiz"},
         {"Cadera", "Raiz", Box, {0, 0.77f, 0}, {0.45f, 0.12f, 0.28f}, kTrousers, Vec3{0, 0.8f, 0}},
         {"MusloIzquierdo", "Cadera", Box, {-0.12f, 0.59f, 0}, {0.2f, 0.4f, 0.26f}, kTrousers, Vec3{-0.12f, 0.78f, 0}},
         {"PiernaIzquierda", "MusloIzquierdo", Box, {-0.12f, 0.2f, 0}, {0.18f, 0.4f, 0.24f}, kTrousers, Vec3{-0.12f, 0.4f, 0}},
         {"MusloDerecho", "Cadera", Box, {0.12f, 0.59f, 0}, {0.2f, 0.4f, 0.26f}, kTrousers, Vec3{0.12f, 0.78f, 0}},
         {"PiernaDerecha", "MusloDerecho", Box, {0.12f, 0.2f, 0}, {0.18f, 0.4f, 0.24f}, kTrousers, Vec3{0.12f, 0.4f, 0}},
         {"Torso", "Cadera", Box, {0, 1.1f, 0}, {0.55f, 0.6f, 0.3f}, kShirt, Vec3{0, 0.8f, 0}},
         {"Cabeza", "Torso", Sphere, {0, 1.6f, 0}, {0.32f, 0.32f, 0.32f}, kSkin, Vec3{0, 1.42f, 0}},
         {"Pelo", "Cabeza", look.hat ? Cylinder : Sphere, {0, 1.73f, -0.02f}, hairSize, kHair},
         {"BrazoIzquierdo", "Torso", Capsule, {-0.36f, 1.05f, 0}, {0.14f, 0.6f, 0.14f}, kSkin, Vec3{-0.36f, 1.33f, 0}},
         {"BrazoDerecho", "Torso", Capsule, {0.36f, 1.05f, 0}, {0.14f, 0.6f, 0.14f}, kSkin, Vec3{0.36f, 1.33f, 0}}},
        {look.trousers, look.hair, look.skin, Color::white()}, {0, -kTorsoHeight, 0});
    // clang-format on
}

GameObject& figure(engine::World& world, GameObject& clientes, int i) {
    GameObject& o = world.createObject("Persona" + std::to_string(i), &clientes);
    o.transform().setLocalPosition({0, kTorsoHeight, 0});
    auto& r = o.addComponent<engine::MultiPartRenderer>();
    r.setParts(figureParts(kLooks[i]));
    // The parts carry the colours; the material is the tint over them, white but for a flash.
    static const auto tint = std::make_shared<engine::Material>(engine::Material{.name = "Persona"});
    r.setSharedMaterial(tint);
    return o;
}

// Ducked: down on its heels, thighs level, bent over with the arms over the head.
std::vector<figures::Key> ducked(const char* part) {
    const std::string p = part;
    if (p == "Cadera") return {{0, {0, 0, 0}, {0, -0.4f, 0}}};
    if (p == "Muslo") return {{0, {-90, 0, 0}}};
    if (p == "Pierna") return {{0, {90, 0, 0}}};
    if (p == "Torso") return {{0, {35, 0, 0}}};
    if (p == "Cabeza") return {{0, {15, 0, 0}}};
    return {{0, {-150, 0, 0}}}; // the arms
}

// The tracks of every moving part, each from `keys` for the part's kind (both legs, both arms).
std::vector<engine::PartTrack> tracks(const std::function<std::vector<figures::Key>(const char*)>& keys) {
    std::vector<engine::PartTrack> out;
    for (auto [part, kind] : {std::pair{"Cadera", "Cadera"},
                              {"MusloIzquierdo", "Muslo"},
                              {"MusloDerecho", "Muslo"},
                              {"PiernaIzquierda", "Pierna"},
                              {"PiernaDerecha", "Pierna"},
                              {"Torso", "Torso"},
                              {"Cabeza", "Cabeza"},
                              {"BrazoIzquierdo", "Brazo"},
                              {"BrazoDerecho", "Brazo"}})
        out.push_back(figures::track(part, keys(kind)));
    return out;
}

std::shared_ptr<const engine::AnimationClip> standingClip() {
    // Breathing.
    return figures::clip(
        {figures::track("Torso", {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}, {0, 0.01f, 0}}, {1, {0, 0, 0}}})});
}

std::shared_ptr<const engine::AnimationClip> duckingClip() {
    return figures::clip(tracks(ducked));
}

// From ducked back up over the state's length.
std::shared_ptr<const engine::AnimationClip> standingUpClip(float length) {
    return figures::clip(tracks([length](const char* kind) {
        std::vector<figures::Key> keys = ducked(kind);
        keys.push_back({length, {0, 0, 0}});
        return keys;
    }));
}

// Falls on its back and lies there, arms thrown out; from whatever pose it was in, ducked or not.
std::shared_ptr<const engine::AnimationClip> deathClip() {
    using figures::track;
    const Vec3 lying{0, 0.17f, -0.1f};
    return figures::clip(
        {track("Raiz", {{0.15f, {-10, 0, 0}}, {0.9f, {-90, 0, 0}, lying}, {1.05f, {-87, 0, 0}, lying}}),
         track("MusloIzquierdo", {{0.3f, {-30, 0, 0}}, {0.9f, {0, 0, 0}}}),
         track("PiernaIzquierda", {{0.3f, {40, 0, 0}}, {0.9f, {0, 0, 0}}}),
         track("BrazoIzquierdo", {{0.9f, {0, 0, -60}}}), track("BrazoDerecho", {{0.9f, {0, 0, 60}}})});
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
        const float standUp = 0.4f;
        base.states = {{"Parado", 1.f, true},
                       {"Agachado", 0.4f, true},
                       {"Levantarse", standUp, false},
                       {"Death", 1.2f, false}};
        base.states[0].clip = standingClip();
        base.states[1].clip = duckingClip();
        base.states[2].clip = standingUpClip(standUp);
        base.states[3].clip = deathClip();
        base.startState = "Parado";
        auto when = [](const char* from, const char* to, std::vector<AnimatorCondition> conditions) {
            engine::AnimatorTransition t;
            t.from = from;
            t.to = to;
            t.conditions = std::move(conditions);
            t.duration = figures::kPoseFade;
            return t;
        };
        base.transitions.push_back(when("Parado", "Agachado", {AnimatorCondition::isTrue("Agachado")}));
        base.transitions.push_back(when("Agachado", "Levantarse", {AnimatorCondition::isTrue("Levantarse")}));
        base.transitions.push_back(when("Levantarse", "Agachado", {AnimatorCondition::isTrue("Agachado")}));
        engine::AnimatorTransition stood;
        stood.from = "Levantarse";
        stood.to = "Parado";
        stood.hasExitTime = true;
        stood.duration = figures::kPoseFade;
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
        // Solid to the player, so that neither the player nor the camera gets into the figure;
        // on a layer shots and the enemies' navigation mesh pass by.
        f.setLayer(kClientBodyLayer);
        auto& body = f.addComponent<engine::CapsuleCollider>();
        body.setRadius(kBodyRadius);
        body.setHeight(kBodyHeight);
        body.setCenter({0, kBodyHeight / 2 - kTorsoHeight, 0});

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
