/*
 * Plays clips through the world's AudioService and judges by the audio clock, not by the output,
 * whether they still sound, so this works with no output too. Both play() and playOneShot() go
 * through startPlaying, which refuses or records the play, and then voiceFor, which starts a voice
 * and signs the source up for the service's frame-end volume pass.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {
constexpr std::size_t kHistoryLimit = 1024;
}

double AudioSource::audioNow() const {
    return gameObject().world().service<AudioService>().audioTime();
}

AudioOutput* AudioSource::output() const {
    return gameObject().world().service<AudioService>().output();
}

AudioOutput::Voice AudioSource::voiceFor(const AudioClip& c, bool looping) {
    AudioOutput* out = output();
    if (!out) return 0;
    // The service drops a source once passVolumeOn returns false, so each new voice signs it up
    // again; a source already listed is not added twice.
    gameObject().world().service<AudioService>().sounding(*this);
    heardVolume_ = volume;
    return out->start(c, volume, looping);
}

bool AudioSource::startPlaying(const AudioClip& c, bool oneShot, bool looping) {
    GameObject& o = gameObject();
    if (!c) {
        Log::error("audio source on " + o.name() + " was asked to play no clip");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::info("audio source on " + o.name() + " is not active; " + c.name + " not played");
        return false;
    }
    AudioService& audio = o.world().service<AudioService>();
    const Clock& clock = o.world().clock();
    PlayRecord r{c.name,         c.length,       oneShot,        looping, volume,
                 clock.gameTime, clock.realTime, audio.paused(), o.name()};
    audio.record(r);
    appendPlay(history_, std::move(r), kHistoryLimit);
    return true;
}

void AudioSource::play() {
    // A refused play returns before anything is stopped, so the previous sound goes on.
    if (!startPlaying(clip, false, loop)) return;
    if (AudioOutput* out = output(); out && mainVoice_) out->stop(mainVoice_);
    mainPlaying_ = true;
    mainLoop_ = loop;
    // A 2 s clip started at audio time 5 ends at 7; for a loop, isPlaying ignores this value.
    mainEnd_ = audioNow() + clip.length;
    mainVoice_ = voiceFor(clip, loop);
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
    if (!startPlaying(oneShot, true, false)) return;
    double now = audioNow();
    // Finished one-shots are dropped here, so the list does not grow with every play.
    std::erase_if(oneShots_, [now](const OneShot& s) { return s.end <= now; });
    oneShots_.push_back({now + oneShot.length, voiceFor(oneShot, false)});
}

void AudioSource::stop() {
    if (AudioOutput* out = output()) {
        if (mainVoice_) out->stop(mainVoice_);
        for (const OneShot& s : oneShots_)
            if (s.voice) out->stop(s.voice);
    }
    // Cleared with or without an output, since isPlaying relies on this state and not on voices.
    mainPlaying_ = false;
    mainVoice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    double now = audioNow();
    if (mainPlaying_ && (mainLoop_ || now < mainEnd_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const OneShot& s) { return now < s.end; });
}

bool AudioSource::passVolumeOn() {
    if (!isPlaying()) return false;
    AudioOutput* out = output();
    if (!out) return false;
    if (volume != heardVolume_) {
        heardVolume_ = volume;
        if (mainPlaying_ && mainVoice_) out->setVolume(mainVoice_, volume);
        for (const OneShot& s : oneShots_)
            if (s.voice) out->setVolume(s.voice, volume);
    }
    return true;
}

void AudioSource::onEnable() {
    // Checking the clip here spares a source without one the error line of startPlaying.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace engine
