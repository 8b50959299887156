/*
 * Runs one donkey's show from start to finish: start checks the parts, starts the music and
 * launches a timed routine that moves the donkey through its poses, blows it up and switches its
 * object off. While the object is active, enemies that enter its trigger volume lose health.
 */
#include "Burro/BurroScript.h"

#include <string>

#include "Enemy/EnemyControllerScript.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Sounds/SoundManager.h"

namespace {

constexpr std::size_t kPoses = 4;

bool hasTriggerVolume(const engine::GameObject& o) {
    for (const engine::Collider* c : o.getComponents<engine::Collider>())
        if (c->isTrigger()) return true;
    return false;
}

} // namespace

// The tests run in order and the first that fails is named. Particulas has to be tested before its
// ParticleSystem, which is reached through it.
void BurroScript::start() {
    // A donkey short of a part would stand about for good, hurting whoever walks by: it leaves.
    const char* missing = !Particulas ? "Particulas"
                          : !Particulas->getComponent<engine::ParticleSystem>()
                              ? "the ParticleSystem of Particulas"
                          : !Explosion                                           ? "Explosion"
                          : !RenderBurro                                         ? "RenderBurro"
                          : Posicion.size() < kPoses || Rotacion.size() < kPoses ? "its four poses"
                          : !hasTriggerVolume(gameObject())                      ? "its trigger volume"
                                                                                 : nullptr;
    if (missing) {
        engine::Log::error(std::string("BurroScript: ") + missing + " is missing; the donkey does not dance");
        gameObject().setActive(false);
        return;
    }
    // Kept before the routine starts, because the routine silences this object at the explosion.
    MusicaElectroBurro = SoundManager::play(&SoundManager::MusicaElectroBurro);
    startRoutine(CambiarPosiciones());
}

// The index must be below kPoses, the size start has checked for both lists; the rotations are
// stored as Euler angles.
void BurroScript::pose(std::size_t i) {
    gameObject().transform().setPositionAndRotation(Posicion.at(i), engine::Quat::euler(Rotacion.at(i)));
}

// Counted from its start, the poses come at 2, 4, 6 and 8 seconds, the explosion at 9 and the end
// at 10.5. The references are looked up again after the waits, since an object start found may be
// gone by then.
engine::Routine BurroScript::CambiarPosiciones() {
    if (engine::GameObject* p = Particulas.get()) p->setActive(true);
    co_await engine::WaitSeconds{2};
    pose(0);
    co_await engine::WaitSeconds{2};
    pose(1);
    if (engine::GameObject* p = Particulas.get())
        if (auto* fx = p->getComponent<engine::ParticleSystem>()) fx->play();
    co_await engine::WaitSeconds{2};
    pose(2);
    co_await engine::WaitSeconds{2};
    pose(3);
    co_await engine::WaitSeconds{1};
    SoundManager::play(&SoundManager::SonidoExplosion);
    // Hides only the model; switching off the donkey's own object here would end this routine
    // before the explosion has had its 1.5 seconds.
    if (engine::GameObject* r = RenderBurro.get()) r->setActive(false);
    if (engine::GameObject* e = Explosion.get()) e->setActive(true);
    if (engine::GameObject* m = MusicaElectroBurro.get()) m->setActive(false);
    co_await engine::WaitSeconds{1.5};
    // Also ends any other run of the show.
    gameObject().setActive(false);
}

void BurroScript::IniciarBurro() {
    startRoutine(CambiarPosiciones());
}

// Damage is dealt on entry, so an enemy that stays inside is not hurt again by the same collider
// until it leaves and comes back.
void BurroScript::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.compareTag("Enemy")) return;
    // Rats and cookies are tagged alike but are not the donkey's to hurt.
    if (auto* enemy = o.getComponent<EnemyControllerScript>()) enemy->QuitaSalud(kDamage);
}

void BurroScript::registerOperations(engine::Operations<BurroScript>& ops) {
    ops.add("CambiarPosiciones", &BurroScript::CambiarPosiciones);
    ops.add("IniciarBurro", &BurroScript::IniciarBurro);
}
