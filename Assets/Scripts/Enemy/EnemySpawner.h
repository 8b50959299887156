#pragma once
// The wave spawner of a scene (the menu's too). It turns the menu's difficulty number into a flag,
// picks the level's enemy kind, places the job's enemies into four reusable slots, counts the
// kills and pays the job when the last one is dead. The difficulty number, the kind rotation, the
// kill count and the record live for the whole run; the record is a copy of the game manager's
// saved one.
#include <map>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "RunStatics.h"

class EnemySpawner : public engine::Behaviour {
public:
    static inline engine::Ref<EnemySpawner> enemySpawner;
    // 1 normal, 2 hard, 3 very hard, 4 extreme, 5 endless; read by the next scene's spawner.
    static inline int NumeroDeDificultad = 0;
    // Kind of the next level start: 1 orcs, 2 police, 3 zombies.
    static inline int TipoDeEnemigo = 1;
    static inline int NumeroDeMuertes = 0;
    static inline int NumeroDeMuertesRecord = 0;
    static inline const RunStatics runStatics{enemySpawner, NumeroDeDificultad, TipoDeEnemigo,
                                              NumeroDeMuertes, NumeroDeMuertesRecord};

    // ---- set in the scene
    engine::Ref<engine::GameObject> Orco1, Orco2, Orco3, Orco4;
    engine::Ref<engine::GameObject> PoliHombre1, PoliMujer2, PoliHombre3, PoliMujer4;
    engine::Ref<engine::GameObject> Zombie1, Zombie2, Zombie3;

private:
    engine::Ref<engine::GameObject> Enemigo1, Enemigo2, Enemigo3, Enemigo4;

public:
    // Only ever set (at creation, from NumeroDeDificultad); a flag set in the scene stays set.
    bool DificultadNormal = false;
    bool DificultadDificil = false;
    bool DificultadMuyDificil = false;
    bool DificultadExtremo = false;
    bool DificultadInfinita = false;
    int DineroParaGanarPorCompletarTrabajo = 0;
    int EnemigosTotales = 0;   // still to be placed
    int EnemigosRestantes = 0; // still to be killed
    int Cantidad = 0;
    std::vector<engine::Ref<engine::Transform>> PuntoDeSpawn;

    void awake() override;
    void start() override;

    // The menu's choice; it takes effect at the next scene's spawner.
    void DefinidorDeDificultad(int NumeroRecibido);
    // Starts the next placement step, or ends the placement when nothing is left to place. Each
    // call with enemies left starts its own chain; a second job start places faster, not more.
    void SpawnEnemy();
    engine::Routine TiempoDeAparicion();
    // One kill, called once per death by the enemy that died.
    void ActualizarEnemigosEliminados();
    engine::Routine TiempoPantallaTrabajoCompletado();
    // The saved record, handed over by the game manager at every scene start.
    void CargarRecord(int RecordCargado);
    // Back in the menu the kill count starts again from one, not zero.
    void ResetHordasActuales();

    // The four slots as filled at start (tests and the scene check).
    engine::GameObject* slot(int i) const;

    static void registerOperations(engine::Operations<EnemySpawner>& ops);

private:
    // The placement steps under way, by the serial each step takes when it starts, so the chain
    // that ends the placement can stop the others and nothing else.
    std::map<int, engine::RoutineId> placementSteps_;
    int lastStep_ = 0;
    engine::LogOnce noSpawnPoints_;
};
