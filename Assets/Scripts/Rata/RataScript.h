#pragma once
// A rat. For now it only dies: any hit takes its tag off; running, the pay and the removal come
// with the rat's own work.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"

class RataScript : public engine::Behaviour {
public:
    // Any hit kills the rat: the amount is not used.
    void QuitaSalud(float SaludARestar);

    static void registerOperations(engine::Operations<RataScript>& ops);
};
