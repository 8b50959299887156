#pragma once
// A particle effect. Headless it only keeps its state: play() starts it (again, from the start
// of its duration, if it already plays), stop() ends it, and a non-looping effect ends by itself
// `duration` seconds of game time after its last play (so a pause holds it). An effect with
// playOnAwake plays whenever its object is activated; deactivating the object stops it. Playing
// an effect whose object is not active does nothing, with a log line.
//
// The window draws a playing effect as a burst from its object's position: a glow at the
// position and `maxParticles` small camera-facing quads of `color` that fly out at `startSpeed`,
// slowing to a stop at the end of the duration (so they reach startSpeed * duration / 2), within
// `coneAngle` of the object's up axis, all fading over the duration (a looping effect bursts
// again every duration). The quality level's effect density thins the sparks, never the glow.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class ParticleSystem : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    Color color = Color::white();
    float startSize = 0.1f; // half the side of a spark's quad, in scene units
    float startSpeed = 1.f; // scene units a second, at the start
    int maxParticles = 14;  // sparks of one burst
    float coreSize = -1;    // half the side of the glow, scene units; below 0, 1.6 times startSize
    float coneAngle = 180;  // degrees from the up axis the sparks fly within; 180 is every way

    void play();
    void stop();
    bool isPlaying() const;
    // Game seconds since the last play.
    float elapsed() const;
    // How many times it has been started, for tests.
    int playCount() const { return playCount_; }

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

} // namespace engine
