/*
 * Runs the blast once, at start: effect and sound, a push on the object's own pieces, then for a
 * barrel the camera shake and the two passes over its surroundings. The sound source is fetched
 * first because the blast plays through it.
 */
#include "FPS/Explosion.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "FPS/CameraShake.h"
#include "FPS/ExplosionPasses.h"
#include "FPS/FpsHelpers.h"

void Explosion::start() {
    audioSource_ = gameObject().getComponent<engine::AudioSource>();
    Explode();
}

void Explosion::Explode() {
    if (engine::ParticleSystem* effect = explosion.get()) effect->play();
    fps::playOnce(audioSource_.get(), GetRandomClip(explosionSounds));

    const engine::Vec3 centre = transform().position();
    auto randomForce = [this] { return engine::Random::range(minForce, maxForce); };
    // Direct children only; a piece without a rigid body is skipped, and each body draws its own
    // force.
    for (engine::GameObject* piece : gameObject().children())
        if (auto* body = piece->getComponent<engine::Rigidbody>())
            body->addExplosionForce(randomForce(), centre, radius, 0.f, engine::ForceMode::Force);

    if (objectType == objType::barrel) {
        if (CameraShake* shake = CameraShake::ofMainCamera())
            startRoutine(shake->Shake(cameraShakeDuration, cameraShakeMagnitude));
        // Breaking comes before pushing, because the push looks for bodies again after the intact
        // objects were swapped.
        fps::fracturePass(centre, radius);
        fps::pushPass(centre, radius, randomForce);
    }

    if (destroyAfterTime) destroy(gameObject(), timeToDestroy);
}

engine::AudioClip Explosion::GetRandomClip(const std::vector<engine::AudioClip>& clips) const {
    return fps::randomClip(clips);
}
