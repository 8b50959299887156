#include "Enemy/EnemyControllerScript.h"

#include "Engine/Core/GameObject.h"

void EnemyControllerScript::awake() {}

void EnemyControllerScript::start() {}

void EnemyControllerScript::update() {}

void EnemyControllerScript::onTriggerStay(engine::Collider&) {}

void EnemyControllerScript::onTriggerExit(engine::Collider&) {}

void EnemyControllerScript::QuitaSalud(float SaludARestar) {
    Salud -= SaludARestar;
    if (Salud > 0) return;
    gameObject().setTag("Untagged");
}

engine::Routine EnemyControllerScript::VisualFeedback() {
    co_return;
}

engine::Routine EnemyControllerScript::TiempoMuerteReaparicion() {
    co_return;
}

void EnemyControllerScript::registerOperations(engine::Operations<EnemyControllerScript>& ops) {
    ops.add("QuitaSalud", &EnemyControllerScript::QuitaSalud);
    ops.add("VisualFeedback", &EnemyControllerScript::VisualFeedback);
    ops.add("TiempoMuerteReaparicion", &EnemyControllerScript::TiempoMuerteReaparicion);
}
