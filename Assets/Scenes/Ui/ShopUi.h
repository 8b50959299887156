#pragma once
// The shop of a scene, built in one place for the menu and the levels: the weapon shop
// ("TiendaScript"), the four skin shops (each on an object named like its class) and the skin
// applier ("WeaponSkins", where there is a rig), all on objects that are active when the scene starts so they
// start with it, and the shop panel "PanelTienda" they write.
//
// The panel, an open panel of the interface, lies opaque over the whole of `parent` (the menu's
// safe area, the safe area of a level's pause panel), hidden until its control "BotonTienda"
// (placed on `parent` at `openerCentre` from its middle) is touched, and closed by
// "BotonCerrarTienda". Its top bar holds that control and the shop's coin label
// "MonedasTiendaText", which it hands to the canvas. Its weapon part: the buy
// controls with their prices, the three stat panels, "BotonMejorar1".."BotonMejorar3" and the
// upgrade locks over the rifles' upgrade controls; its skin part: four rows of three skin
// controls whose labels carry the prices.
//
// The weapon locks "MetralletaBloqueada" and "RifleBloqueada" cover the rifles' weapon-choice
// controls ("BotonArma1", "BotonArma2" of the canvas's PanelArmas) where the scene has them,
// else they mark the rifles' stat panels. `rig` given, the skin applier comes with the shop and
// skins the rig's gloves and models; without one the scene has neither the weapon set nor
// anything to skin, and the shops keep their values for the next scene that has them.
#include "Engine/Core/Math.h"

class CanvasScript;

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes::rig {
struct PlayerRig;
}

namespace scenes::ui {

void buildShop(engine::World& world, CanvasScript& canvas, engine::GameObject& parent,
               engine::Vec2 openerCentre, const rig::PlayerRig* rig);

} // namespace scenes::ui
