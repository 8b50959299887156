#include "Burro/BurroManager.h"

#include "Engine/Core/Log.h"

void BurroManager::awake() {
    burroManager = this;
}

void BurroManager::InstanciarBurro() {
    engine::Log::info("BurroManager: the dancing donkey is not available yet");
}

void BurroManager::registerOperations(engine::Operations<BurroManager>& ops) {
    ops.add("InstanciarBurro", &BurroManager::InstanciarBurro);
}
