#pragma once
// The client of a level: picks which of the seven figures stands there, shows the canvas's talk
// control while the player is in the talk zone (the box trigger on this object), and makes the
// chosen figure duck and stand up. The job start switches the talk zone off for good.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "RunStatics.h"

class ClientesManager : public engine::Behaviour {
public:
    static inline engine::Ref<ClientesManager> clientesManager;
    static inline const RunStatics runStatics{clientesManager};

private:
    // ---- set in the scene: the figures, all inactive at scene start
    std::vector<engine::Ref<engine::GameObject>> Persona;

public:
    int NumeroCliente = 0;

private:
    engine::Ref<engine::BoxCollider> _boxCollider;

public:
    // The scene builder hands over the figures.
    void setFigures(std::vector<engine::Ref<engine::GameObject>> figures) { Persona = std::move(figures); }
    // The chosen figure, or null when the scene gave none for the draw.
    engine::GameObject* chosenFigure() const;

    void awake() override;
    void start() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void SeAgacha();
    void SeLevanta();
    // Free for a binding in the scene; no code calls it.
    void DesactivarCollider();

    static void registerOperations(engine::Operations<ClientesManager>& ops);
};
