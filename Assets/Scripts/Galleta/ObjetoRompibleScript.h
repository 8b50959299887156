#pragma once
// A breakable cookie. Any hit breaks it: it pays, is no longer drawn, and is switched off 2.5 s
// later for the rest of the scene.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Rendering/Renderer.h"

class ObjetoRompibleScript : public engine::Behaviour {
private:
    engine::Ref<engine::Renderer> _meshRenderer;
    // A cookie pays once, also when two hits land in one physics step, before its tag is read again.
    bool broken_ = false;

public:
    engine::Ref<engine::GameObject> EfectoParticulasPrefab; // set in the template; inactive

    void awake() override;

    // Any hit breaks the cookie: the amount is not used.
    void QuitaSalud(float SaludARestar);
    engine::Routine TiempoMuerteReaparicion();

    static void registerOperations(engine::Operations<ObjetoRompibleScript>& ops);
};
