/*
 * Pays a prize when it is hit and clears it away later; a missing manager or particle object skips
 * just its own step.
 */
#include "ShotPrize.h"

#include "Canvas/CoinPopUp.h"
#include "GameManager.h"
#include "Requerido.h"

namespace shotprize {

void pay(engine::GameObject& prize, std::string_view who, const engine::Ref<engine::GameObject>& particles) {
    if (GameManager* gm = Requerido(GameManager::gameManager, who, "GameManager")) gm->SumaMonedas(kCoins);
    // The text is fixed, so it must change together with kCoins.
    showCoinPopUp(who, "+ 15");
    prize.setTag("Untagged");
    if (engine::GameObject* p = Requerido(particles, who, "EfectoParticulasPrefab")) p->setActive(true);
}

void remove(engine::GameObject& prize, std::string_view who,
            const engine::Ref<engine::GameObject>& particles) {
    hideCoinPopUp(who);
    // Looked up without a log line, as pay already reports a missing particle object.
    if (engine::GameObject* p = particles.get()) p->setActive(false);
    prize.setActive(false);
}

} // namespace shotprize
