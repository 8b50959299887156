/*
 * Checks how skins are bought, equipped, saved and put on the meshes, looping over a table of four
 * items where the rule is common to them. A typical test loads a scene, sets the balance, taps a
 * control or calls a shop directly, and then compares labels, sounds, materials and the saved
 * record. The shops take their values from the save as the scene loads, so a test that needs
 * particular values writes them before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FPS/WeaponSkins.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"
#include "tests/Assets/Tienda/ShopFixture.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;
using Strings = std::vector<std::string>;

// Every item: its word in the scene's names, its saved values and the meshes it skins.
struct Item {
    const char* word;
    // Pointers to members let one loop read the matching fields of whichever record it holds, as
    // in d.*it.equipped.
    int Datos::*equipped;
    // Counted from 0 while skins count from 1: skin n is owned[n - 1], so skin two is owned[1].
    std::array<bool Datos::*, 3> owned;
    Strings meshes;
};
const Item kItems[] = {
    {"Guantes",
     &Datos::UltimoGuanteEquipado,
     {&Datos::Guante1Comprado, &Datos::Guante2Comprado, &Datos::Guante3Comprado},
     {"GuantesCuchillo", "GuantesPistola", "GuantesRifleAsalto", "GuantesRifleFrancotirador"}},
    {"Pistola",
     &Datos::UltimaPistolaEquipado,
     {&Datos::Pistola1Comprado, &Datos::Pistola2Comprado, &Datos::Pistola3Comprado},
     {"PistolaModelo"}},
    {"RifleAsalto",
     &Datos::UltimoRifleAsaltoEquipado,
     {&Datos::RifleAsalto1Comprado, &Datos::RifleAsalto2Comprado, &Datos::RifleAsalto3Comprado},
     {"RifleAsalto"}},
    {"RifleFrancotirador",
     &Datos::UltimoRifleFrancotiradorEquipado,
     {&Datos::RifleFrancotirador1Comprado, &Datos::RifleFrancotirador2Comprado,
      &Datos::RifleFrancotirador3Comprado},
     {"RifleFrancotiradorModelo"}},
};

class SkinShopTest : public shoptest::ShopTest {
protected:
    Strings labels(const Item& it) {
        Strings out;
        for (int n = 1; n <= 3; ++n)
            out.push_back(text("PrecioColor" + std::to_string(n) + it.word));
        return out;
    }
    std::string control(const Item& it, int n) {
        // The glove controls use the singular, "BotonGuante2", while labels and materials keep the
        // plural, "PrecioColor2Guantes" and "Color2Guantes". Wrapping the literal in std::string
        // makes this compare text and not addresses.
        const std::string word = it.word == std::string("Guantes") ? "Guante" : it.word;
        return "Boton" + word + std::to_string(n);
    }
    std::string skin(const Item& it, int n) { return "Color" + std::to_string(n) + it.word; }
    // The skin every mesh shows, item by item.
    std::vector<Strings> allSkins() {
        std::vector<Strings> out;
        for (const Item& it : kItems) {
            Strings s;
            for (const auto& m : it.meshes)
                s.push_back(skinOf(m));
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(SkinShopTest, AFreshGameWearsAndMarksSkinOneOfEveryItem) {
    loadRealLevel();
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.word);
        EXPECT_EQ(labels(it), (Strings{"Comprado y Equipado", "1000 monedas", "5000 monedas"}));
        for (const auto& m : it.meshes)
            EXPECT_EQ(skinOf(m), skin(it, 1)) << m;
    }
}

TEST_F(SkinShopTest, ExactlyTheCoinsForSkinTwoBuyAndEquipItOnThatItemAlone) {
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.word);
        // Each item begins with a new run and no save file, so the skin bought for the previous
        // item cannot turn up in this one's labels or record.
        newRun();
        forgetSave();
        loadRealLevel();
        giveCoins(1000);
        // Taken before the purchase and then changed in the bought item's row alone, so the
        // comparison further down also proves that the other items kept their skins.
        auto before = allSkins();
        sounds();
        tap(control(it, 2));
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(labels(it), (Strings{"Comprado", "Comprado y Equipado", "5000 monedas"}));
        // A purchase plays the sale and then the equipping; choosing a skin already owned plays
        // just the second.
        EXPECT_EQ(sounds(), (Strings{"SonidoKaching", "SonidoEquiparSkin"}));
        for (std::size_t i = 0; i < std::size(kItems); ++i)
            if (&kItems[i] == &it)
                for (auto& s : before[i])
                    s = skin(it, 2);
        EXPECT_EQ(allSkins(), before);
        const Datos d = savedRecord();
        EXPECT_EQ(d.*it.equipped, 2);
        EXPECT_TRUE(d.*it.owned[1]);
        EXPECT_EQ(d.Monedas, 0);
    }
}

TEST_F(SkinShopTest, TooFewCoinsOnlySoundTheErrorAndRewriteTheFileUnchanged) {
    loadRealLevel();
    // One coin below the 5000 that skin three costs.
    giveCoins(4999);
    const Datos before = current();
    sounds();
    forgetSave();
    tap("BotonGuante3");
    EXPECT_EQ(sounds(), Strings{"SonidoError"});
    EXPECT_EQ(labels(kItems[0]), (Strings{"Comprado y Equipado", "1000 monedas", "5000 monedas"}));
    EXPECT_EQ(skinOf("GuantesPistola"), "Color1Guantes");
    EXPECT_EQ(current(), before);
    // The file was removed before the tap, so a record that can be read here was written by the
    // refused purchase.
    EXPECT_EQ(savedRecord(), before);
}

TEST_F(SkinShopTest, ChoosingAnOwnedSkinEquipsItWithoutCoins) {
    loadRealLevel();
    giveCoins(1500);
    // Buying skin two leaves 1500 - 1000 = 500 coins, and going back to skin one must leave those
    // 500 alone.
    tap("BotonPistola2");
    sounds();
    tap("BotonPistola1");
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(labels(kItems[1]), (Strings{"Comprado y Equipado", "Comprado", "5000 monedas"}));
    EXPECT_EQ(sounds(), Strings{"SonidoEquiparSkin"});
    EXPECT_EQ(skinOf("PistolaModelo"), "Color1Pistola");
    EXPECT_EQ(TiendaPistolaPerzonalizarEquipo::UltimaPistolaEquipado, 1);
}

TEST_F(SkinShopTest, NumbersOutsideOneToThreeOnlySave) {
    loadRealLevel();
    giveCoins(9000);
    const Datos before = current();
    sounds();
    // 0 and 4 are the nearest numbers outside the range. The file is removed again for each, so
    // finding it afterwards means that one of the two calls wrote it.
    for (int n : {0, 4}) {
        forgetSave();
        TiendaPerzonalizarEquipo::tiendaPerzonalizarEquipo->ComprarGuantes(n);
        TiendaRifleFrancotiradorPerzonalizarEquipo::tiendaRifleFrancotiradorPerzonalizarEquipo
            ->ComprarRifleFrancotirador(n);
        EXPECT_TRUE(saved()) << n;
    }
    EXPECT_EQ(current(), before);
    EXPECT_EQ(sounds(), Strings{});
    EXPECT_EQ(labels(kItems[0]), (Strings{"Comprado y Equipado", "1000 monedas", "5000 monedas"}));
}

TEST_F(SkinShopTest, TheSavedChoiceIsAppliedAtStartWhateverItOwnsAndOnlyWhenItIsANumberOfOneToThree) {
    // Gloves 0 and pistol 7 are out of range, so nothing is put on or marked as equipped, and
    // owned skins read plain "Comprado". Assault rifle 3 is in range, so it is worn and marked
    // although its ownership flag is unset.
    Datos d = Datos::noFileValues();
    d.UltimoGuanteEquipado = 0;
    d.UltimaPistolaEquipado = 7;
    d.UltimoRifleAsaltoEquipado = 3; // not owned
    d.Guante2Comprado = true;
    writeSave(d.toJson());
    loadRealLevel();
    EXPECT_EQ(labels(kItems[0]), (Strings{"Comprado", "Comprado", "5000 monedas"}));
    // rfind with position 0 looks at the start of the name alone: it returns 0 if the name begins
    // with "Color" and npos otherwise.
    EXPECT_NE(skinOf("GuantesCuchillo").rfind("Color", 0), 0u) << "the scene's material stays";
    EXPECT_EQ(labels(kItems[1]), (Strings{"Comprado", "1000 monedas", "5000 monedas"}));
    EXPECT_NE(skinOf("PistolaModelo").rfind("Color", 0), 0u);
    EXPECT_EQ(labels(kItems[2]), (Strings{"Comprado", "1000 monedas", "Comprado y Equipado"}));
    EXPECT_EQ(skinOf("RifleAsalto"), "Color3RifleAsalto");
}

TEST_F(SkinShopTest, ANegativeBalanceRefusesEvenTheFreeSkin) {
    Datos d = Datos::noFileValues();
    // Skin one is made unowned so that the tap is a purchase and not a change of skin. Its price
    // is 0, and -5 is less than 0, so the purchase is refused like one with too few coins.
    d.Monedas = -5;
    d.Guante1Comprado = false;
    d.UltimoGuanteEquipado = 2;
    d.Guante2Comprado = true;
    writeSave(d.toJson());
    loadRealLevel();
    sounds();
    tap("BotonGuante1");
    EXPECT_EQ(sounds(), Strings{"SonidoError"});
    EXPECT_FALSE(TiendaPerzonalizarEquipo::Guante1Comprado);
    EXPECT_EQ(skinOf("GuantesRifleAsalto"), "Color2Guantes");
}

TEST_F(SkinShopTest, WithoutAnApplierTheShopsStillSellAndSayItOnce) {
    // The level's applier is gone with it; the menu's is its own.
    loadRealLevel();
    loadMenu();
    ASSERT_TRUE(WeaponSkins::weaponSkins);
    EXPECT_EQ(&WeaponSkins::weaponSkins->gameObject(), &get("WeaponSkins"));
    engine::Behaviour::destroy(get("WeaponSkins"));
    // The frame completes the destruction, after which the static pointer tests false.
    stepFrame();
    ASSERT_FALSE(WeaponSkins::weaponSkins);
    giveCoins(1000);
    // One purchase and one return to an owned skin give the shop two occasions to miss the
    // applier, yet the message may appear once.
    tap("BotonGuante2");
    tap("BotonGuante1");
    EXPECT_EQ(TiendaPerzonalizarEquipo::UltimoGuanteEquipado, 1);
    EXPECT_TRUE(TiendaPerzonalizarEquipo::Guante2Comprado);
    EXPECT_EQ(labels(kItems[0]), (Strings{"Comprado y Equipado", "Comprado", "5000 monedas"}));
    int said = 0;
    for (const auto& l : lines(engine::LogLevel::Info))
        said += l.find("no WeaponSkins in this scene") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(lines(engine::LogLevel::Error), Strings{});
}

} // namespace
