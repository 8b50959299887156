#pragma once
// The dancing donkey's show: 10.5 s of game time with its music, four poses and an explosion,
// after which the donkey is switched off. Every enemy that walks into its trigger volume while it
// is active takes 999 damage, once per entry.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

class BurroScript : public engine::Behaviour {
public:
    // ---- set in the template
    engine::Ref<engine::GameObject> Particulas; // carries a particle effect; inactive
    engine::Ref<engine::GameObject> Explosion;  // inactive
    engine::Ref<engine::GameObject> RenderBurro;

private:
    engine::Ref<engine::GameObject> MusicaElectroBurro; // the music's copy, silenced at the explosion

public:
    // World positions and Euler angles of the four poses, matched by index.
    std::vector<engine::Vec3> Posicion;
    std::vector<engine::Vec3> Rotacion;

    static constexpr float kDamage = 999;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Routine CambiarPosiciones();
    // Another run of the show, alongside any under way.
    void IniciarBurro();

    static void registerOperations(engine::Operations<BurroScript>& ops);

private:
    void pose(std::size_t i);
};
