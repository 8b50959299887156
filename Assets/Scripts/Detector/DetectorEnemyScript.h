#pragma once
// The ducking zone around the client: the figure ducks while a living enemy is inside, and
// stands up half a second after the last step in which a dying (untagged) one was there, unless
// a living one comes back. An enemy that walks out alive leaves the figure ducked.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Routine.h"

class DetectorEnemyScript : public engine::Behaviour {
public:
    void onTriggerStay(engine::Collider& other) override;

    engine::Routine TiempoLevantarse();

    static void registerOperations(engine::Operations<DetectorEnemyScript>& ops);

private:
    engine::LogOnce noManager_; // contacts come every step: say it once
};
