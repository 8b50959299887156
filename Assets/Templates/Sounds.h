#pragma once
// The sound objects of the game: a small object whose audio source plays its clip at creation.
// Every effect removes itself once its clip has played; the donkey's music loops until the
// donkey deactivates it.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Template.h"

class SoundManager;

namespace templates {

engine::Template soundObject(const engine::AudioClip& clip, bool loop = false);

// Sets the fourteen sound objects of a scene's sound service.
void setSoundTemplates(SoundManager& sounds);

} // namespace templates
