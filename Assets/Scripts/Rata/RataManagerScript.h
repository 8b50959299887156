#pragma once
// The rats of a level: at start a piece of cheese at one of the scene's cheese points, then a rat
// at 10, 30 and 50 s of game time, each from one of four fixed corners. The third dead rat takes
// the cheese away.
#include <array>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "RunStatics.h"

class RataManagerScript : public engine::Behaviour {
public:
    static inline engine::Ref<RataManagerScript> rataManagerScript;
    static inline const RunStatics runStatics{rataManagerScript};

    // ---- set in the scene
    engine::Template RataPrefab;
    engine::Template QuesoPrefab;

private:
    engine::Ref<engine::GameObject> Queso;

public:
    std::vector<engine::Ref<engine::Transform>> QuesoSpawnPoints; // only their positions count
    int RatasDestruidas = 0;

private:
    // The same corners in every level; only x and z are used.
    const std::array<engine::Vec3, 4> posicionesSpawn{
        {{10.71f, 0, -7.29f}, {10.71f, 0, 6.25f}, {-1.41f, 0, 6.25f}, {-1.41f, 0, -7.29f}}};

public:
    void awake() override;
    void start() override;

    engine::Routine TiempoAparecenMasRatas();
    void InstanciarRataAleatoria();
    void RataDestruida();

    static void registerOperations(engine::Operations<RataManagerScript>& ops);
};
