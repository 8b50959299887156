#include "Enemy/EnemyControllerScript.h"

#include "Engine/Core/GameObject.h"

void EnemyControllerScript::QuitaSalud(float SaludARestar) {
    Salud -= SaludARestar;
    if (Salud > 0) return;
    gameObject().setTag("Untagged");
}

void EnemyControllerScript::registerOperations(engine::Operations<EnemyControllerScript>& ops) {
    ops.add("QuitaSalud", &EnemyControllerScript::QuitaSalud);
}
