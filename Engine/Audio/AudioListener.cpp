/*
 * Passes the pause to the current world's AudioService; a world where findService finds none reads
 * as not paused.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioService.h"
#include "Engine/Core/World.h"

namespace engine {

void AudioListener::setPause(bool paused) {
    World::current().service<AudioService>().setPaused(paused);
}

bool AudioListener::paused() {
    const AudioService* audio = World::current().findService<AudioService>();
    return audio && audio->paused();
}

} // namespace engine
