/*
 * Keeps a list of playing voices that the control calls edit and mix() adds into the output, both
 * under one lock. The peak level is kept apart in an atomic, so reading it never waits for a mix.
 */
#include "App/Sound/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace app::sound {

namespace {
// Headroom, so a few loud voices together stay below full scale before the limiter.
constexpr float kMasterGain = 0.6f;
} // namespace

AudioMixer::Voice AudioMixer::start(std::shared_ptr<const Samples> clip, float volume, bool loop) {
    std::lock_guard lock(mutex_);
    const Voice id = next_++;
    // Null and empty clips use up a number but are never listed, so mix() can dereference every
    // clip.
    if (clip && !clip->empty()) playing_.push_back({id, std::move(clip), std::max(volume, 0.f), loop});
    return id;
}

void AudioMixer::stop(Voice voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(playing_, [voice](const Playing& p) { return p.id == voice; });
}

void AudioMixer::setVolume(Voice voice, float volume) {
    std::lock_guard lock(mutex_);
    for (Playing& p : playing_)
        if (p.id == voice) p.volume = std::max(volume, 0.f);
}

void AudioMixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

int AudioMixer::voices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(playing_.size());
}

void AudioMixer::mix(float* out, int frames) {
    const auto n = static_cast<std::size_t>(std::max(frames, 0));
    // Clearing comes before the pause check, so a paused mixer gives silence, not old data.
    std::fill(out, out + 2 * n, 0.f);
    {
        std::lock_guard lock(mutex_);
        if (paused_) return;
        for (Playing& p : playing_) {
            const Samples& s = *p.clip;
            for (std::size_t i = 0; i < n && p.at < s.size(); ++i) {
                const float v = s[p.at] * p.volume;
                out[2 * i] += v;
                out[2 * i + 1] += v;
                // A looping voice wraps at once and never reaches the erase below. With 3 samples
                // and 5 frames it plays 0,1,2,0,1 and resumes at 2; a one-shot stops after 2 and
                // is removed.
                if (++p.at == s.size() && p.loop) p.at = 0;
            }
        }
        std::erase_if(playing_, [](const Playing& p) { return p.at >= p.clip->size(); });
    }
    float peak = 0;
    for (std::size_t i = 0; i < 2 * n; ++i) {
        // A soft limit: quiet sounds pass unchanged, many loud ones together do not clip.
        out[i] = std::tanh(out[i] * kMasterGain);
        peak = std::max(peak, std::fabs(out[i]));
    }
    float seen = peak_.load();
    // A failed exchange reloads `seen`, so the stored peak is only ever raised here, even if
    // takePeak() resets it meanwhile.
    while (peak > seen && !peak_.compare_exchange_weak(seen, peak)) {
    }
}

float AudioMixer::takePeak() {
    return peak_.exchange(0.f);
}

} // namespace app::sound
