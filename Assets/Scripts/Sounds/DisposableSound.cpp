/*
 * Start sets a real-time deadline, and update removes the object when the source is missing, has
 * stopped or the deadline is reached.
 */
#include "Sounds/DisposableSound.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

void DisposableSound::start() {
    const engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    // Without a source the length counts as 0.
    fin_ = engine::Time::realtimeSinceStartup() + (source ? source->clip.length : 0.f);
}

void DisposableSound::update() {
    const engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    if (!source || !source->isPlaying() || engine::Time::realtimeSinceStartup() >= fin_)
        destroy(gameObject());
}
