#pragma once
// A sound emitter on an object. It keeps what it played and when (history()), and works out from
// the clips' lengths whether it is still playing. Where the world has an audio output (the
// window's mixer) every play is heard through it, and a change of `volume` reaches what already
// sounds by the end of the frame; headless it makes no sound.
//
// Sounds run on the audio clock: real time, standing still while the listener's global pause is
// on (AudioListener::setPause). So game-time pauses do not hold sounds, the mute does.
//
// - play(): starts `clip` from its beginning (cutting a previous play() short), looping if `loop`.
// - playOneShot(c): plays `c` once over whatever the source already plays; nothing is cut short.
// - stop(): ends everything the source plays, one-shots included.
// - When enabled (its object activated) with `playOnAwake` and a clip: play(). When disabled
//   (deactivated, destroyed): stop().
// A source that is not active and enabled plays nothing and says so in the log; an empty clip
// is an error line.
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/PlayRecord.h"
#include "Engine/Core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1;

    void play();
    void playOneShot(const AudioClip& oneShot);
    void stop();
    // Whether the clip of play(), or any one-shot, still sounds.
    bool isPlaying() const;

    // Every play of this source, oldest first (the most recent plays only, on a long run).
    const std::vector<PlayRecord>& history() const { return history_; }

    void onEnable() override;
    void onDisable() override;

    // Passes a changed volume on to the output; false once nothing of this source sounds.
    bool passVolumeOn();

private:
    struct OneShot {
        double end; // audio time at which it ends
        AudioOutput::Voice voice;
    };
    AudioOutput* output() const;
    AudioOutput::Voice voiceFor(const AudioClip& c, bool looping);

    bool startPlaying(const AudioClip& c, bool oneShot, bool looping);
    double audioNow() const;

    bool mainPlaying_ = false;
    bool mainLoop_ = false;
    double mainEnd_ = 0; // audio time at which a non-looping play() ends
    AudioOutput::Voice mainVoice_ = 0;
    std::vector<OneShot> oneShots_;
    float heardVolume_ = 1; // the volume the output last had from this source
    std::vector<PlayRecord> history_;
};

} // namespace engine
