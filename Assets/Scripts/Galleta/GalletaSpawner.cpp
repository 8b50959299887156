/*
 * Draws spawn points without repeats by removing each drawn entry from a working copy of the list.
 */
#include "Galleta/GalletaSpawner.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"

void GalletaSpawner::start() {
    if (!GalletaPrefab) {
        engine::Log::error("GalletaSpawner: GalletaPrefab is missing; the level has no cookies");
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> free = GalletasSpawnPoints;
    const std::size_t count = std::min<std::size_t>(free.size(), Galletas);
    for (std::size_t n = 0; n < count; ++n) {
        const auto j = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(free.size())));
        if (engine::GameObject* point = free[j].get()) {
            const engine::Transform& t = point->transform();
            gameObject().world().instantiate(GalletaPrefab, t.position(), t.rotation());
            point->setActive(false);
        }
        // Removed even when the reference was empty, so a lost point still uses up a draw: with
        // three entries, one of them empty, two cookies appear.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(j));
    }
}
