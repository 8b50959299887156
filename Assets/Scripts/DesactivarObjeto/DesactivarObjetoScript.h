#pragma once
// Removes its object `Tiempo` seconds of game time after its start (effects that go by
// themselves); the removal is fixed at start, so later changes of `Tiempo` do not move it.
#include "Engine/Core/Behaviour.h"

class DesactivarObjetoScript : public engine::Behaviour {
public:
    float Tiempo = 0;

    void start() override;
};
