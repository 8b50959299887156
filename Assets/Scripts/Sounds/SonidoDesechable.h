#pragma once
// On a sound object: removes the object once its audio source has played to the end. The sound
// runs on the audio clock, so a copy made while the game is muted waits for the mute to end.
#include "Engine/Core/Behaviour.h"

class SonidoDesechable : public engine::Behaviour {
public:
    void update() override;
};
