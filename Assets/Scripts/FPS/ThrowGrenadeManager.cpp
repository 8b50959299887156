/*
 * Plays the pin and throw sounds and launches a new grenade from the spawn point. The three
 * operations are independent calls that check no order among themselves; their timing lies with
 * whoever calls them.
 */
#include "FPS/ThrowGrenadeManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"
#include "FPS/FpsHelpers.h"

void ThrowGrenadeManager::start() {
    // The source may sit on this object or on one above it.
    audioSource_ = gameObject().getComponentInParent<engine::AudioSource>();
}

void ThrowGrenadeManager::PullPin() {
    fps::playOnce(audioSource_.get(), grenadePullPin);
}

void ThrowGrenadeManager::Throw() {
    fps::playOnce(audioSource_.get(), throwGrenade);
}

void ThrowGrenadeManager::ThrowGrenade() {
    engine::GameObject* point = grenadeSpawnPoint.get();
    if (!point) {
        engine::Log::error("ThrowGrenadeManager on " + gameObject().name() +
                           ": no grenade spawn point; nothing thrown");
        return;
    }
    engine::Transform& at = point->transform();
    engine::GameObject* copy = engine::instantiate(grenadePrefab, at.position(), at.rotation());
    if (!copy) return;
    // An impulse changes velocity at once by force over mass: 11 on a body of mass 1 adds a speed
    // of 11.
    if (auto* body = copy->getComponent<engine::Rigidbody>())
        body->addForce(at.forward() * throwGrenadeForce, engine::ForceMode::Impulse);
    else
        engine::Log::error("ThrowGrenadeManager: the grenade has no rigid body; it drops where it is");
}

void ThrowGrenadeManager::registerOperations(engine::Operations<ThrowGrenadeManager>& ops) {
    // Callers reach the methods by these strings, so renaming one here breaks its callers.
    ops.add("PullPin", &ThrowGrenadeManager::PullPin);
    ops.add("Throw", &ThrowGrenadeManager::Throw);
    ops.add("ThrowGrenade", &ThrowGrenadeManager::ThrowGrenade);
}
