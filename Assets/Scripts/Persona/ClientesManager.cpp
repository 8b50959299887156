/*
 * Draws one client figure at start and keeps its index in NumeroCliente, which later calls turn
 * back into the figure through chosenFigure. Trigger callbacks show or hide the canvas's talk
 * control for the player, and the ducking calls set flags on the chosen figure's animator. With no
 * figure to act on, the ducking calls do nothing.
 */
#include "Persona/ClientesManager.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Requerido.h"

namespace {

constexpr int kFigureCount = 7;

// Runs on every trigger callback for the player, so a missing canvas or control is passed over
// without a message.
void showTalkControl(bool shown) {
    CanvasScript* canvas = CanvasScript::canvasScript.get();
    if (!canvas) return;
    if (engine::GameObject* control = canvas->BotonHablarCliente.get()) control->setActive(shown);
}

} // namespace

void ClientesManager::awake() {
    _boxCollider = gameObject().getComponent<engine::BoxCollider>();
    clientesManager = this;
}

void ClientesManager::start() {
    NumeroCliente = engine::Random::range(0, kFigureCount);
    // A scene with fewer figures than the draw allows still shows one of those it has.
    const int given = static_cast<int>(Persona.size());
    // With 5 figures and a draw of 6, the error is logged and a second draw picks from 0 to 4.
    // With no figures, NumeroCliente stays out of range and chosenFigure gives null.
    if (NumeroCliente >= given) {
        engine::Log::error("ClientesManager: the scene gives " + std::to_string(given) +
                           " client figures, figure " + std::to_string(NumeroCliente) + " was drawn");
        if (given == 0) return;
        NumeroCliente = engine::Random::range(0, given);
    }
    if (engine::GameObject* figure = chosenFigure())
        figure->setActive(true);
    else
        engine::Log::error("ClientesManager: client figure " + std::to_string(NumeroCliente) + " is missing");
}

engine::GameObject* ClientesManager::chosenFigure() const {
    if (NumeroCliente < 0 || NumeroCliente >= static_cast<int>(Persona.size())) return nullptr;
    return Persona[static_cast<std::size_t>(NumeroCliente)].get();
}

// Repeats while the player stays inside, so the control comes back if something else hid it.
void ClientesManager::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) showTalkControl(true);
}

void ClientesManager::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) showTalkControl(false);
}

namespace {
engine::Animator* animatorOf(engine::GameObject* figure) {
    return figure ? figure->getComponent<engine::Animator>() : nullptr;
}
} // namespace

void ClientesManager::SeAgacha() {
    // Each call writes both flags, so neither is left true beside its opposite.
    if (engine::Animator* a = animatorOf(chosenFigure())) {
        a->setBool("Agachado", true);
        a->setBool("Levantarse", false);
    }
}

void ClientesManager::SeLevanta() {
    if (engine::Animator* a = animatorOf(chosenFigure())) {
        a->setBool("Agachado", false);
        a->setBool("Levantarse", true);
    }
}

void ClientesManager::DesactivarCollider() {
    if (engine::BoxCollider* zone = Requerido(_boxCollider, "ClientesManager", "BoxCollider"))
        zone->setEnabled(false);
}

void ClientesManager::registerOperations(engine::Operations<ClientesManager>& ops) {
    ops.add("SeAgacha", &ClientesManager::SeAgacha);
    ops.add("SeLevanta", &ClientesManager::SeLevanta);
    ops.add("DesactivarCollider", &ClientesManager::DesactivarCollider);
}
