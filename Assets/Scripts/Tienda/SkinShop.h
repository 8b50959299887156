#pragma once
// What the four skin shops (gloves, pistol, assault rifle, sniper rifle) share. Each item has
// three skins priced 0, 1000 and 5000 coins; one control per skin calls the shop's buy-or-equip
// operation with the skin's number. A skin not yet owned is bought when the coins suffice, and a
// skin owned (before or by that very call) is equipped. Each shop keeps its own game-wide,
// saved values and names them in item(); the skins reach the meshes through WeaponSkins.
#include <array>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

class WeaponSkins;

class SkinShop : public engine::Behaviour {
public:
    static constexpr std::array<int, 3> kPrices{0, 1000, 5000};
    static constexpr std::string_view kBoughtText = "Comprado";
    static constexpr std::string_view kEquippedText = "Comprado y Equipado";

    // ---- set in the scene: the labels of skins 1, 2 and 3, which show the price until bought
    engine::Ref<engine::Text> PrecioColor1;
    engine::Ref<engine::Text> PrecioColor2;
    engine::Ref<engine::Text> PrecioColor3;

    // Marks what is owned, then applies and marks the equipped skin.
    void start() override;
    // "Comprado" on the label of every owned skin; the others keep their scene text.
    void VerficarCompras();

protected:
    struct Item {
        std::string_view who; // the shop's class, for the log
        int& equipped;
        std::array<bool*, 3> owned;
        void (WeaponSkins::*apply)(int);
    };
    virtual Item item() const = 0;

    // Buys skin `Numero` if it is not owned and the balance reaches its price, equips it if it
    // is owned now, and saves in every case (also for a number outside 1..3, which does nothing
    // else).
    void buyOrEquip(int Numero);
    // The saved choice at a scene's start: a number outside 1..3 applies and marks nothing.
    void applyEquipped();

private:
    void apply(const Item& it, int Numero);
    void writeLabel(const Item& it, int Numero, std::string_view text);

    engine::LogOnce noApplier_;
};
