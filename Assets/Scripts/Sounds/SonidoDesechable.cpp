/*
 * Each update looks the audio source up again and destroys the object once the source is gone, has
 * stopped playing or the time limit in fin_ is reached.
 */
#include "Sounds/SonidoDesechable.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

void SonidoDesechable::start() {
    const engine::AudioSource* fuente = gameObject().getComponent<engine::AudioSource>();
    fin_ = engine::Time::realtimeSinceStartup() + (fuente ? fuente->clip.length : 0.f);
}

void SonidoDesechable::update() {
    const engine::AudioSource* fuente = gameObject().getComponent<engine::AudioSource>();
    if (!fuente || !fuente->isPlaying() || engine::Time::realtimeSinceStartup() >= fin_)
        destroy(gameObject());
}
