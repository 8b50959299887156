/*
 * Places the cheese, sends out rats on a timer and counts their deaths. The cheese is made first
 * because each rat gets its transform as Target, and no rat is made without it. Rats report their
 * death through the static rataManagerScript, and the count decides when the cheese goes.
 */
#include "Rata/RataManagerScript.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Rata/RataScript.h"

namespace {
constexpr std::string_view kWho = "RataManagerScript";
}

void RataManagerScript::awake() {
    rataManagerScript = this;
}

void RataManagerScript::start() {
    // Without any of these there is nothing for a rat to run to, so the level simply has none.
    const char* missing = !RataPrefab                ? "RataPrefab"
                          : !QuesoPrefab             ? "QuesoPrefab"
                          : QuesoSpawnPoints.empty() ? "QuesoSpawnPoints"
                                                     : nullptr;
    // Draws only when the list has entries, since an empty one offers no valid index.
    const int i = missing ? 0 : engine::Random::range(0, static_cast<int>(QuesoSpawnPoints.size()));
    engine::Transform* point = missing ? nullptr : QuesoSpawnPoints[static_cast<std::size_t>(i)].get();
    // A list with entries can still hold an empty one, which shows only after the draw.
    if (!missing && !point) missing = "the QuesoSpawnPoints entry drawn";
    if (missing) {
        engine::Log::error(std::string(kWho) + ": " + missing + " is missing; the level has no rats");
        return;
    }
    Queso = gameObject().world().instantiate(QuesoPrefab, point->position(), engine::Quat::identity());
    startRoutine(TiempoAparecenMasRatas());
}

engine::Routine RataManagerScript::TiempoAparecenMasRatas() {
    // Each wait counts from the previous rat: 10, 10 + 20 = 30, 30 + 20 = 50 s. The three rats
    // match the 3 in RataDestruida, so change both together.
    co_await engine::WaitSeconds{10};
    InstanciarRataAleatoria();
    co_await engine::WaitSeconds{20};
    InstanciarRataAleatoria();
    co_await engine::WaitSeconds{20};
    InstanciarRataAleatoria();
}

void RataManagerScript::InstanciarRataAleatoria() {
    engine::GameObject* cheese = Queso.get();
    if (!cheese || !RataPrefab) return; // the start said why
    const engine::Vec3 corner = posicionesSpawn[static_cast<std::size_t>(engine::Random::range(0, 4))];
    // With the cheese at height 0.2, the second corner gives (10.71, 0.2, 6.25).
    const engine::Vec3 at{corner.x, cheese->transform().position().y, corner.z};
    engine::GameObject* rat = gameObject().world().instantiate(RataPrefab, at, engine::Quat::identity());
    if (!rat) return;
    if (auto* r = rat->getComponent<RataScript>())
        r->Target = &cheese->transform();
    else
        engine::Log::error(std::string(kWho) + ": RataPrefab has no RataScript");
}

void RataManagerScript::RataDestruida() {
    RatasDestruidas += 1;
    // With more than three rats, later deaths only repeat the switch-off.
    if (RatasDestruidas >= 3)
        if (engine::GameObject* cheese = Queso.get()) cheese->setActive(false);
}

void RataManagerScript::registerOperations(engine::Operations<RataManagerScript>& ops) {
    ops.add("TiempoAparecenMasRatas", &RataManagerScript::TiempoAparecenMasRatas);
    ops.add("InstanciarRataAleatoria", &RataManagerScript::InstanciarRataAleatoria);
    ops.add("RataDestruida", &RataManagerScript::RataDestruida);
}
