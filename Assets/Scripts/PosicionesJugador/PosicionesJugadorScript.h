#pragma once
// Puts the player at this level's start pose at start.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

class PosicionesJugadorScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Jugador;
    std::vector<engine::Vec3> posiciones;
    std::vector<engine::Vec3> rotaciones; // Euler angles, degrees
    int indiceSeleccionado = 0;

    void start() override;
};
