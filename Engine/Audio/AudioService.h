#pragma once
// The world's audio state: the audio clock (real time, held while the listener's pause is on)
// and the history of every play of the world in order, also of sources already removed (sound
// objects often are), for tests and the harness.
#include <vector>

#include "Engine/Audio/PlayRecord.h"
#include "Engine/Core/Service.h"

namespace engine {

class AudioService : public Service {
public:
    using Service::Service;

    // Seconds of sounding time since the world began.
    double audioTime() const;
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    void record(const PlayRecord& play);
    // The most recent plays of the world, oldest first.
    const std::vector<PlayRecord>& history() const { return history_; }

private:
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
    std::vector<PlayRecord> history_;
};

} // namespace engine
