/*
 * Turns the start of the scene and the Desaparece operation into triggers on the animator of its
 * own object.
 */
#include "Canvas/FadeScript.h"

#include "Engine/Core/GameObject.h"
#include "Requerido.h"

void FadeScript::registerOperations(engine::Operations<FadeScript>& ops) {
    ops.add("Desaparece", &FadeScript::Desaparece);
}

void FadeScript::awake() {
    // Fetched here because start() already needs it to set the first trigger.
    _animator = gameObject().getComponent<engine::Animator>();
}

void FadeScript::start() {
    if (engine::Animator* a = Requerido(_animator, "FadeScript", "Animator")) a->setTrigger("FadeSale");
}

void FadeScript::Desaparece() {
    if (engine::Animator* a = Requerido(_animator, "FadeScript", "Animator")) a->setTrigger("FadeEntra");
}
