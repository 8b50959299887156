#include "Templates/WeaponEffects.h"

#include "DesactivarObjeto/DesactivarObjetoScript.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "FPS/Grenade.h"
#include "FPS/TimedObjectDestroyer.h"
#include "Scenes/GameLayers.h"
#include "Templates/Shapes.h"

namespace {

using engine::GameObject;

void buildBulletImpact(GameObject& root) {
    auto& fx = root.addComponent<engine::ParticleSystem>();
    fx.duration = 0.4f;
    fx.color = {1.f, 0.85f, 0.45f, 1.f};
    fx.startSize = 0.05f;
    fx.startSpeed = 4.f;
    addShape(root, engine::MeshShape::Sphere, {0.06f, 0.06f, 0.06f}, {0.9f, 0.8f, 0.5f});
    // The spark goes with its particles, before the shot's own removal of the copy.
    root.addComponent<DesactivarObjetoScript>().Tiempo = fx.duration;
}

void buildExplosionEffect(GameObject& root) {
    auto& fx = root.addComponent<engine::ParticleSystem>();
    fx.duration = 1.5f;
    fx.color = {1.f, 0.5f, 0.1f, 0.9f};
    fx.startSize = 0.35f;
    fx.startSpeed = 5.f;
    addShape(root, engine::MeshShape::Sphere, {2.f, 2.f, 2.f}, {1.f, 0.55f, 0.1f, 0.6f});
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
    g.explosionEffect = explosionEffectTemplate();
    g.explosionSounds = {engine::AudioClip{"ExplosionGranada1", 2.2f},
                         engine::AudioClip{"ExplosionGranada2", 2.4f}};
}

} // namespace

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
