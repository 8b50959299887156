#include "Tienda/SkinShop.h"

#include <cstddef>
#include <string>

#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/Log.h"
#include "FPS/WeaponSkins.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

void SkinShop::start() {
    VerficarCompras();
    aplicarEquipado();
}

void SkinShop::VerficarCompras() {
    const Item it = item();
    for (int n = 1; n <= 3; ++n)
        if (*it.comprados[static_cast<std::size_t>(n - 1)]) escribir(it, n, TextoComprado);
}

void SkinShop::comprarOEquipar(int Numero) {
    if (Numero < 1 || Numero > 3) {
        CargarYGuardar::Guardar();
        return;
    }
    const Item it = item();
    const auto i = static_cast<std::size_t>(Numero - 1);
    bool& comprado = *it.comprados[i];
    if (!comprado) {
        GameManager* gm = Requerido(GameManager::gameManager, it.quien, "el GameManager");
        if (gm && gm->MonedasVisibles >= Precios[i]) {
            // Also for the free skin: the coin labels are rewritten and the file saved.
            gm->RestaMonedas(Precios[i]);
            comprado = true;
            it.equipado = Numero;
            aplicar(it, Numero);
            SoundManager::Reproducir(&SoundManager::SonidoKaching);
        } else {
            SoundManager::Reproducir(&SoundManager::SonidoError);
        }
    }
    if (comprado) {
        aplicar(it, Numero);
        it.equipado = Numero;
        // Puts the previously equipped skin's label back to "Comprado" first.
        VerficarCompras();
        escribir(it, Numero, TextoEquipado);
        SoundManager::Reproducir(&SoundManager::SonidoEquiparSkin);
    }
    CargarYGuardar::Guardar();
}

void SkinShop::aplicarEquipado() {
    const Item it = item();
    if (it.equipado < 1 || it.equipado > 3) return;
    aplicar(it, it.equipado);
    escribir(it, it.equipado, TextoEquipado);
}

void SkinShop::aplicar(const Item& it, int Numero) {
    if (WeaponSkins* skins = WeaponSkins::weaponSkins.get()) {
        (skins->*it.aplicar)(Numero);
    } else if (!avisadoSinAplicador_) {
        // A scene without the first-person view has nothing to recolour; the choice is kept.
        avisadoSinAplicador_ = true;
        engine::Log::info(std::string(it.quien) +
                          ": no hay WeaponSkins en la escena; la piel se verá al jugar");
    }
}

void SkinShop::escribir(const Item& it, int Numero, std::string_view texto) {
    const engine::Ref<engine::Text>* labels[] = {&PrecioColor1, &PrecioColor2, &PrecioColor3};
    const std::string que = "PrecioColor" + std::to_string(Numero);
    if (engine::Text* t = Requerido(*labels[Numero - 1], it.quien, que)) t->setText(std::string(texto));
}
