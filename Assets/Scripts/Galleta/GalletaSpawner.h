#pragma once
// The cookies of a level: at start up to three, each at a different candidate point drawn at
// random; a point that gets a cookie is switched off.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"

class GalletaSpawner : public engine::Behaviour {
public:
    // ---- set in the scene
    engine::Template GalletaPrefab;
    std::vector<engine::Ref<engine::GameObject>> GalletasSpawnPoints;

    static constexpr int Galletas = 3;

    void start() override;
};
