#pragma once
// Drives a scene's fade overlay through its animation state machine: "FadeSale" at every start of
// the scene, "FadeEntra" when a control or an animation event asks. What the overlay shows for
// each is the state machine's own data.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"

class FadeScript : public engine::Behaviour {
public:
    void awake() override;
    void start() override;
    void Desaparece();
    static void registerOperations(engine::Operations<FadeScript>& ops);

private:
    engine::Ref<engine::Animator> _animator;
};
