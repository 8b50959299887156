/*
 * Runs the buying, equipping and labelling for a skin shop on the values its subclass hands over
 * in item(). That Item holds a reference and pointers, so writes through it change the shop's
 * game-wide values even though the Item is const. Skin numbers run from 1 to 3 and lose 1 to
 * become array indexes.
 */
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
    // Must come first: applyEquipped then replaces the equipped skin's label, which this call may
    // have set to kBoughtText.
    VerficarCompras();
    applyEquipped();
}

void SkinShop::VerficarCompras() {
    const Item it = item();
    for (int n = 1; n <= 3; ++n)
        if (*it.owned[static_cast<std::size_t>(n - 1)]) writeLabel(it, n, kBoughtText);
}

void SkinShop::buyOrEquip(int Numero) {
    if (Numero < 1 || Numero > 3) {
        CargarYGuardar::Guardar();
        return;
    }
    const Item it = item();
    const auto i = static_cast<std::size_t>(Numero - 1);
    bool& owned = *it.owned[i];
    if (!owned) {
        GameManager* gm = Requerido(GameManager::gameManager, it.who, "GameManager");
        // A balance equal to the price is enough: skin 2 costs kPrices[1] = 1000, so 1000 coins
        // buy it. A missing manager ends like too few coins.
        if (gm && gm->MonedasVisibles >= kPrices[i]) {
            // Also for the free skin: the coin labels are rewritten and the file saved.
            gm->RestaMonedas(kPrices[i]);
            owned = true;
            it.equipped = Numero;
            apply(it, Numero);
            SoundManager::play(&SoundManager::SonidoKaching);
        } else {
            SoundManager::play(&SoundManager::SonidoError);
        }
    }
    // Tested again rather than in an else: owned is a reference, so a purchase made just above is
    // equipped by the same call.
    if (owned) {
        apply(it, Numero);
        it.equipped = Numero;
        // Puts the previously equipped skin's label back to "Comprado" first.
        VerficarCompras();
        writeLabel(it, Numero, kEquippedText);
        SoundManager::play(&SoundManager::SonidoEquiparSkin);
    }
    CargarYGuardar::Guardar();
}

void SkinShop::applyEquipped() {
    const Item it = item();
    if (it.equipped < 1 || it.equipped > 3) return;
    apply(it, it.equipped);
    writeLabel(it, it.equipped, kEquippedText);
}

void SkinShop::apply(const Item& it, int Numero) {
    if (WeaponSkins* skins = WeaponSkins::weaponSkins.get()) {
        (skins->*it.apply)(Numero);
    } else {
        // A scene without the first-person view has nothing to recolour; the choice is kept.
        noApplier_.info(std::string(it.who) + ": no WeaponSkins in this scene; the skin shows in play");
    }
}

void SkinShop::writeLabel(const Item& it, int Numero, std::string_view text) {
    // Numero must be 1 to 3, which the callers check before they get here.
    const engine::Ref<engine::Text>* labels[] = {&PrecioColor1, &PrecioColor2, &PrecioColor3};
    const std::string what = "PrecioColor" + std::to_string(Numero);
    if (engine::Text* t = Requerido(*labels[Numero - 1], it.who, what)) t->setText(std::string(text));
}
