/*
 * Registers itself as the scene's instance when it wakes, and on each call spawns one more copy of
 * the template into its own world.
 */
#include "Burro/BurroManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

void BurroManager::awake() {
    burroManager = this;
}

void BurroManager::InstanciarBurro() {
    if (!BurroPrefab) {
        engine::Log::error("BurroManager: BurroPrefab is missing; no donkey");
        return;
    }
    gameObject().world().instantiate(BurroPrefab);
}

void BurroManager::registerOperations(engine::Operations<BurroManager>& ops) {
    ops.add("InstanciarBurro", &BurroManager::InstanciarBurro);
}
