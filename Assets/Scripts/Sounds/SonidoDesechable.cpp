#include "Sounds/SonidoDesechable.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"

void SonidoDesechable::update() {
    engine::AudioSource* fuente = gameObject().getComponent<engine::AudioSource>();
    if (!fuente || !fuente->isPlaying()) destroy(gameObject());
}
