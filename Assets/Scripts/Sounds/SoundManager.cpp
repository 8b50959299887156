/*
 * Creates sound copies in the world of the service's own object, either through the two registered
 * operations or through the static play, which needs start to have set the shared reference first.
 */
#include "Sounds/SoundManager.h"

#include "Engine/Core/World.h"
#include "Requerido.h"

void SoundManager::registerOperations(engine::Operations<SoundManager>& ops) {
    ops.add("InstaciarSonidoBoton", &SoundManager::InstaciarSonidoBoton);
    ops.add("InstanciarSonidoArma", &SoundManager::InstanciarSonidoArma);
}

void SoundManager::start() {
    soundManager = this;
}

void SoundManager::InstaciarSonidoBoton() {
    gameObject().world().instantiate(SonidoBoton);
}

void SoundManager::InstanciarSonidoArma() {
    gameObject().world().instantiate(SonidoCambiaArma);
}

engine::GameObject* SoundManager::play(engine::Template SoundManager::*sound) {
    SoundManager* service = Requerido(soundManager, "SoundManager", "SoundManager");
    if (!service) return nullptr;
    // The member pointer picks which of the service's templates is copied.
    return service->gameObject().world().instantiate(service->*sound);
}
