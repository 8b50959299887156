#pragma once
// A small software mixer: voices of mono clips, each with its volume, added into an interleaved
// stereo float buffer. The main loop starts, stops and changes voices; the audio device's thread
// calls mix(). One lock guards the voices; it is held only while a buffer is mixed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace app::sound {

using Samples = std::vector<float>; // mono, at the mixer's rate

class AudioMixer {
public:
    using Voice = std::uint64_t;

    // The voice's number, never 0. An empty clip gives a voice that ends at once.
    Voice start(std::shared_ptr<const Samples> clip, float volume, bool loop);
    void stop(Voice voice);
    void setVolume(Voice voice, float volume);
    // While paused the output is silence and every voice stays where it is.
    void setPaused(bool paused);
    // How many voices still sound.
    int voices() const;

    // Fills `frames` stereo frames (2 * frames floats), replacing what was there.
    void mix(float* out, int frames);
    // The loudest sample mixed since the last call, 0 for silence (for tests and checks).
    float takePeak();

private:
    struct Playing {
        Voice id;
        std::shared_ptr<const Samples> clip;
        float volume;
        bool loop;
        std::size_t at = 0;
    };
    mutable std::mutex mutex_;
    std::vector<Playing> playing_;
    Voice next_ = 1;
    bool paused_ = false;
    std::atomic<float> peak_{0};
};

} // namespace app::sound
