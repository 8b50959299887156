#pragma once
// An enemy body. For now it only takes damage; walking, attacking, death and reuse come with the
// enemy's own work.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"

class EnemyControllerScript : public engine::Behaviour {
public:
    float Salud = 0;

    // The weapons call it only while the body is tagged "Enemy"; the fatal hit takes the tag off,
    // which is what keeps a dying body from being hit and paid again.
    void QuitaSalud(float SaludARestar);

    static void registerOperations(engine::Operations<EnemyControllerScript>& ops);
};
