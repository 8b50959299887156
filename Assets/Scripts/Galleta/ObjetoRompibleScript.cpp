#include "Galleta/ObjetoRompibleScript.h"

#include "PremioPorDisparo.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {
constexpr std::string_view Quien = "ObjetoRompibleScript";
}

void ObjetoRompibleScript::awake() {
    _meshRenderer = gameObject().getComponent<engine::Renderer>();
}

void ObjetoRompibleScript::QuitaSalud(float) {
    if (rota_) return;
    rota_ = true;
    if (engine::Renderer* r = Requerido(_meshRenderer, Quien, "Renderer")) r->setEnabled(false);
    premio::cobrar(gameObject(), Quien, EfectoParticulasPrefab);
    SoundManager::Reproducir(&SoundManager::SonidoPuntos2);
    startRoutine(TiempoMuerteReaparicion());
}

engine::Routine ObjetoRompibleScript::TiempoMuerteReaparicion() {
    co_await engine::WaitSeconds{premio::Espera};
    premio::retirar(gameObject(), Quien, EfectoParticulasPrefab);
    stopAllRoutines();
}

void ObjetoRompibleScript::registerOperations(engine::Operations<ObjetoRompibleScript>& ops) {
    ops.add("QuitaSalud", &ObjetoRompibleScript::QuitaSalud);
    ops.add("TiempoMuerteReaparicion", &ObjetoRompibleScript::TiempoMuerteReaparicion);
}
