#pragma once
// The window's sound: SDL's audio device fed by the mixer, playing the sound bank's clips. It is
// the world's audio output while it is open; without a device the game runs silent and says so
// once in the log.
#include <SDL2/SDL.h>

#include <memory>

#include "App/Sound/AudioMixer.h"
#include "App/Sound/SoundBank.h"
#include "Engine/Audio/AudioOutput.h"

namespace app::sound {

class AudioDevice : public engine::AudioOutput {
public:
    // Opens the default device (SDL's audio subsystem is started and ended here).
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    AudioMixer& mixer() { return mixer_; }

    Voice start(const engine::AudioClip& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPaused(bool paused) override;

private:
    static void fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_;
    std::unique_ptr<SoundBank> bank_;
};

} // namespace app::sound
