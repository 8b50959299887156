#include "Galleta/GalletaSpawner.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"

void GalletaSpawner::start() {
    if (!GalletaPrefab) {
        engine::Log::error("GalletaSpawner: falta GalletaPrefab en la escena; no hay galletas");
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> libres = GalletasSpawnPoints;
    const std::size_t veces = std::min<std::size_t>(libres.size(), Galletas);
    for (std::size_t n = 0; n < veces; ++n) {
        const auto j = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(libres.size())));
        if (engine::GameObject* punto = libres[j].get()) {
            const engine::Transform& t = punto->transform();
            gameObject().world().instantiate(GalletaPrefab, t.position(), t.rotation());
            punto->setActive(false);
        }
        libres.erase(libres.begin() + static_cast<std::ptrdiff_t>(j));
    }
}
