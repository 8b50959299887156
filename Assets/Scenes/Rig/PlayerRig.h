#pragma once
// The player of every level, built in one place for the six level scenes and the tests: the body
// with its character controller, the view camera (tagged "MainCamera", with the camera shake), the
// weapon camera, the weapon set with its four weapons and the two sets of arms of the quick
// strike and the grenade throw, their animation state machines, and the HUD controls the player
// and the weapons read, bound to the canvas.
//
// A level builds its canvas first (ui::canvas, laid out for 1920 x 1080), then calls
//     PlayerRig rig = buildPlayerRig(world, canvas, startPosition);
// and, if it wants a start pose of its own, adds a PosicionesJugadorScript with Jugador =
// rig.player. The rig:
// - binds the move, jump, sprint and melee actions (FPSController, CameraShake, WeaponManager);
// - writes BotonRecargar, PanelArmas, sliderPausa, sliderOpciones, SliderValue and FPSController
//   on the canvas;
// - leaves only the pistol out: the other weapons and both sets of arms start hidden, so they
//   start at their first showing, after the weapon shop's start.
// Everything else of the canvas (dialogues, labels, the menu and restart controls, which a level
// may add to rig.pauseArea) is the level's. Trigger volumes that shots and strikes must pass
// through (talk zones, landing pads) belong on "Ignore Raycast", which no weapon's mask holds.
#include "Engine/Core/Math.h"
#include "Engine/Core/Template.h"

namespace engine {
class Camera;
class GameObject;
class Joystick;
class Slider;
class Text;
class World;
} // namespace engine

class CameraShake;
class FPSController;
class FixedTouchField;
class ThrowGrenadeManager;
class WeaponManager;
class WeaponMelee;
class WeaponRanged;

namespace scenes::rig {

struct PlayerRig {
    engine::GameObject* player = nullptr; // "Player", tagged "Player"
    FPSController* controller = nullptr;
    engine::GameObject* viewCamera = nullptr; // "mainCamera", tagged "MainCamera"
    engine::Camera* mainCamera = nullptr;
    CameraShake* cameraShake = nullptr;
    engine::Camera* weaponCamera = nullptr;      // "weaponCamera"
    WeaponManager* weaponManager = nullptr;      // on "WeaponManager"
    WeaponRanged* pistol = nullptr;              // "Pistola", weapon 0
    WeaponRanged* assaultRifle = nullptr;        // "FusilAsalto", weapon 1
    WeaponRanged* sniperRifle = nullptr;         // "RifleFrancotirador", weapon 2, with the scope
    WeaponMelee* meleeHands = nullptr;           // "ManosMelee", weapon 3
    WeaponMelee* quickMeleeHands = nullptr;      // "handsWithMeleeWeapon"
    ThrowGrenadeManager* grenadeHands = nullptr; // on "handsWithGrenade"
    engine::GameObject* heldGrenade = nullptr;   // "grenade"
    // What the skins go on, each with a SkinnedMeshRenderer: the gloves of the knife's and the
    // three firearms' hands, and the firearms' models.
    engine::GameObject* glovesKnife = nullptr;        // "GuantesCuchillo"
    engine::GameObject* glovesPistol = nullptr;       // "GuantesPistola"
    engine::GameObject* glovesAssaultRifle = nullptr; // "GuantesRifleAsalto"
    engine::GameObject* glovesSniperRifle = nullptr;  // "GuantesRifleFrancotirador"
    engine::GameObject* pistolModel = nullptr;        // "PistolaModelo"
    engine::GameObject* assaultRifleModel = nullptr;  // "RifleAsalto"
    engine::GameObject* sniperRifleModel = nullptr;   // "RifleFrancotiradorModelo"

    // The HUD, under the canvas.
    engine::Text* ammoText = nullptr;           // "ammoText"
    engine::GameObject* crossHair = nullptr;    // "crossHair"
    engine::GameObject* scopeOverlay = nullptr; // "scopeOverlay", hidden
    FixedTouchField* touchFieldCam = nullptr;   // "TouchFieldCam", the right half of the screen
    FixedTouchField* touchFieldFire = nullptr;  // "TouchFieldFire", a spare look area, off
    engine::GameObject* safeArea = nullptr;     // "AreaSegura": the controls, kept in the safe area
    engine::Joystick* joystick = nullptr;       // "Joystick"
    engine::GameObject* pausePanel = nullptr;   // "PanelPausa", hidden: the dim over the whole screen
    engine::GameObject* pauseArea = nullptr;    // "AreaSeguraPausa" in it: sliderPausa, BotonContinuar
    engine::GameObject* optionsPanel = nullptr; // "PanelOpciones", hidden: sliderOpciones
};

// Builds the player at `position` (its feet) under no parent, and its HUD under `canvas`, which
// must carry CanvasScript. The objects come to life at the next frame, or with the scene when
// called from a scene builder.
PlayerRig buildPlayerRig(engine::World& world, engine::GameObject& canvas, engine::Vec3 position = {});

} // namespace scenes::rig
