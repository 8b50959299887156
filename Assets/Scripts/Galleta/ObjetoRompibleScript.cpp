/*
 * Splits a break in two: hiding, payment and sound happen on the first hit, and removal follows
 * from a routine.
 */
#include "Galleta/ObjetoRompibleScript.h"

#include "Requerido.h"
#include "ShotPrize.h"
#include "Sounds/SoundManager.h"

namespace {
constexpr std::string_view kWho = "ObjetoRompibleScript";
}

void ObjetoRompibleScript::awake() {
    _meshRenderer = gameObject().getComponent<engine::Renderer>();
}

void ObjetoRompibleScript::QuitaSalud(float) {
    if (broken_) return;
    // Set before anything is paid, so a second call stops at the check above.
    broken_ = true;
    // Only the drawing stops here. The object itself stays active, because the removal routine
    // started below runs on it.
    if (engine::Renderer* r = Requerido(_meshRenderer, kWho, "Renderer")) r->setEnabled(false);
    shotprize::pay(gameObject(), kWho, EfectoParticulasPrefab);
    SoundManager::play(&SoundManager::SonidoPuntos2);
    startRoutine(TiempoMuerteReaparicion());
}

engine::Routine ObjetoRompibleScript::TiempoMuerteReaparicion() {
    co_await engine::WaitSeconds{shotprize::kRemovalSeconds};
    shotprize::remove(gameObject(), kWho, EfectoParticulasPrefab);
    stopAllRoutines();
}

void ObjetoRompibleScript::registerOperations(engine::Operations<ObjetoRompibleScript>& ops) {
    ops.add("QuitaSalud", &ObjetoRompibleScript::QuitaSalud);
    ops.add("TiempoMuerteReaparicion", &ObjetoRompibleScript::TiempoMuerteReaparicion);
}
