/*
 * Moves a rat each frame towards its Target until it is close, then round it, and turns it by the
 * move it really made. A hit freezes it by zeroing the speeds, pays the prize, tells the manager
 * and leaves a routine to remove the object.
 */
#include "Rata/RataScript.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Rata/RataManagerScript.h"
#include "Requerido.h"
#include "ShotPrize.h"
#include "Sounds/SoundManager.h"

namespace {
constexpr std::string_view kWho = "RataScript";
}

void RataScript::start() {
    AsignarNuevaDireccionYTiempo();
}

void RataScript::AsignarNuevaDireccionYTiempo() {
    temporizadorCambio = engine::Random::range(tiempoMinimoCambio, tiempoMaximoCambio);
    // A value of 0.7 gives 1 and 0.5 gives -1. The draw may repeat the old direction, so a rat can
    // circle one way for longer than tiempoMaximoCambio.
    direccionPatrullaje = engine::Random::value() > 0.5f ? 1.f : -1.f;
}

void RataScript::update() {
    engine::Transform* target = Requerido(Target, kWho, "Target", &noTarget_);
    if (!target) return;
    using engine::Vec3;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = gameObject().transform();
    const Vec3 before = t.position();
    // The cheese's spot at the rat's own height: rats move only across the floor.
    const Vec3 goal{target->position().x, before.y, target->position().z};

    // Running ends with the first step to within 1 unit: from 1.03, a step of 3 * 0.02 = 0.06
    // leaves 0.97. Circling keeps that distance, so the rat goes on circling.
    if (Vec3::distance(before, goal) > distanciaPatrullaje) {
        t.setPosition(Vec3::moveTowards(before, goal, velocidadMovimiento * dt));
    } else {
        // The timer counts only while circling.
        temporizadorCambio -= dt;
        if (temporizadorCambio <= 0) AsignarNuevaDireccionYTiempo();
        t.rotateAround(goal, Vec3::up(), velocidadPatrullaje * direccionPatrullaje * dt);
    }

    const Vec3 moved = t.position() - before;
    // Moves of 0.01 units or less do not turn the rat; a zero move, as after death, has no
    // direction to face.
    if (moved.sqrLength() > 0.0001f)
        t.setRotation(engine::Quat::slerp(t.rotation(), engine::Quat::lookRotation(moved, Vec3::up()),
                                          velocidadRotacion * dt));
}

void RataScript::QuitaSalud(float) {
    if (dead_) return;
    // Set before anything is paid or counted, so a second hit returns above.
    dead_ = true;
    velocidadRotacion = 0;
    velocidadMovimiento = 0;
    velocidadPatrullaje = 0;
    // Only the body is hidden here; the rat's own object stays active until the routine removes
    // it.
    if (engine::GameObject* body = Requerido(MeshRenderer, kWho, "MeshRenderer")) body->setActive(false);
    shotprize::pay(gameObject(), kWho, EfectoParticulasPrefab);
    if (RataManagerScript* m = Requerido(RataManagerScript::rataManagerScript, kWho, "RataManagerScript"))
        m->RataDestruida();
    SoundManager::play(&SoundManager::SonidoPuntos);
    startRoutine(TiempoMuerteReaparicion());
}

engine::Routine RataScript::TiempoMuerteReaparicion() {
    co_await engine::WaitSeconds{shotprize::kRemovalSeconds};
    shotprize::remove(gameObject(), kWho, EfectoParticulasPrefab);
    stopAllRoutines();
}

void RataScript::registerOperations(engine::Operations<RataScript>& ops) {
    ops.add("AsignarNuevaDireccionYTiempo", &RataScript::AsignarNuevaDireccionYTiempo);
    ops.add("QuitaSalud", &RataScript::QuitaSalud);
    ops.add("TiempoMuerteReaparicion", &RataScript::TiempoMuerteReaparicion);
}
