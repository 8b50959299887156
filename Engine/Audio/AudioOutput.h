#pragma once
// Where a world's sounds are heard. Headless worlds have none and stay silent; the window
// installs its mixer (AudioService::setOutput). Every call comes from the main loop.
#include <cstdint>

#include "Engine/Audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    using Voice = std::uint64_t; // 0 is no voice
    virtual ~AudioOutput() = default;

    // Starts `clip` from its beginning; a voice that is not looped ends by itself.
    virtual Voice start(const AudioClip& clip, float volume, bool loop) = 0;
    // Ending or changing a voice that has already ended does nothing.
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    // Holds every voice where it is, new ones too, until the pause ends.
    virtual void setPaused(bool paused) = 0;
};

} // namespace engine
