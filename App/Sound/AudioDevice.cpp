/*
 * Opens SDL's default output and connects it to the mixer: start() fetches a clip's samples from
 * the bank and hands them to the mixer, which SDL's audio thread drains through fill().
 */
#include "App/Sound/AudioDevice.h"

#include <string>

#include "Engine/Core/Log.h"

namespace app::sound {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::info(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::fill;
    want.userdata = this;
    // Allowing no changes makes SDL convert to the requested format itself, so fill() can count on
    // stereo floats. The device opens paused, and no sound is pulled until the bank exists.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        engine::Log::info(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    bank_ = std::make_unique<SoundBank>(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    // Closing comes before the members are destroyed, so no callback can reach a dead mixer_.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::fill(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // A stereo frame is 8 bytes, so 8192 bytes are 1024 frames.
    device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

engine::AudioOutput::Voice AudioDevice::start(const engine::AudioClip& clip, float volume, bool loop) {
    // The mixer's numbers start at 1, so passing this 0 to stop() or setVolume() matches no voice.
    if (!bank_) return 0;
    return mixer_.start(bank_->samples(clip), volume, loop);
}

void AudioDevice::stop(Voice voice) {
    mixer_.stop(voice);
}

void AudioDevice::setVolume(Voice voice, float volume) {
    mixer_.setVolume(voice, volume);
}

void AudioDevice::setPaused(bool paused) {
    mixer_.setPaused(paused);
}

} // namespace app::sound
