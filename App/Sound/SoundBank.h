#pragma once
// The game's sounds, made from short recipes rather than shipped as files: each clip name picks
// a recipe (noise bursts for shots and explosions, clicks for the magazine and the empty
// trigger, tones for coins and purchases, a looping tune for the donkey), rendered at the clip's
// own length the first time it is asked for and kept. A name without a recipe gets a soft click,
// with one log line.
#include <map>
#include <memory>
#include <string>

#include "App/Sound/AudioMixer.h"
#include "Engine/Audio/AudioClip.h"

namespace app::sound {

class SoundBank {
public:
    explicit SoundBank(int sampleRate) : rate_(sampleRate) {}
    std::shared_ptr<const Samples> samples(const engine::AudioClip& clip);
    // Whether `name` has a recipe of its own.
    static bool hasRecipe(const std::string& name);

private:
    int rate_;
    std::map<std::pair<std::string, float>, std::shared_ptr<const Samples>> made_;
};

} // namespace app::sound
