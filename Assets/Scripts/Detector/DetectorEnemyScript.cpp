/*
 * Turns the tags of objects staying in the trigger into duck and stand-up calls on
 * ClientesManager, with the stand-up delayed by a routine that a later contact can cancel.
 */
#include "Detector/DetectorEnemyScript.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Persona/ClientesManager.h"
#include "Requerido.h"

namespace {
ClientesManager* manager(engine::LogOnce& once) {
    return Requerido(ClientesManager::clientesManager, "DetectorEnemyScript", "ClientesManager", &once);
}
} // namespace

void DetectorEnemyScript::onTriggerStay(engine::Collider& other) {
    const engine::GameObject& o = other.gameObject();
    if (o.compareTag("Enemy")) {
        if (ClientesManager* m = manager(noManager_)) m->SeAgacha();
        stopAllRoutines(); // a living enemy cancels every pending stand-up
    }
    // Runs on each step of such a contact, so several stand-ups can be pending at once.
    if (o.compareTag("Untagged")) startRoutine(TiempoLevantarse());
}

engine::Routine DetectorEnemyScript::TiempoLevantarse() {
    co_await engine::WaitSeconds{0.5};
    if (ClientesManager* m = manager(noManager_)) m->SeLevanta();
}

void DetectorEnemyScript::registerOperations(engine::Operations<DetectorEnemyScript>& ops) {
    ops.add("TiempoLevantarse", &DetectorEnemyScript::TiempoLevantarse);
}
