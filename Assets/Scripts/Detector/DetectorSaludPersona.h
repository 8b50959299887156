#pragma once
// The client's hit box. Every touching enemy sends "QuitaSalud" on every physics step; the gate
// lets one through and stays closed until the client's script opens it again, so the client takes
// at most one hit per 1.2 s however many enemies touch it.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"

class DetectorSaludPersona : public engine::Behaviour {
public:
    // Closed while a hit is pending or cooling down, and for good at the client's death.
    bool SufriendoDano = false;

    // Passes the hit up to the client's script ("TiempoQuitaSalud") when the gate is open.
    void QuitaSalud();

    static void registerOperations(engine::Operations<DetectorSaludPersona>& ops);
};
