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

bool AudioSource::start(const AudioClip& c, bool oneShot, bool looping) {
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
    if (!start(clip, false, loop)) return;
    mainPlaying_ = true;
    mainLoop_ = loop;
    mainEnd_ = audioNow() + clip.length;
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
    if (!start(oneShot, true, false)) return;
    double now = audioNow();
    std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
    oneShotEnds_.push_back(now + oneShot.length);
}

void AudioSource::stop() {
    mainPlaying_ = false;
    oneShotEnds_.clear();
}

bool AudioSource::isPlaying() const {
    double now = audioNow();
    if (mainPlaying_ && (mainLoop_ || now < mainEnd_)) return true;
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return now < end; });
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace engine
