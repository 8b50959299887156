#pragma once
// On a sound object: removes the object once its clip has played. The clip's length is counted in
// real time whether or not the game is muted: the mute holds the audio clock, and copies made
// while muted (every button, every kill of a long endless run) would otherwise pile up and
// outlive their scene.
#include "Engine/Core/Behaviour.h"

class DisposableSound : public engine::Behaviour {
public:
    void start() override;
    void update() override;

private:
    float fin_ = 0; // real time at which the clip has played
};
