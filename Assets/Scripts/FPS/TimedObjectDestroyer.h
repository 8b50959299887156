#pragma once
// Removes its object `lifeTime` seconds of game time after its start (effects, debris).
#include "Engine/Core/Behaviour.h"

class TimedObjectDestroyer : public engine::Behaviour {
public:
    float lifeTime = 10;

    void start() override;
};
