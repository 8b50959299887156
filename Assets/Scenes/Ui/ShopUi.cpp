/*
 * Builds the shop: its opener, its full-size panel, and the script objects that carry out the
 * purchases. Two tables drive it. One pairs object names and operations with pointers to
 * TiendaScript fields, so a single loop builds every weapon column and fills the script; the other
 * gives the names and colours of the skin rows and of the materials handed to WeaponSkins. The
 * canvas's weapon panel should exist before buildShop runs, as the weapon locks are laid over its
 * choice controls; without it they stand beside the column titles.
 */
#include "Scenes/Ui/ShopUi.h"

#include <array>
#include <memory>
#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "FPS/WeaponSkins.h"
#include "Scenes/Rig/PlayerRig.h"
#include "Scenes/Ui/SceneUi.h"
#include "Tienda/SkinShop.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"
#include "Tienda/TiendaScript.h"

namespace scenes::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::call;
using ui::label;
using ui::placed;

using namespace scenes::ui::anchors;
constexpr Color kControlFace{0.2f, 0.2f, 0.25f, 0.95f};
// Opaque: what a lock covers must not show through it.
constexpr Color kLockFace{0.05f, 0.05f, 0.05f, 1.f};
// The rows of the panel, from its top edge: the bar with the close control and the coins, the
// weapon columns, then the skin rows. They fit the shortest safe area of a phone held sideways.
constexpr float kBarY = -55;
// These are centres, so half of each height counts on both sides: the title, 50 high, ends at -175
// and the buy control, 56 high, begins at -180.
constexpr float kTitleY = -150;
constexpr float kBuyY = -208;
constexpr float kFirstStatY = -262;
// The fifth label stands at -262 - 4 x 40 = -422 and ends at -441, just above the upgrade control,
// which begins at -460.
constexpr float kStatStep = 40;
constexpr float kUpgradeY = -495;
constexpr float kFirstSkinY = -600;
// The fourth row stands at -600 - 3 x 105 = -915. Its controls are 95 high, so the panel needs
// 962.5 units of height; a larger step or another row adds to that.
constexpr float kSkinStep = 105;

// The three colour schemes of each item; skin 1 is how the item is built.
struct SkinColours {
    const char* item;    // the labels' item word
    // Differs from `item` for the gloves alone: "BotonGuante1" stands beside "TituloGuantes" and
    // "PrecioColor1Guantes".
    const char* control; // the controls' item word
    const char* caption; // the row's title
    std::array<Color, 3> colours;
};
// The order is relied on: buildShop and addSkinApplier pick the rows by index, so moving one here
// would give an item another's colours.
constexpr std::array<SkinColours, 4> kSkins = {{
    {"Guantes", "Guante", "Guantes", {{{0.32f, 0.26f, 0.2f}, {0.8f, 0.1f, 0.1f}, {0.15f, 0.4f, 0.95f}}}},
    {"Pistola", "Pistola", "Pistola", {{{0.32f, 0.32f, 0.36f}, {0.9f, 0.72f, 0.15f}, {0.2f, 0.75f, 0.3f}}}},
    {"RifleAsalto",
     "RifleAsalto",
     "Fusil de Asalto",
     {{{0.25f, 0.22f, 0.15f}, {0.85f, 0.7f, 0.5f}, {0.6f, 0.2f, 0.8f}}}},
    {"RifleFrancotirador",
     "RifleFrancotirador",
     "Rifle Francotirador",
     {{{0.1f, 0.18f, 0.12f}, {0.92f, 0.92f, 0.96f}, {1.f, 0.45f, 0.05f}}}},
}};

// Returns the button, ready for a binding. The caption child is named after the control, as in
// "TextoBotonMejorar1".
engine::Button& control(engine::World& world, GameObject& parent, const std::string& name,
                        const char* caption, Vec2 anchor, Vec2 centre, Vec2 size, int fontSize) {
    GameObject& o = placed(world, parent, name, anchor, centre, size);
    return ui::button(o, kControlFace, caption, fontSize, "Texto" + name);
}

// Drawn over what it locks and catching its touches, so an unowned weapon is neither chosen nor
// upgraded; the shop hides it once the weapon is bought.
GameObject& lock(engine::World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 centre,
                 Vec2 size) {
    GameObject& o = placed(world, parent, name, anchor, centre, size);
    o.addComponent<engine::Image>().setColor(kLockFace);
    label(world, o, std::string("Texto") + name, "Bloqueado", kMiddle, {0, 0}, size, 24);
    return o;
}

// One weapon's column: title, buy control, five stat labels, upgrade control and its lock.
struct Column {
    const char* title;
    // A pointer to member names a field without naming a shop; `shop.*(c.buy)` then reaches that
    // field in the actual script.
    engine::Ref<engine::GameObject> TiendaScript::*buy; // null for the pistol, which is always owned
    const char* buyName;
    int price;
    const char* buyOperation;
    std::array<engine::Ref<engine::Text> TiendaScript::*, 5> labels;
    // Runs in step with `labels`: entry k names the object stored in field k. Entry 0 also names
    // the title, as in "TituloPistolaNivelText".
    std::array<const char*, 5> labelNames;
    engine::Ref<engine::GameObject> TiendaScript::*upgradeLock; // null for the pistol
    const char* upgradeLockName;
    // Set or null together with `upgradeLock`: the loop tests only that one before it uses both.
    engine::Ref<engine::GameObject> TiendaScript::*weaponLock;
    const char* weaponLockName;
};

using T = TiendaScript;
// The position of a column carries meaning: it decides the upgrade number passed to the shop and
// which weapon choice gets the lock.
const std::array<Column, 3> kColumns = {{
    {"Pistola",
     nullptr,
     nullptr,
     0,
     nullptr,
     {&T::PistolaNivelText, &T::PrecioMejorarPistolaText, &T::DanoPistolaText, &T::TamanoCargadorText,
      &T::BalasTotalesText},
     {"PistolaNivelText", "PrecioMejorarPistolaText", "DanoPistolaText", "TamanoCargadorText",
      "BalasTotalesText"},
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"Fusil de Asalto",
     &T::BotonComprarFusilAsalto,
     "BotonComprarFusilAsalto",
     T::kAssaultRiflePrice,
     "ComprarFusilAsalto",
     {&T::FusilNivelText, &T::PrecioMejorarFusilText, &T::DanoFusilText, &T::TamanoCargadorFusilText,
      &T::BalasTotalesFusilText},
     {"FusilNivelText", "PrecioMejorarFusilText", "DanoFusilText", "TamanoCargadorFusilText",
      "BalasTotalesFusilText"},
     &T::FusilBloqueadoParaMejorar,
     "FusilBloqueadoParaMejorar",
     &T::MetralletaBloqueada,
     "MetralletaBloqueada"},
    {"Rifle Francotirador",
     &T::BotonComprarRifleFrancotirador,
     "BotonComprarRifleFrancotirador",
     T::kSniperRiflePrice,
     "ComprarRifleFrancotirador",
     {&T::RifleNivelText, &T::PrecioMejorarRifleText, &T::DanoRifleText, &T::TamanoCargadorRifleText,
      &T::BalasTotalesRifleText},
     {"RifleNivelText", "PrecioMejorarRifleText", "DanoRifleText", "TamanoCargadorRifleText",
      "BalasTotalesRifleText"},
     &T::RifleBloqueadoParaMejorar,
     "RifleBloqueadoParaMejorar",
     &T::RifleBloqueada,
     "RifleBloqueada"},
}};

void addWeaponColumns(engine::World& world, GameObject& panel, TiendaScript& shop, GameObject& shopObject,
                      GameObject* weaponPanel) {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const Column& c = kColumns[i];
        // Puts each column in the middle of a third of the panel: 1/6, 3/6 and 5/6 of its width.
        const Vec2 top{(1.f + 2.f * float(i)) / 6.f, 1};
        // A column with a lock has its title moved 80 to the left. The title then ends 130 right
        // of the column's middle, and the lock mark that may stand beside it begins at 160.
        label(world, panel, std::string("Titulo") + c.labelNames[0], c.title, top,
              {c.weaponLock ? -80.f : 0.f, kTitleY}, {420, 50}, 34);
        // The price in the caption is the script's own constant, taken from the table, so it is
        // not typed a second time here.
        if (c.buy) {
            const std::string caption = "Comprar por " + std::to_string(c.price) + " monedas";
            auto& buy = control(world, panel, c.buyName, caption.c_str(), top, {0, kBuyY}, {440, 56}, 26);
            buy.onClick.push_back(call(shopObject, c.buyOperation));
            shop.*(c.buy) = &buy.gameObject();
        }
        // Created empty; the script gets each label through its field.
        for (std::size_t k = 0; k < 5; ++k)
            shop.*(c.labels[k]) = &label(world, panel, c.labelNames[k], "", top,
                                         {0, kFirstStatY - kStatStep * float(k)}, {560, 38}, 28);
        // Upgrade numbers count from 1, weapon choices from 0: the second column makes
        // "BotonMejorar2" and passes 2, but looks up "BotonArma1".
        const std::string upgrade = "BotonMejorar" + std::to_string(i + 1);
        control(world, panel, upgrade, "Mejorar", top, {0, kUpgradeY}, {360, 70}, 30)
            .onClick.push_back(call(shopObject, "ComprarMejorarArma", static_cast<int>(i + 1)));
        // The pistol's column ends here, as it has nothing to lock.
        if (!c.upgradeLock) continue;
        // Takes the same anchor, centre and size as the upgrade control just made, so it covers
        // exactly that.
        shop.*(c.upgradeLock) = &lock(world, panel, c.upgradeLockName, top, {0, kUpgradeY}, {360, 70});

        // The lookup may fail at three points: no weapon panel, no child of that name, or no
        // rectangle on it. Each leads to the small mark beside the title, so the field is set in
        // every case.
        GameObject* choice = weaponPanel ? weaponPanel->findChild("BotonArma" + std::to_string(i)) : nullptr;
        if (auto* rect = choice ? choice->getComponent<engine::RectTransform>() : nullptr)
            shop.*(c.weaponLock) = &ui::stretched(world, *weaponPanel, c.weaponLockName, rect->anchorMin(),
                                                  rect->anchorMax(), rect->offsetMin(), rect->offsetMax());
        else
            shop.*(c.weaponLock) = &placed(world, panel, c.weaponLockName, top, {225, kTitleY}, {130, 36});
        // Reads back the field set by either branch, so both kinds of lock get the same face and
        // caption.
        GameObject& weaponLock = *(shop.*(c.weaponLock));
        weaponLock.addComponent<engine::Image>().setColor(kLockFace);
        label(world, weaponLock, std::string("Texto") + c.weaponLockName, "Bloqueado", kMiddle, {0, 0},
              {130, 36}, 18);
    }
}

// One row of three skin controls; each control's label is the shop's price label of that skin.
void addSkinRow(engine::World& world, GameObject& panel, const SkinColours& s, float y, SkinShop& shop,
                const char* operation) {
    // Spans 30 to 430 units from the left edge, clear of the first skin control, which begins at
    // 490.
    label(world, panel, std::string("Titulo") + s.item, s.caption, kTopLeft, {230, y}, {400, 80}, 30);
    engine::Ref<engine::Text> SkinShop::*const prices[] = {&SkinShop::PrecioColor1, &SkinShop::PrecioColor2,
                                                           &SkinShop::PrecioColor3};
    // Skins count from 1 in names and in the argument, while the tables count from 0. For the
    // pistol's second skin, "BotonPistola2" passes 2 and uses price and colour 1. The controls
    // stand at 700, 1150 and 1600, with 30 units between them.
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        GameObject& o = placed(world, panel, "Boton" + std::string(s.control) + number, kTopLeft,
                               {700 + 450 * float(n - 1), y}, {420, 95});
        // Built without a caption, because the price label made below takes its place.
        ui::button(o, kControlFace, nullptr).onClick.push_back(call(shop.gameObject(), operation, n));
        // Covers 15 to 95 units from the control's left edge; the price label begins at 95, so the
        // two meet without overlapping.
        GameObject& swatch =
            placed(world, o, "Muestra" + std::string(s.item) + number, {0, 0.5f}, {55, 0}, {80, 75});
        auto& swatchImage = swatch.addComponent<engine::Image>();
        swatchImage.setColor(s.colours[static_cast<std::size_t>(n - 1)]);
        // It lies on the button's face and would otherwise take touches meant for the button.
        swatchImage.setRaycastTarget(false);
        const std::string price =
            std::to_string(SkinShop::kPrices[static_cast<std::size_t>(n - 1)]) + " monedas";
        shop.*prices[n - 1] =
            &label(world, o, "PrecioColor" + number + s.item, price, kMiddle, {45, 0}, {320, 90}, 24);
    }
}

// Gives each skin shop an object of its own, to which the row's bindings are addressed. `Shop`
// must derive from SkinShop, since addSkinRow takes the result as one.
template <class Shop>
Shop& skinShop(engine::World& world, const char* name) {
    return world.createObject(name).addComponent<Shop>();
}

// `n` counts from 1 to 3. Row 0 with n = 2 gives "Color2Guantes" in the second glove colour,
// matching the WeaponSkins field it goes to.
std::shared_ptr<engine::Material> material(const SkinColours& s, int n) {
    return std::make_shared<engine::Material>(
        engine::Material{"Color" + std::to_string(n) + s.item, s.colours[static_cast<std::size_t>(n - 1)]});
}

// Connects the colours of the table with the models of the player's rig. The indices 0 to 3 are
// the rows of kSkins: gloves, pistol, assault rifle, sniper rifle.
void addSkinApplier(engine::World& world, const rig::PlayerRig& rig) {
    auto& skins = world.createObject("WeaponSkins").addComponent<WeaponSkins>();
    skins.Color1Guantes = material(kSkins[0], 1);
    skins.Color2Guantes = material(kSkins[0], 2);
    skins.Color3Guantes = material(kSkins[0], 3);
    skins.Color1Pistola = material(kSkins[1], 1);
    skins.Color2Pistola = material(kSkins[1], 2);
    skins.Color3Pistola = material(kSkins[1], 3);
    skins.Color1RifleAsalto = material(kSkins[2], 1);
    skins.Color2RifleAsalto = material(kSkins[2], 2);
    skins.Color3RifleAsalto = material(kSkins[2], 3);
    skins.Color1RifleFrancotirador = material(kSkins[3], 1);
    skins.Color2RifleFrancotirador = material(kSkins[3], 2);
    skins.Color3RifleFrancotirador = material(kSkins[3], 3);
    // The rig has gloves for each of four weapons, the knife included, though the knife has no
    // skin row of its own.
    skins.GuantesCuchillo = rig.glovesKnife;
    skins.GuantesPistola = rig.glovesPistol;
    skins.GuantesRifleAsalto = rig.glovesAssaultRifle;
    skins.GuantesRifleFrancotirador = rig.glovesSniperRifle;
    skins.Pistola = rig.pistolModel;
    skins.RifleAsalto = rig.assaultRifleModel;
    skins.RifleFrancotirador = rig.sniperRifleModel;
}

} // namespace

void buildShop(engine::World& world, CanvasScript& canvas, GameObject& parent, Vec2 openerCentre,
               const rig::PlayerRig* rig) {
    GameObject& shopObject = world.createObject("TiendaScript");
    auto& shop = shopObject.addComponent<TiendaScript>();
    // Without a rig there are no models to colour, so no WeaponSkins object is made; the shop and
    // its skin rows are built all the same.
    if (rig) addSkinApplier(world, *rig);

    GameObject& opener = placed(world, parent, "BotonTienda", kMiddle, openerCentre, {300, 90});
    auto& open = ui::button(opener, {0.2f, 0.35f, 0.6f, 0.9f}, "Tienda", 30, "TextoTienda");
    // Opaque over the whole of its parent, so the shop's coin count is the only one in sight.
    GameObject& panel = ui::stretched(world, parent, "PanelTienda", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.addComponent<engine::Image>().setColor({0.08f, 0.08f, 0.1f, 1.f});
    panel.addComponent<engine::Panel>();
    // Bound only now, since the binding needs the panel to exist.
    open.onClick.push_back(call(panel, "SetActive", true));
    control(world, panel, "BotonCerrarTienda", "Cerrar", kTopLeft, {130, kBarY}, {220, 70}, 28)
        .onClick.push_back(call(panel, "SetActive", false));
    // The label reaches from 400 to 40 units in from the right edge, and the coin sits at its left
    // end, before the colon of the text.
    canvas.MonedasTiendaText = &ui::withCoin(
        label(world, panel, "MonedasTiendaText", ": 0", kTopRight, {-220, kBarY}, {360, 70}, 40));

    // The weapon panel is read at this moment, so one assigned to the canvas later would not
    // receive the locks.
    addWeaponColumns(world, panel, shop, shopObject, canvas.PanelArmas.get());
    // Each row pairs a shop object with an operation that is called on that same object, so the
    // two must be changed together.
    addSkinRow(world, panel, kSkins[0], kFirstSkinY,
               skinShop<TiendaPerzonalizarEquipo>(world, "TiendaPerzonalizarEquipo"), "ComprarGuantes");
    addSkinRow(world, panel, kSkins[1], kFirstSkinY - kSkinStep,
               skinShop<TiendaPistolaPerzonalizarEquipo>(world, "TiendaPistolaPerzonalizarEquipo"),
               "ComprarPistola");
    addSkinRow(world, panel, kSkins[2], kFirstSkinY - 2 * kSkinStep,
               skinShop<TiendaRifleAsaltoPerzonalizarEquipo>(world, "TiendaRifleAsaltoPerzonalizarEquipo"),
               "ComprarRifleAsalto");
    addSkinRow(world, panel, kSkins[3], kFirstSkinY - 3 * kSkinStep,
               skinShop<TiendaRifleFrancotiradorPerzonalizarEquipo>(
                   world, "TiendaRifleFrancotiradorPerzonalizarEquipo"),
               "ComprarRifleFrancotirador");
    // Hidden only after everything is built and bound; the opener switches it on.
    panel.setActive(false);
}

} // namespace scenes::ui
