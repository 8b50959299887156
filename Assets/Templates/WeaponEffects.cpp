#include "Templates/WeaponEffects.h"

#include "DesactivarObjeto/DesactivarObjetoScript.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "FPS/Grenade.h"
#include "FPS/TimedObjectDestroyer.h"
#include "Scenes/GameLayers.h"
#include "Templates/Shapes.h"

namespace {

using engine::GameObject;

// How far a grenade's blast reaches: its pushes and breaks, and the burst that shows them.
constexpr float kGrenadeRadius = 5.f;

// A hot glow where the shot lands and sparks thrown back off the surface (the copy's up axis is
// the surface's normal).
void buildBulletImpact(GameObject& root) {
    const auto& fx = addBurst(root, {.seconds = 0.4f,
                                     .color = {1.f, 0.85f, 0.45f, 1.f},
                                     .glowSize = 0.12f,
                                     .sparkSize = 0.03f,
                                     .sparks = 10,
                                     .reachMetres = 0.5f,
                                     .coneDegrees = 70});
    addShape(root, engine::MeshShape::Sphere, {0.06f, 0.06f, 0.06f}, {0.9f, 0.8f, 0.5f});
    // The spark goes with its particles, before the shot's own removal of the copy.
    root.addComponent<DesactivarObjetoScript>().Tiempo = fx.duration;
}

// A white flash as wide as the blast for its first frames (the glow's soft rim ends at its half
// side), and a burst of fire whose sparks stop at the edge of the blast.
void buildExplosionEffect(GameObject& root) {
    addBurst(root, {.seconds = 0.9f,
                    .color = {1.f, 0.5f, 0.1f, 0.9f},
                    .glowSize = 1.4f,
                    .sparkSize = 0.45f,
                    .sparks = 40,
                    .reachMetres = kGrenadeRadius});
    addBurst(root.world().createObject("Destello", &root),
             {.seconds = 0.15f, .color = {1.f, 0.95f, 0.8f, 1.f}, .glowSize = kGrenadeRadius});
    root.addComponent<TimedObjectDestroyer>().lifeTime = 2.f;
}

void buildGrenade(GameObject& root) {
    root.setLayer(scenes::kPlayerLayer); // the thrower's own shots pass it by
    root.addComponent<engine::SphereCollider>().setRadius(0.07f);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(1.f);
    body.setDrag(0.1f);
    addShape(root, engine::MeshShape::Sphere, {0.14f, 0.14f, 0.14f}, {0.2f, 0.3f, 0.15f});
    auto& audio = root.addComponent<engine::AudioSource>();
    audio.playOnAwake = false;
    auto& g = root.addComponent<Grenade>();
    g.radius = kGrenadeRadius;
    g.explosionEffect = explosionEffectTemplate();
    g.explosionSounds = {engine::AudioClip{"ExplosionGranada1", 2.2f},
                         engine::AudioClip{"ExplosionGranada2", 2.4f}};
}

} // namespace

engine::ParticleSystem& addBurst(GameObject& o, const BurstDesign& d) {
    auto& fx = o.addComponent<engine::ParticleSystem>();
    fx.duration = d.seconds;
    fx.color = d.color;
    fx.coreSize = d.glowSize;
    fx.startSize = d.sparkSize;
    fx.maxParticles = d.sparks;
    // Slowing evenly to a stop, a spark covers half of what its starting speed would.
    fx.startSpeed = 2.f * d.reachMetres / d.seconds;
    fx.coneAngle = d.coneDegrees;
    fx.playOnAwake = d.playOnAwake;
    return fx;
}

const engine::Template& grenadeTemplate() {
    static const engine::Template t{"Granada", buildGrenade};
    return t;
}

const engine::Template& explosionEffectTemplate() {
    static const engine::Template t{"EfectoExplosion", buildExplosionEffect};
    return t;
}

const engine::Template& bulletImpactTemplate() {
    static const engine::Template t{"ImpactoBala", buildBulletImpact};
    return t;
}
