#include "Engine/Audio/AudioService.h"

#include "Engine/Core/World.h"

namespace engine {

namespace {
constexpr std::size_t kHistoryLimit = 4096;
}

double AudioService::audioTime() const {
    double now = paused_ ? pausedAt_ : world().clock().realTime;
    return now - pausedTotal_;
}

void AudioService::setPaused(bool paused) {
    if (paused == paused_) return;
    double now = world().clock().realTime;
    if (paused)
        pausedAt_ = now;
    else
        pausedTotal_ += now - pausedAt_;
    paused_ = paused;
}

void AudioService::record(const PlayRecord& play) {
    appendPlay(history_, play, kHistoryLimit);
}

} // namespace engine
