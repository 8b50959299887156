/*
 * Counts a fuse down in game time and sets off the blast when it runs out. The blast starts the
 * shake and sound, breaks what is near before pushing it, then hides the mesh and schedules the
 * object's removal.
 */
#include "FPS/Grenade.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "FPS/CameraShake.h"
#include "FPS/ExplosionPasses.h"
#include "FPS/FpsHelpers.h"

void Grenade::start() {
    audioSource_ = gameObject().getComponent<engine::AudioSource>();
    grenadeMesh = gameObject().getComponent<engine::MeshRenderer>();
    countdown = delay;
}

void Grenade::update() {
    countdown -= engine::Time::deltaTime();
    // Update keeps running during the 2.5 s before removal with the countdown below zero, so the
    // flag is what prevents a second blast.
    if (countdown <= 0 && !hasExploded) {
        Explode();
        hasExploded = true;
    }
}

void Grenade::Explode() {
    if (CameraShake* shake = CameraShake::ofMainCamera())
        startRoutine(shake->Shake(cameraShakeDuration, cameraShakeMagnitude));
    fps::playOnce(audioSource_.get(), GetRandomClip(explosionSounds));

    const engine::Vec3 centre = transform().position();
    // Pointing the effect's forward axis straight up.
    if (explosionEffect) engine::instantiate(explosionEffect, centre, engine::Quat::euler(-90, 0, 0));
    fps::fracturePass(centre, radius);
    fps::pushPass(centre, radius, [this] { return force; });

    // The spent grenade stays, unseen, until its sound has played out.
    if (engine::MeshRenderer* mesh = grenadeMesh.get()) mesh->setEnabled(false);
    destroy(gameObject(), 2.5f);
}

engine::AudioClip Grenade::GetRandomClip(const std::vector<engine::AudioClip>& clips) const {
    return fps::randomClip(clips);
}
