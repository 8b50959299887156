#include "Rata/RataManagerScript.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Rata/RataScript.h"

namespace {
constexpr std::string_view Quien = "RataManagerScript";
}

void RataManagerScript::awake() {
    rataManagerScript = this;
}

void RataManagerScript::start() {
    // Without any of these there is nothing for a rat to run to, so the level simply has none.
    const char* falta = !RataPrefab                ? "RataPrefab"
                        : !QuesoPrefab             ? "QuesoPrefab"
                        : QuesoSpawnPoints.empty() ? "QuesoSpawnPoints"
                                                   : nullptr;
    const int i = falta ? 0 : engine::Random::range(0, static_cast<int>(QuesoSpawnPoints.size()));
    engine::Transform* punto = falta ? nullptr : QuesoSpawnPoints[static_cast<std::size_t>(i)].get();
    if (!falta && !punto) falta = "el punto de queso elegido";
    if (falta) {
        engine::Log::error(std::string(Quien) + ": falta " + falta + " en la escena; no hay ratas");
        return;
    }
    Queso = gameObject().world().instantiate(QuesoPrefab, punto->position(), engine::Quat::identity());
    startRoutine(TiempoAparecenMasRatas());
}

engine::Routine RataManagerScript::TiempoAparecenMasRatas() {
    co_await engine::WaitSeconds{10};
    InstanciarRataAleatoria();
    co_await engine::WaitSeconds{20};
    InstanciarRataAleatoria();
    co_await engine::WaitSeconds{20};
    InstanciarRataAleatoria();
}

void RataManagerScript::InstanciarRataAleatoria() {
    engine::GameObject* queso = Queso.get();
    if (!queso || !RataPrefab) return; // the start said why
    const engine::Vec3 esquina = posicionesSpawn[static_cast<std::size_t>(engine::Random::range(0, 4))];
    const engine::Vec3 en{esquina.x, queso->transform().position().y, esquina.z};
    engine::GameObject* rata = gameObject().world().instantiate(RataPrefab, en, engine::Quat::identity());
    if (!rata) return;
    if (auto* r = rata->getComponent<RataScript>())
        r->Target = &queso->transform();
    else
        engine::Log::error(std::string(Quien) + ": RataPrefab no lleva RataScript");
}

void RataManagerScript::RataDestruida() {
    RatasDestruidas += 1;
    if (RatasDestruidas >= 3)
        if (engine::GameObject* queso = Queso.get()) queso->setActive(false);
}

void RataManagerScript::registerOperations(engine::Operations<RataManagerScript>& ops) {
    ops.add("TiempoAparecenMasRatas", &RataManagerScript::TiempoAparecenMasRatas);
    ops.add("InstanciarRataAleatoria", &RataManagerScript::InstanciarRataAleatoria);
    ops.add("RataDestruida", &RataManagerScript::RataDestruida);
}
