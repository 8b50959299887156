/*
 * Makes templates for objects that play one clip as soon as they are created, and fills a sound
 * service with them. setSoundTemplates walks a table that ties each of the service's fields to a
 * clip, and passes each row through soundObject.
 */
#include "Templates/Sounds.h"

#include <array>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Sounds/DisposableSound.h"
#include "Sounds/SoundManager.h"

namespace templates {

// The clip is captured by value, since the template runs its builder long after the referenced
// argument may be gone.
engine::Template soundObject(const engine::AudioClip& clip, bool loop) {
    return {clip.name, [clip, loop](engine::GameObject& root) {
                auto& source = root.addComponent<engine::AudioSource>();
                source.clip = clip;
                source.loop = loop;
                source.playOnAwake = true;
                // A looping clip has no end to be removed at, so its object must be stopped by
                // whoever created it.
                if (!loop) root.addComponent<DisposableSound>();
            }};
}

void setSoundTemplates(SoundManager& sounds) {
    // Each object and its clip are named after the service's field.
    struct Effect {
        // A pointer to member, so one constant table serves whichever SoundManager is passed in.
        engine::Template SoundManager::*field;
        const char* clip;
        float length;
        bool loop;
    };
    // Keep the array's size equal to the number of rows: a missing row would leave a null field
    // pointer, and the loop below would write through it.
    static constexpr std::array<Effect, 14> effects = {{
        {&SoundManager::SonidoKaching, "SonidoKaching", 1.2f, false},
        {&SoundManager::SonidoError, "SonidoError", 0.5f, false},
        {&SoundManager::SonidoBoton, "SonidoBoton", 0.2f, false},
        {&SoundManager::SonidoRecompensa, "SonidoRecompensa", 1.5f, false},
        {&SoundManager::SonidoCambiaArma, "SonidoCambiaArma", 0.4f, false},
        {&SoundManager::SonidoDeathEnemy, "SonidoDeathEnemy", 1.0f, false},
        {&SoundManager::SonidoPuntos, "SonidoPuntos", 0.6f, false},
        {&SoundManager::SonidoPuntos2, "SonidoPuntos2", 0.6f, false},
        {&SoundManager::SonidoExplosion, "SonidoExplosion", 2.0f, false},
        {&SoundManager::PlayerDeath, "PlayerDeath", 1.8f, false},
        {&SoundManager::Punch, "Punch", 0.3f, false},
        {&SoundManager::Aplausos, "Aplausos", 3.0f, false},
        {&SoundManager::SonidoEquiparSkin, "SonidoEquiparSkin", 0.5f, false},
        {&SoundManager::MusicaElectroBurro, "MusicaElectroBurro", 10.5f, true},
    }};
    for (const Effect& e : effects)
        sounds.*(e.field) = soundObject({e.clip, e.length}, e.loop);
}

} // namespace templates
