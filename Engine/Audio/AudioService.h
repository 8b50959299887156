#pragma once
// The world's audio state: the audio clock (real time, held while the listener's pause is on),
// the history of every play of the world in order, also of sources already removed (sound
// objects often are), for tests and the harness, and the output the sounds are heard through,
// if any.
#include <vector>

#include "Engine/Audio/PlayRecord.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"

namespace engine {

class AudioOutput;
class AudioSource;

class AudioService : public Service {
public:
    using Service::Service;

    // Seconds of sounding time since the world began.
    double audioTime() const;
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // The output must outlive the world, or be taken away (null) before it goes.
    void setOutput(AudioOutput* output);
    AudioOutput* output() const { return output_; }
    // A source whose sounds are heard; once a frame it passes on changes of its volume.
    void sounding(AudioSource& source);
    void endFrame() override;

    void record(const PlayRecord& play);
    // The most recent plays of the world, oldest first.
    const std::vector<PlayRecord>& history() const { return history_; }

private:
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
    std::vector<PlayRecord> history_;
    AudioOutput* output_ = nullptr;
    std::vector<Ref<AudioSource>> sounding_;
};

} // namespace engine
