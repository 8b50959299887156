#pragma once
// A breakable cookie. For now it only breaks: any hit takes its tag off; the pay, the effect and
// the removal come with the cookie's own work.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"

class ObjetoRompibleScript : public engine::Behaviour {
public:
    // Any hit breaks the cookie: the amount is not used.
    void QuitaSalud(float SaludARestar);

    static void registerOperations(engine::Operations<ObjetoRompibleScript>& ops);
};
