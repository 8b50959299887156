/*
 * Pays out a shot prize and shows its effects in cobrar, then clears them away in retirar; the
 * caller decides the time between.
 */
#include "PremioPorDisparo.h"

#include "Canvas/SumaMonedasPopUp.h"
#include "GameManager.h"
#include "Requerido.h"

namespace premio {

void cobrar(engine::GameObject& prize, std::string_view quien,
            const engine::Ref<engine::GameObject>& particulas) {
    if (GameManager* gm = Requerido(GameManager::gameManager, quien, "GameManager")) gm->SumaMonedas(Monedas);
    // The text is fixed and does not follow Monedas, so change both together.
    mostrarSumaMonedas(quien, "+ 15");
    prize.setTag("Untagged");
    if (engine::GameObject* p = Requerido(particulas, quien, "EfectoParticulasPrefab")) p->setActive(true);
}

void retirar(engine::GameObject& prize, std::string_view quien,
             const engine::Ref<engine::GameObject>& particulas) {
    ocultarSumaMonedas(quien);
    if (engine::GameObject* p = particulas.get()) p->setActive(false);
    prize.setActive(false);
}

} // namespace premio
