#pragma once
// The wave spawner of a scene (the menu's too). The kill count and the record live for the
// whole run; the record is a copy of the game manager's saved one.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "RunStatics.h"

class EnemySpawner : public engine::Behaviour {
public:
    static inline engine::Ref<EnemySpawner> enemySpawner;
    static inline int NumeroDeMuertes = 0;
    static inline int NumeroDeMuertesRecord = 0;
    static inline const RunStatics runStatics{enemySpawner, NumeroDeMuertes, NumeroDeMuertesRecord};

    void awake() override;

    // The saved record, handed over by the game manager at every scene start.
    void CargarRecord(int RecordCargado);
    // Back in the menu the kill count starts again from one, not zero.
    void ResetHordasActuales();
};
