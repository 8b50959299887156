#pragma once
// The sound-effect service of a scene: the fourteen sound objects, set in the scene. Playing an
// effect means creating a copy of its object, which plays by itself; nobody tracks the copies but
// the donkey, which keeps its music to silence it later. The service registers itself at its
// start, not at creation, so no creation callback of a scene plays a sound.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"
#include "RunStatics.h"

class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> soundManager;
    static inline const RunStatics runStatics{soundManager};

    engine::Template SonidoKaching;
    engine::Template SonidoError;
    engine::Template SonidoBoton;
    engine::Template SonidoRecompensa;
    engine::Template SonidoCambiaArma;
    engine::Template SonidoDeathEnemy;
    engine::Template SonidoPuntos;
    engine::Template SonidoPuntos2;
    engine::Template SonidoExplosion;
    engine::Template PlayerDeath;
    engine::Template Punch;
    engine::Template Aplausos;
    engine::Template SonidoEquiparSkin;
    engine::Template MusicaElectroBurro;

    void start() override;

    void InstaciarSonidoBoton();
    void InstanciarSonidoArma();

    // Plays one of the effects of the scene's service, e.g. play(&SoundManager::SonidoError),
    // and returns the copy. Without a service in the scene it logs so and plays nothing.
    static engine::GameObject* play(engine::Template SoundManager::*sound);

    static void registerOperations(engine::Operations<SoundManager>& ops);
};
