/*
 * Checks the weapon shop: buying the two weapons on sale, upgrading all three, erasing progress
 * and handing magazine, reserve and damage to the firearms. The shop keeps its values in static
 * members, and the tests compare these with the labels, the saved record and the firearms, which
 * have to agree with them. The menu is loaded where labels and record are enough, and the real
 * level where firearms matter. Values to be restored are written to the save before the scene
 * loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Platform/NumberFormat.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "GameManager.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaScript.h"
#include "tests/Assets/Tienda/ShopFixture.h"

namespace {

using Datos = CargarYGuardar::DatosAGuardar;
using Strings = std::vector<std::string>;

class TiendaScriptTest : public shoptest::ShopTest {
protected:
    // Reads the static pointer at each call and keeps no reference, as a test may load a second
    // scene with its own shop. A scene with the shop must be loaded first.
    TiendaScript& shop() { return *TiendaScript::tiendaScript; }
    // Collects the five labels in the order of the expected lists, so one comparison covers a
    // weapon's whole panel and a failure prints it in full.
    Strings panel(const char* level, const char* price, const char* damage, const char* mag,
                  const char* total) {
        return {text(level), text(price), text(damage), text(mag), text(total)};
    }
};

TEST_F(TiendaScriptTest, ABalanceEqualToThePriceBuysTheRifleAndOneCoinLessDoesNot) {
    struct Weapon {
        const char* control;
        // Points at the shop's static flag, so the value is read after the tap and not when the
        // table is built.
        bool* owned;
        const char* lock;
        const char* upgradeLock;
        int price;
    };
    const Weapon weapons[] = {
        {"BotonComprarFusilAsalto", &TiendaScript::FusilAsaltoComprado, "MetralletaBloqueada",
         "FusilBloqueadoParaMejorar", 1000},
        {"BotonComprarRifleFrancotirador", &TiendaScript::RifleFrancotiradorComprado, "RifleBloqueada",
         "RifleBloqueadoParaMejorar", 9000},
    };
    for (const Weapon& w : weapons)
        for (int coinsShort : {0, 1}) {
            SCOPED_TRACE(std::string(w.control) + (coinsShort ? " one coin short" : " exact"));
            newRun();
            forgetSave();
            loadMenu();
            // For the assault rifle this gives 1000, which buys it and leaves 0, and then 999,
            // which is refused and stays 999.
            giveCoins(w.price - coinsShort);
            sounds();
            tap(w.control);
            const bool bought = coinsShort == 0;
            EXPECT_EQ(*w.owned, bought);
            EXPECT_EQ(coins(), bought ? 0 : w.price - 1);
            EXPECT_EQ(text("MonedasTiendaText"), bought ? ": 0" : ": " + std::to_string(w.price - 1));
            EXPECT_EQ(sounds(), Strings{bought ? "SonidoKaching" : "SonidoError"});
            // The purchase control and both locks share one fate: hidden after a sale, still shown
            // after a refusal.
            for (const char* o : {w.control, w.lock, w.upgradeLock})
                EXPECT_EQ(active(o), !bought) << o;
            // The record must match the live values after a refusal as well as after a sale, and
            // for both weapons, so a purchase that set the wrong flag would be noticed.
            const Datos d = savedRecord();
            EXPECT_EQ(d.FusilAsaltoComprado, TiendaScript::FusilAsaltoComprado);
            EXPECT_EQ(d.RifleFrancotiradorComprado, TiendaScript::RifleFrancotiradorComprado);
            EXPECT_EQ(d.Monedas, coins());
        }
}

TEST_F(TiendaScriptTest, BuyingAnOwnedWeaponAgainTakesNothingAndOnlyHidesItsControlAndLock) {
    loadMenu();
    giveCoins(3000);
    tap("BotonComprarFusilAsalto");
    ASSERT_EQ(coins(), 2000);
    // The first purchase hid these three. Showing them again reveals which ones the second call
    // touches: the control and its lock, but not the upgrade lock.
    for (const char* o : {"BotonComprarFusilAsalto", "MetralletaBloqueada", "FusilBloqueadoParaMejorar"})
        get(o).setActive(true);
    sounds();
    forgetSave();
    shop().ComprarFusilAsalto();
    EXPECT_EQ(coins(), 2000);
    EXPECT_EQ(sounds(), Strings{});
    EXPECT_FALSE(saved());
    EXPECT_FALSE(active("BotonComprarFusilAsalto"));
    EXPECT_FALSE(active("MetralletaBloqueada"));
    EXPECT_TRUE(active("FusilBloqueadoParaMejorar"));
}

TEST_F(TiendaScriptTest, AnOwnedWeaponsControlsAreHiddenAtStartAndAnUnownedOnesKeepTheScenes) {
    // The record names just three fields, which has to be enough for the ownership flags to reach
    // the shop.
    writeSave(R"({"FusilAsaltoComprado":true,"RifleFrancotiradorComprado":false,"PistolaNivel":1})");
    loadMenu();
    for (const char* o : {"BotonComprarFusilAsalto", "MetralletaBloqueada", "FusilBloqueadoParaMejorar"})
        EXPECT_FALSE(active(o)) << o;
    for (const char* o : {"BotonComprarRifleFrancotirador", "RifleBloqueada", "RifleBloqueadoParaMejorar"})
        EXPECT_TRUE(active(o)) << o;
}

TEST_F(TiendaScriptTest, EachUpgradeRaisesItsWeaponAsTheTableSaysAndReachesItsFirearm) {
    struct Case {
        int tipo;
        int upgrades;
        // Upgrade prices rise by a fixed step. The pistol and the assault rifle go 100, 250, 400,
        // 550, so four cost 1300 and the fifth 700. The sniper rifle goes 100, 300, 500 and so on,
        // so ten cost 10000 and the next 2100.
        int cost; // of all of them together
        Strings labels;
        const char* weapon;
        // Compared exactly, so it has to be the float that repeated addition gives: seven steps of
        // 0.2 from 0.7 end at 2.1000001f and not at 2.1f.
        float damage;
        int mag;
        int total;
    };
    // Each upgrade adds 3 to the magazine and 5 to the reserve for all three weapons. Damage grows
    // by 0.25 for the pistol, 0.2 for the assault rifle and 1 for the sniper rifle. Seven assault
    // rifle upgrades thus give 30 + 21 = 51 and 150 + 35 = 185.
    const Case cases[] = {
        {1,
         1,
         100,
         {"Nivel 2", "Mejorar por 250 monedas", "Daño por Bala: 1.25", "Tamaño Cargador: 13",
          "Balas Totales: 205"},
         "Pistola",
         1.25f,
         13,
         205},
        {1,
         4,
         1300,
         {"Nivel 5", "Mejorar por 700 monedas", "Daño por Bala: 2", "Tamaño Cargador: 22",
          "Balas Totales: 220"},
         "Pistola",
         2.f,
         22,
         220},
        {2,
         1,
         100,
         {"Nivel 2", "Mejorar por 250 monedas", "Daño por Bala: 0.90", "Tamaño Cargador: 33",
          "Balas Totales: 155"},
         "FusilAsalto",
         0.7f + 0.2f,
         33,
         155},
        {2,
         7,
         3850,
         {"Nivel 8", "Mejorar por 1150 monedas", "Daño por Bala: 2.10", "Tamaño Cargador: 51",
          "Balas Totales: 185"},
         "FusilAsalto",
         2.1000001f,
         51,
         185},
        {3,
         1,
         100,
         {"Nivel 2", "Mejorar por 300 monedas", "Daño por Bala: 5", "Tamaño Cargador: 13",
          "Balas Totales: 55"},
         "RifleFrancotirador",
         5.f,
         13,
         55},
        {3,
         10,
         10000,
         {"Nivel 11", "Mejorar por 2100 monedas", "Daño por Bala: 14", "Tamaño Cargador: 40",
          "Balas Totales: 100"},
         "RifleFrancotirador",
         14.f,
         40,
         100},
    };
    // Written out because the names follow no single pattern: the pistol's magazine and reserve
    // labels carry no weapon name, the others do. Rows count from 0 and upgrade numbers from 1,
    // hence the c.tipo - 1 below.
    const char* names[3][5] = {
        {"PistolaNivelText", "PrecioMejorarPistolaText", "DanoPistolaText", "TamanoCargadorText",
         "BalasTotalesText"},
        {"FusilNivelText", "PrecioMejorarFusilText", "DanoFusilText", "TamanoCargadorFusilText",
         "BalasTotalesFusilText"},
        {"RifleNivelText", "PrecioMejorarRifleText", "DanoRifleText", "TamanoCargadorRifleText",
         "BalasTotalesRifleText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("weapon " + std::to_string(c.tipo) + " after " + std::to_string(c.upgrades));
        newRun();
        forgetSave();
        loadRealLevel();
        giveCoins(c.cost);
        WeaponRanged& w = firearm(c.weapon);
        // Read before the upgrades, which enlarge the magazine without filling it.
        const int loaded = w.currentBullets;
        for (int i = 0; i < c.upgrades; ++i)
            tap("BotonMejorar" + std::to_string(c.tipo));
        EXPECT_EQ(coins(), 0);
        const auto* n = names[c.tipo - 1];
        EXPECT_EQ(panel(n[0], n[1], n[2], n[3], n[4]), c.labels);
        EXPECT_EQ(w.damage, c.damage);
        EXPECT_EQ(w.bulletsPerMag, c.mag);
        EXPECT_EQ(w.maxAmmo, c.total);
        EXPECT_EQ(w.currentBullets, loaded) << "the loaded bullets stay";
        // One more, without the coins for it: only the error sound.
        sounds();
        tap("BotonMejorar" + std::to_string(c.tipo));
        EXPECT_EQ(sounds(), Strings{"SonidoError"});
        EXPECT_EQ(panel(n[0], n[1], n[2], n[3], n[4]), c.labels);
    }
}

TEST_F(TiendaScriptTest, DamageLabelsWriteTheDecimalSeparatorOfTheDevicesCulture) {
    loadMenu();
    // Changed on the running world after the menu has loaded, so the two upgrades below are what
    // rewrites the labels with the new separator. The sniper rifle's 4 is a whole number and shows
    // none.
    engine::NumberFormat::of(world()) = engine::NumberFormat::forLocale("es_ES.UTF-8");
    giveCoins(100 + 100);
    shop().ComprarMejorarArma(1);
    shop().ComprarMejorarArma(2);
    EXPECT_EQ(text("DanoPistolaText"), "Daño por Bala: 1,25");
    EXPECT_EQ(text("DanoFusilText"), "Daño por Bala: 0,90");
    EXPECT_EQ(text("DanoRifleText"), "Daño por Bala: 4");
}

TEST_F(TiendaScriptTest, TheAssaultRiflesDriftingDamageShowsTwoDecimalsAndIsSavedAsStored) {
    loadMenu();
    // The prices of four upgrades in a row, 1300 in all.
    giveCoins(100 + 250 + 400 + 550);
    for (int i = 0; i < 4; ++i)
        shop().ComprarMejorarArma(2);
    EXPECT_EQ(text("DanoFusilText"), "Daño por Bala: 1.50");
    // Adding 0.2f four times to 0.7f gives 1.5000001f. The label rounds it to 1.50, while the
    // static value and the file keep the stored number, so saving and loading do not change the
    // damage.
    EXPECT_EQ(TiendaScript::DanoFusil, 1.5000001f);
    EXPECT_NE(TiendaScript::DanoFusil, 1.5f);
    EXPECT_NE(readSave().find("\"DanoFusil\":1.5000001"), std::string::npos) << readSave();
}

TEST_F(TiendaScriptTest, UpgradeNumbersOutsideOneToThreeDoNothing) {
    loadMenu();
    giveCoins(5000);
    const Datos before = current();
    sounds();
    forgetSave();
    // 0 and 4 border the valid range and -1 lies below it. Unlike the skin shops, this one does
    // not save after a number out of range.
    for (int tipo : {0, 4, -1})
        shop().ComprarMejorarArma(tipo);
    EXPECT_EQ(current(), before);
    EXPECT_EQ(sounds(), Strings{});
    EXPECT_FALSE(saved());
}

TEST_F(TiendaScriptTest, AnUnownedSniperRifleIsUpgradedWhenTheOperationIsReached) {
    loadMenu();
    giveCoins(100);
    // The operation does not look at ownership: 100 coins take the sniper rifle from level 1 to
    // level 2 while its flag stays false.
    shop().ComprarMejorarArma(3);
    EXPECT_FALSE(TiendaScript::RifleFrancotiradorComprado);
    EXPECT_EQ(TiendaScript::RifleNivel, 2);
    EXPECT_EQ(coins(), 0);
}

TEST_F(TiendaScriptTest, ErasingProgressResetsTheSeventeenValuesAndLeavesTheSkins) {
    Datos d = distinctValues();
    d.Monedas = 5000;
    writeSave(d.toJson());
    loadMenu();
    tap("BotonBorrarPartida");
    tap("BotonBorrarSi");
    // The labels stay until the reload.
    EXPECT_EQ(text("PistolaNivelText"), "Nivel 7");
    // The scene reloads in this frame; before it the values are already reset but the labels still
    // show the old ones.
    stepFrame();

    // Starts from the values used when there is no file, and copies back the fields that erasing
    // must leave alone. A field not listed below is therefore expected to be reset, so a new one
    // that should survive has to be added to a list.
    Datos expected = Datos::noFileValues();
    for (auto field : {&Datos::CalidadGrafica, &Datos::HordaRecord, &Datos::NumeroParaIniciar,
                       &Datos::UltimoGuanteEquipado, &Datos::UltimoRifleFrancotiradorEquipado,
                       &Datos::UltimoRifleAsaltoEquipado, &Datos::UltimaPistolaEquipado})
        expected.*field = d.*field;
    // A loop of its own, because pointers to int members and to bool members cannot share one
    // initializer list.
    for (auto field : {&Datos::Guante1Comprado, &Datos::Guante2Comprado, &Datos::Guante3Comprado,
                       &Datos::RifleFrancotirador1Comprado, &Datos::RifleFrancotirador2Comprado,
                       &Datos::RifleFrancotirador3Comprado, &Datos::RifleAsalto1Comprado,
                       &Datos::RifleAsalto2Comprado, &Datos::RifleAsalto3Comprado, &Datos::Pistola1Comprado,
                       &Datos::Pistola2Comprado, &Datos::Pistola3Comprado})
        expected.*field = d.*field;
    expected.Monedas = 0;
    expected.AnunciosEliminadosComprado = false;
    EXPECT_EQ(current(), expected);
    EXPECT_EQ(savedRecord(), expected);
    EXPECT_EQ(panel("FusilNivelText", "PrecioMejorarFusilText", "DanoFusilText", "TamanoCargadorFusilText",
                    "BalasTotalesFusilText"),
              (Strings{"Nivel 1", "Mejorar por 100 monedas", "Daño por Bala: 0.70", "Tamaño Cargador: 30",
                       "Balas Totales: 150"}));
    EXPECT_TRUE(active("BotonComprarFusilAsalto"));
}

TEST_F(TiendaScriptTest, ALevelsFirearmsStartWithTheShopsMagazineReserveAndDamage) {
    Datos d = Datos::noFileValues();
    // These are the values after one pistol, four assault rifle and two sniper rifle upgrades: the
    // assault rifle has 30 + 4 * 3 = 42 and 150 + 4 * 5 = 170. The saved levels are left as they
    // were, so the firearms must take the numbers themselves and not work them out from a level.
    d.DanoPistola = 1.25f;
    d.TamanoCargador = 13;
    d.BalasTotales = 205;
    d.DanoFusil = 1.5000001f;
    d.TamanoCargadorFusil = 42;
    d.BalasTotalesFusil = 170;
    d.DanoRifle = 6;
    d.TamanoCargadorRifle = 16;
    d.BalasTotalesRifle = 60;
    writeSave(d.toJson());
    loadRealLevel();
    stepFrame();
    EXPECT_EQ(text("ammoText"), "13 / 205");
    struct Expect {
        const char* weapon;
        float damage;
        int mag, total;
    };
    for (const Expect& e : {Expect{"Pistola", 1.25f, 13, 205}, Expect{"FusilAsalto", 1.5000001f, 42, 170},
                            Expect{"RifleFrancotirador", 6.f, 16, 60}}) {
        SCOPED_TRACE(e.weapon);
        WeaponRanged& w = firearm(e.weapon);
        EXPECT_EQ(w.damage, e.damage);
        EXPECT_EQ(w.bulletsPerMag, e.mag);
        EXPECT_EQ(w.maxAmmo, e.total);
    }
    // The pistol begins with the shop's magazine loaded, which is also the 13 in front of the
    // slash in the ammo label.
    EXPECT_EQ(firearm("Pistola").currentBullets, 13);
    // The assault rifle loads the shop's magazine when it is first shown.
    WeaponManager::weaponManager->EquiparArma(1);
    // Changing weapons takes time, so the label is read after 0.7 s. The index 1 given to
    // EquiparArma is the assault rifle, which the shop's upgrades call number 2.
    stepSeconds(0.7f);
    EXPECT_EQ(text("ammoText"), "42 / 170");
}

TEST_F(TiendaScriptTest, WithoutItsWeaponSetTheShopSaysSoOnceAndStillSells) {
    // The level's weapon set is gone once the menu has loaded; the menu's shop must not reach it.
    loadRealLevel();
    ASSERT_TRUE(WeaponManager::weaponManager);
    loadMenu();
    // The menu's player has a weapon set of its own; take that away as well.
    ASSERT_TRUE(WeaponManager::weaponManager);
    engine::Behaviour::destroy(WeaponManager::weaponManager->gameObject());
    // The static pointer tests false once this frame has completed the destruction.
    stepFrame();
    EXPECT_FALSE(WeaponManager::weaponManager);
    // Exactly two upgrades, 100 + 250. Two are needed to show that the message is not repeated,
    // and they take the magazine from 10 to 16.
    giveCoins(350);
    shop().ComprarMejorarArma(1);
    shop().ComprarMejorarArma(1);
    EXPECT_EQ(text("TamanoCargadorText"), "Tamaño Cargador: 16");
    int said = 0;
    for (const auto& l : lines(engine::LogLevel::Info))
        said += l.find("TiendaScript: no WeaponManager in this scene") != std::string::npos;
    EXPECT_EQ(said, 1);
    // A scene without weapons is reported at info level, so no error line may appear.
    EXPECT_EQ(lines(engine::LogLevel::Error), Strings{});
}

TEST_F(TiendaScriptTest, AWeaponObjectWithoutItsFirearmIsSkippedWithOneErrorLine) {
    loadRealLevel();
    // Puts an object without a WeaponRanged in the pistol's place, so the shop finds the weapon
    // object but no firearm on it.
    WeaponManager::weaponManager->Pistola = &world().createObject("PistolaSinArma");
    giveCoins(350);
    shop().ComprarMejorarArma(1);
    shop().ComprarMejorarArma(1);
    EXPECT_EQ(text("TamanoCargadorText"), "Tamaño Cargador: 16");
    // Counts all error lines of the run, so an unrelated error would fail the test as surely as a
    // second report of the pistol.
    EXPECT_EQ(lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(firearm("FusilAsalto").bulletsPerMag, 30) << "the others are still written";
}

} // namespace
