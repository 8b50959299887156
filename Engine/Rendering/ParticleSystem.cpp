/*
 * Keeps only a flag and a start time on the game clock and works out the rest when asked. playing_
 * therefore stays true after a one-shot effect runs out, and isPlaying() is what tells whether it
 * still runs.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

void ParticleSystem::play() {
    if (!gameObject().activeInHierarchy()) {
        Log::info("particle effect on " + gameObject().name() + " is not active; play ignored");
        return;
    }
    playing_ = true;
    startedAt_ = gameObject().world().clock().gameTime;
    ++playCount_;
}

void ParticleSystem::stop() {
    playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    // Started at 10 with duration 1, it plays at 10.9 and has ended at 11.
    return gameObject().world().clock().gameTime - startedAt_ < duration;
}

float ParticleSystem::elapsed() const {
    return static_cast<float>(gameObject().world().clock().gameTime - startedAt_);
}

void ParticleSystem::onActivated() {
    if (playOnAwake) play();
}

void ParticleSystem::onDeactivated() {
    stop();
}

} // namespace engine
