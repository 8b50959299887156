/*
 * Derives the audio clock from real time minus the time spent paused, and keeps the play history
 * and the sources whose volume is passed on at frame end.
 */
#include "Engine/Audio/AudioService.h"

#include <algorithm>

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {
constexpr std::size_t kHistoryLimit = 4096;
}

double AudioService::audioTime() const {
    // Paused at real time 10 and resumed at 14, the clock holds at 10 and then reads 11 at 15.
    double now = paused_ ? pausedAt_ : world().clock().realTime;
    return now - pausedTotal_;
}

void AudioService::setPaused(bool paused) {
    // A repeated pause must not move pausedAt_, or the held clock would jump.
    if (paused == paused_) return;
    double now = world().clock().realTime;
    if (paused)
        pausedAt_ = now;
    else
        pausedTotal_ += now - pausedAt_;
    paused_ = paused;
    if (output_) output_->setPaused(paused);
}

void AudioService::setOutput(AudioOutput* output) {
    output_ = output;
    if (output_) output_->setPaused(paused_);
}

void AudioService::sounding(AudioSource& source) {
    if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end())
        sounding_.emplace_back(&source);
}

void AudioService::endFrame() {
    std::erase_if(sounding_, [](const Ref<AudioSource>& s) { return !s || !s->passVolumeOn(); });
}

void AudioService::record(const PlayRecord& play) {
    appendPlay(history_, play, kHistoryLimit);
}

} // namespace engine
