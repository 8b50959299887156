/*
 * Sells and upgrades weapons through constant tables that point at the shop's static values, scene
 * labels and locks, so one set of methods serves all three firearms. A weapon number from 1 to 3,
 * less 1, picks the table row. A purchase or upgrade checks the balance, takes the coins, changes
 * the statics and saves. An upgrade then goes through refresh, which rewrites the panel and ends
 * by copying the values into the firearm component, if the scene has one.
 */
#include "Tienda/TiendaScript.h"

#include <array>
#include <string>
#include <type_traits>

#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/SavedFields.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/NumberFormat.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"

namespace {

constexpr std::string_view kWho = "TiendaScript";

using Label = engine::Ref<engine::Text> TiendaScript::*;
using ObjectField = engine::Ref<engine::GameObject> TiendaScript::*;

// The field's name is passed along because a member pointer cannot give it for the log line when
// the label is missing.
void writeLabel(const TiendaScript& t, Label label, const char* name, const std::string& text) {
    if (engine::Text* l = Requerido(t.*label, kWho, name)) l->setText(text);
}

// A missing object is passed over without a log line, unlike a missing label.
void hide(const TiendaScript& t, ObjectField field) {
    if (engine::GameObject* o = (t.*field).get()) o->setActive(false);
}

// One firearm's values, its panel's labels and its object in the weapon set.
struct Firearm {
    // These five point at TiendaScript's statics, so an upgrade made through a const Firearm still
    // changes the saved values.
    int* level;
    int* price;
    float* damage;
    int* magazine;
    int* reserve;
    // Added to the price after each upgrade, so upgrades get dearer by a fixed amount.
    int priceStep;
    float damageStep;
    // Set for the assault rifle, whose 0.2 step has no exact binary form; the steps 0.25 and 1.0
    // have one.
    bool twoDecimals;
    // In the order in which refresh builds its texts: level, price, damage, magazine, reserve.
    // labelNames must follow the same order, or the log names the wrong field.
    std::array<Label, 5> labels;
    std::array<const char*, 5> labelNames;
    engine::Ref<engine::GameObject> WeaponManager::*weaponObject;
    const char* objectName;
};

// A larger firearm for sale.
struct Purchase {
    int price;
    bool* owned;
    ObjectField buyControl;
    // Hidden together with the buy control, also when an already owned weapon is bought again.
    ObjectField weaponLock;
    // Covers the weapon's upgrade panel; ComprarMejorarArma does not test ownership, so hiding
    // this is what opens upgrades to the player.
    ObjectField upgradeLock;
};

using T = TiendaScript;

// The rows are filled by position, so a new field in Firearm must be added at the same place in
// all three.
const Firearm kPistol{&T::PistolaNivel,
                      &T::PrecioMejorarPistola,
                      &T::DanoPistola,
                      &T::TamanoCargador,
                      &T::BalasTotales,
                      150,
                      0.25f,
                      false,
                      {&T::PistolaNivelText, &T::PrecioMejorarPistolaText, &T::DanoPistolaText,
                       &T::TamanoCargadorText, &T::BalasTotalesText},
                      {"PistolaNivelText", "PrecioMejorarPistolaText", "DanoPistolaText",
                       "TamanoCargadorText", "BalasTotalesText"},
                      &WeaponManager::Pistola,
                      "Pistola"};
const Firearm kAssaultRifle{&T::FusilNivel,
                            &T::PrecioMejorarFusil,
                            &T::DanoFusil,
                            &T::TamanoCargadorFusil,
                            &T::BalasTotalesFusil,
                            150,
                            0.2f,
                            true,
                            {&T::FusilNivelText, &T::PrecioMejorarFusilText, &T::DanoFusilText,
                             &T::TamanoCargadorFusilText, &T::BalasTotalesFusilText},
                            {"FusilNivelText", "PrecioMejorarFusilText", "DanoFusilText",
                             "TamanoCargadorFusilText", "BalasTotalesFusilText"},
                            &WeaponManager::FusilAsalto,
                            "FusilAsalto"};
const Firearm kSniperRifle{&T::RifleNivel,
                           &T::PrecioMejorarRifle,
                           &T::DanoRifle,
                           &T::TamanoCargadorRifle,
                           &T::BalasTotalesRifle,
                           200,
                           1.0f,
                           false,
                           {&T::RifleNivelText, &T::PrecioMejorarRifleText, &T::DanoRifleText,
                            &T::TamanoCargadorRifleText, &T::BalasTotalesRifleText},
                           {"RifleNivelText", "PrecioMejorarRifleText", "DanoRifleText",
                            "TamanoCargadorRifleText", "BalasTotalesRifleText"},
                           &WeaponManager::RifleFrancotirador,
                           "RifleFrancotirador"};

const Purchase kAssaultRiflePurchase{T::kAssaultRiflePrice, &T::FusilAsaltoComprado,
                                     &T::BotonComprarFusilAsalto, &T::MetralletaBloqueada,
                                     &T::FusilBloqueadoParaMejorar};
const Purchase kSniperRiflePurchase{T::kSniperRiflePrice, &T::RifleFrancotiradorComprado,
                                    &T::BotonComprarRifleFrancotirador, &T::RifleBloqueada,
                                    &T::RifleBloqueadoParaMejorar};

// Indexed by weapon number less 1: pistol, assault rifle, sniper rifle.
const Firearm* const kFirearms[] = {&kPistol, &kAssaultRifle, &kSniperRifle};
// The pistol is not for sale, so its slot is null; it is kept so that both tables share one index,
// and buy must not be given 1.
const Purchase* const kPurchases[] = {nullptr, &kAssaultRiflePurchase, &kSniperRiflePurchase};

} // namespace

void TiendaScript::registerOperations(engine::Operations<TiendaScript>& ops) {
    ops.add("ComprarFusilAsalto", &TiendaScript::ComprarFusilAsalto);
    ops.add("ComprarRifleFrancotirador", &TiendaScript::ComprarRifleFrancotirador);
    ops.add("ComprarMejorarArma", &TiendaScript::ComprarMejorarArma);
}

void TiendaScript::awake() {
    tiendaScript = this;
}

void TiendaScript::onSceneLoaded(const engine::SceneInfo&) {
    // The firearm in hand loads its first magazine at its own start, in no fixed order against
    // ours; written now, every level begins with the shop's magazine, reserve and damage.
    for (int weapon = 1; weapon <= 3; ++weapon)
        writeToFirearm(weapon);
}

void TiendaScript::start() {
    // The scene shows the locks and buy controls by default, so each load has to hide them again
    // for weapons already owned.
    for (const Purchase* c : {&kAssaultRiflePurchase, &kSniperRiflePurchase})
        if (*c->owned) {
            hide(*this, c->buyControl);
            hide(*this, c->weaponLock);
            hide(*this, c->upgradeLock);
        }
    // Each of these three calls also writes the values into its firearm, not just the labels.
    ActualizarMejorasPistola();
    ActualizarMejorasFusil();
    ActualizarRifleFrancotirador();
}

void TiendaScript::ComprarFusilAsalto() {
    buy(2);
}

void TiendaScript::ComprarRifleFrancotirador() {
    buy(3);
}

// Tipo must be 2 or 3. Ownership is looked at before the balance, so a second purchase of the same
// weapon takes no coins.
void TiendaScript::buy(int Tipo) {
    const Purchase& c = *kPurchases[Tipo - 1];
    if (*c.owned) {
        hide(*this, c.buyControl);
        hide(*this, c.weaponLock);
        return;
    }
    GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager");
    // A missing manager is refused like a low balance. The test is strict, so exactly 1000 coins
    // still buy the assault rifle.
    if (!gm || gm->MonedasVisibles < c.price) {
        SoundManager::play(&SoundManager::SonidoError);
        return;
    }
    SoundManager::play(&SoundManager::SonidoKaching);
    *c.owned = true;
    gm->RestaMonedas(c.price);
    hide(*this, c.buyControl);
    hide(*this, c.weaponLock);
    hide(*this, c.upgradeLock);
    // Comes after both the charge and the ownership flag, so that the file holds the two together.
    CargarYGuardar::Guardar();
}

// Tipo comes from the caller unchecked, so the range test must stand before the table lookup.
void TiendaScript::ComprarMejorarArma(int Tipo) {
    if (Tipo < 1 || Tipo > 3) return;
    const Firearm& a = *kFirearms[Tipo - 1];
    GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager");
    if (!gm || gm->MonedasVisibles < *a.price) {
        SoundManager::play(&SoundManager::SonidoError);
        return;
    }
    // Charges the current price, so it must run before the price is raised. For example, a pistol
    // with price 300, magazine 10 and reserve 50 costs 300 to upgrade and then stands at 450, 13
    // and 55.
    gm->RestaMonedas(*a.price);
    *a.level += 1;
    *a.price += a.priceStep;
    *a.magazine += 3;
    *a.reserve += 5;
    *a.damage += a.damageStep; // single precision, drift and all: what is saved and what the firearm gets
    // Saved once all five values have moved, so that the file does not hold a half-made upgrade.
    CargarYGuardar::Guardar();
    SoundManager::play(&SoundManager::SonidoKaching);
    // Shows the new values and hands them to the firearm; without it the upgrade would wait for
    // the next scene load.
    refresh(Tipo);
}

void TiendaScript::ActualizarMejorasPistola() {
    refresh(1);
}

void TiendaScript::ActualizarMejorasFusil() {
    refresh(2);
}

void TiendaScript::ActualizarRifleFrancotirador() {
    refresh(3);
}

// Rebuilds the whole panel from the statics, so it can be called at any time and repeated without
// adding anything up.
void TiendaScript::refresh(int Tipo) {
    const Firearm& a = *kFirearms[Tipo - 1];
    // The assault rifle's damage drifts in single precision (1.5000001 after four upgrades); two
    // fixed decimals hide it.
    const engine::NumberFormat& numbers = engine::NumberFormat::current();
    const std::string damage = a.twoDecimals ? numbers.fixed(*a.damage, 2) : numbers.general(*a.damage);
    // Same order as Firearm::labels; the loop below pairs text and label by index alone.
    const std::string texts[] = {
        "Nivel " + std::to_string(*a.level), "Mejorar por " + std::to_string(*a.price) + " monedas",
        "Daño por Bala: " + damage, "Tamaño Cargador: " + std::to_string(*a.magazine),
        "Balas Totales: " + std::to_string(*a.reserve)};
    for (std::size_t i = 0; i < 5; ++i)
        writeLabel(*this, a.labels[i], a.labelNames[i], texts[i]);
    // Runs even when labels are missing, since writeLabel logs and carries on.
    writeToFirearm(Tipo);
}

// Copies the values one way, from shop to firearm. Nothing is read back, so the statics stay the
// source of truth across scenes.
void TiendaScript::writeToFirearm(int Tipo) {
    const Firearm& a = *kFirearms[Tipo - 1];
    WeaponManager* wm = WeaponManager::weaponManager.get();
    if (!wm) {
        // A scene without the weapon set (the menu) has no firearm to write; the values are kept.
        noFirearm_.info(std::string(kWho) +
                        ": no WeaponManager in this scene; the upgrades reach the firearms in play");
        return;
    }
    // A missing weapon object and an object without a WeaponRanged both end as a null firearm and
    // share one error message.
    engine::GameObject* o = (wm->*a.weaponObject).get();
    WeaponRanged* firearm = o ? o->getComponent<WeaponRanged>() : nullptr;
    if (!firearm) {
        noFirearm_.error(std::string(kWho) + ": the WeaponManager has no firearm on " + a.objectName +
                         "; its upgrades do not reach it");
        return;
    }
    // Plain assignments of totals, not increments, so the repeated writes at scene load, start and
    // upgrade do not add up.
    firearm->damage = *a.damage;
    firearm->bulletsPerMag = *a.magazine;
    firearm->maxAmmo = *a.reserve;
}

// Works from the list of saved fields rather than naming the values here, so a row added there for
// this class is reset too.
void TiendaScript::TiendaBorrarPartida() {
    // A new game's weapon values: the no-file value of every saved row this class owns.
    const auto d = CargarYGuardar::DatosAGuardar::noFileValues();
// Expands to one statement per saved row and assigns only where the owner is TiendaScript. This is
// not a template, so the skipped assignments are still compiled: in every row, owner::name and
// d.name must exist and be assignable.
#define BODYGUARD_RESET_SHOP(type, name, owner, noFile, legacy)                                              \
    if constexpr (std::is_same_v<owner, TiendaScript>) owner::name = d.name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_RESET_SHOP)
#undef BODYGUARD_RESET_SHOP
}
