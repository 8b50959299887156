#include "Scenes/Rig/PlayerRig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "FPS/CameraShake.h"
#include "FPS/FPSController.h"
#include "FPS/Grenade.h"
#include "FPS/ThrowGrenadeManager.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponMelee.h"
#include "FPS/WeaponRanged.h"
#include "Scenes/GameLayers.h"
#include "Scenes/Rig/PlayerHud.h"
#include "Scenes/Rig/RigAnimators.h"
#include "Scenes/Rig/WeaponDesigns.h"
#include "Templates/Shapes.h"
#include "Templates/WeaponEffects.h"
#include "TouchField/FixedTouchField.h"

namespace scenes::rig {

using engine::AudioClip;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

using rig::FirearmDesign;
using rig::MeleeDesign;

AudioClip clip(const char* name, float length) {
    return AudioClip{name, length};
}

std::vector<AudioClip> footstepClips() {
    return {clip("Paso1", 0.3f), clip("Paso2", 0.3f), clip("Paso3", 0.3f), clip("Paso4", 0.3f)};
}

// ---------------------------------------------------------------- the body and the cameras

// The body the player walks with: its controller, its voice (jump and landing) and the player
// controller that reads the stick and the look areas.
void addBody(engine::World& world, Vec3 position, PlayerRig& r) {
    GameObject& player = world.createObject("Player");
    player.setTag("Player");
    player.setLayer(kPlayerLayer);
    player.transform().setPosition(position);
    r.player = &player;
    auto& body = player.addComponent<engine::CharacterController>();
    body.setRadius(0.4f);
    body.setHeight(1.8f);
    body.setCenter({0, 0.9f, 0});
    auto& voice = player.addComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    auto& fps = player.addComponent<FPSController>();
    fps.walkSpeed = 5.f; // metres per second
    fps.runSpeed = 9.f;
    fps.jumpSpeed = 7.f; // metres per second, upwards
    fps.gravity = 20.f;  // metres per second squared
    fps.headBobbing = true;
    fps.bobbingSpeed = 0.18f;
    fps.bobbingAmount = 0.05f;
    fps.JumpAudio = clip("Salto", 0.4f);
    fps.landingAudio = clip("Aterrizaje", 0.3f);
    r.controller = &fps;
}

// The view camera at eye height, with the listener and the shake, and the weapon camera over it
// that draws the weapon layer alone.
void addCameras(engine::World& world, PlayerRig& r) {
    GameObject& view = world.createObject("mainCamera", r.player);
    view.setTag("MainCamera");
    view.transform().setLocalPosition({0, 1.6f, 0});
    auto& cam = view.addComponent<engine::Camera>();
    cam.fieldOfView = 60;
    cam.cullingMask = ~std::uint32_t(engine::LayerMask::of(kWeaponLayer));
    view.addComponent<engine::AudioListener>();
    r.viewCamera = &view;
    r.mainCamera = &cam;
    r.cameraShake = &view.addComponent<CameraShake>();

    GameObject& weaponView = world.createObject("weaponCamera", &view);
    auto& weaponCam = weaponView.addComponent<engine::Camera>();
    weaponCam.fieldOfView = 55;
    weaponCam.depth = 1;
    weaponCam.clearDepthOnly = true;
    weaponCam.cullingMask = std::uint32_t(engine::LayerMask::of(kWeaponLayer));
    r.weaponCamera = &weaponCam;
}

// ---------------------------------------------------------------- the weapons

GameObject& weaponObject(engine::World& world, GameObject& parent, const char* name, Vec3 at) {
    GameObject& o = world.createObject(name, &parent);
    o.setLayer(kWeaponLayer);
    o.transform().setLocalPosition(at);
    return o;
}

GameObject& part(engine::World& world, GameObject& parent, const char* name, Vec3 at, engine::MeshShape shape,
                 Vec3 size, Color color) {
    GameObject& o = weaponObject(world, parent, name, at);
    addShape(o, shape, size, color);
    return o;
}

const Color kGloveColor{0.32f, 0.26f, 0.2f};

// A gloved fist, seen from behind: as wide as it is high, a little longer.
const Vec3 kFistSize{0.075f, 0.075f, 0.09f};

// The player's two gloved fists in front of the view, for both sets of arms: the right one where
// the arms are held, the left one across the view.
void addHands(engine::World& world, GameObject& weapon) {
    part(world, weapon, "ManoDerecha", {}, engine::MeshShape::Box, kFistSize, kGloveColor);
    part(world, weapon, "ManoIzquierda", {-0.2f, 0.01f, 0.05f}, engine::MeshShape::Box, kFistSize,
         kGloveColor);
}

// A mesh that takes the skins: deformed by a skeleton, so the skin applier finds its renderer.
GameObject& skinnedPart(engine::World& world, GameObject& parent, const char* name, Vec3 at, Vec3 size,
                        Color color) {
    GameObject& o = weaponObject(world, parent, name, at);
    auto& r = o.addComponent<engine::SkinnedMeshRenderer>();
    r.size = size;
    r.material().color = color;
    return o;
}

// The gloves of a weapon's hands: one mesh, so one skin covers them.
GameObject& addGloves(engine::World& world, GameObject& weapon, const char* name, Vec3 at, Vec3 size) {
    return skinnedPart(world, weapon, name, at, size, kGloveColor);
}

void applyDesign(WeaponRanged& w, const FirearmDesign& d) {
    w.Layer = kShotMask;
    w.fireRate = d.fireRateSeconds;
    w.damage = d.damage;
    w.range = d.rangeMetres;
    w.ADSZoomMainCamera = d.aimFovMainDegrees;
    w.ADSZoomWeaponCamera = d.aimFovWeaponDegrees;
    w.zoomSpeed = d.zoomSpeed;
    w.hasScope = d.hasScope;
    w.spreadFactor = d.spreadFactor;
    w.reloadTime = d.reloadSeconds;
    w.autoReload = d.autoReload;
    w.bulletsPerMag = d.bulletsPerMag;
    w.maxAmmo = d.maxAmmo;
    w.weaponType = d.type;
    w.cameraShakeWhenShoot = true;
    w.cameraShakeDuration = d.shakeSeconds;
    w.cameraShakeMagnitude = d.shakeMagnitudeMetres;
    w.timeToShowBullets = 0.3f * d.reloadSeconds;
    w.spitShells = true;
    w.timeToSpitBulletShells = 0.05f;
}

void firearmSounds(WeaponRanged& w, const FirearmDesign& d) {
    w.shootSound = clip(("Disparo" + std::string(d.name)).c_str(), 0.6f);
    w.emptyShotSound = clip("SinBalas", 0.15f);
    w.drawGunSound = clip("SacarArma", 0.4f);
    w.holsterGunSound = clip("GuardarArma", 0.4f);
    w.dropMagazine = clip("SoltarCargador", 0.3f);
    w.inputMagazine = clip("MeterCargador", 0.3f);
    w.lockMagazine = clip("AsegurarCargador", 0.3f);
    w.aiming = clip("Apuntar", 0.2f);
    w.shellSounds = {clip("Casquillo1", 0.3f), clip("Casquillo2", 0.3f), clip("Casquillo3", 0.3f)};
    w.footstepSounds = footstepClips();
}

// The firearm's object carries its components; what is seen of it is its model and its gloves.
WeaponRanged& firearm(engine::World& world, GameObject& manager, const FirearmDesign& d, PlayerRig& r,
                      const char* modelName, GameObject*& model, const char* glovesName,
                      GameObject*& gloves) {
    GameObject& o = weaponObject(world, manager, d.name, d.holdPosition);
    model = &skinnedPart(world, o, modelName, {}, d.size, d.color);
    // The hand on the grip, under the back of the weapon.
    gloves = &addGloves(world, o, glovesName, {0, -0.5f * d.size.y - 0.03f, 0.06f - 0.5f * d.size.z},
                        {0.05f, 0.07f, 0.08f});
    o.addComponent<engine::Animator>().setController(rig::firearmController(d));
    auto& w = o.addComponent<WeaponRanged>();
    applyDesign(w, d);
    w.hitParticles = bulletImpactTemplate();
    w.mainCamera = r.mainCamera;
    w.weaponCamera = r.weaponCamera;
    if (d.hasScope) w.scopeOverlay = r.scopeOverlay;
    w.ammoText = r.ammoText;
    w.crossHair = r.crossHair;

    // The muzzle sits on the view axis, so shots go where the crosshair points.
    GameObject& muzzle = weaponObject(world, o, "shootPoint", Vec3{0, 0, 0.15f} - d.holdPosition);
    w.shootPoint = &muzzle.transform();
    // At the top of the model's mouth, where the weapon does not hide it from the eye, its up
    // axis along the barrel, so the sparks fly out ahead. The glow is some hundred pixels across
    // at 1280 x 720 for the first frames: a shot is plain to see.
    GameObject& flash = weaponObject(world, o, "muzzleFlash", {0, 0.5f * d.size.y, 0.5f * d.size.z + 0.015f});
    flash.transform().setLocalEulerAngles({90, 0, 0});
    w.muzzleFlash = &addBurst(flash, {.seconds = 0.06f,
                                      .color = {1.f, 0.82f, 0.3f, 1.f},
                                      .glowSize = 0.04f,
                                      .sparkSize = 0.008f,
                                      .sparks = 8,
                                      .reachMetres = 0.12f,
                                      .coneDegrees = 35,
                                      .playOnAwake = false});
    GameObject& bullets = part(world, o, "magazineBullets", {0, -0.5f * d.size.y - 0.02f, 0.02f},
                               engine::MeshShape::Box, {0.03f, 0.05f, 0.03f}, {0.8f, 0.65f, 0.2f});
    w.magazineBullets = &bullets;
    firearmSounds(w, d);
    return w;
}

// `glovesName` given, the hands are gloves that take the skins (the melee knife's, not the
// quick strike's).
WeaponMelee& melee(engine::World& world, GameObject& manager, const char* name,
                   std::shared_ptr<const engine::AnimatorController> controller, PlayerRig& r,
                   const char* glovesName = nullptr) {
    const MeleeDesign& d = rig::kMeleeHands;
    GameObject& o = weaponObject(world, manager, name, d.holdPosition);
    if (glovesName)
        r.glovesKnife = &addGloves(world, o, glovesName, {}, kFistSize);
    else
        addHands(world, o);
    // The blade out of the top of the right fist, pointing ahead.
    part(world, o, "Cuchillo", {0, 0.02f, 0.13f}, engine::MeshShape::Box, {0.015f, 0.03f, 0.18f},
         {0.7f, 0.7f, 0.75f});
    o.addComponent<engine::Animator>().setController(std::move(controller));
    auto& m = o.addComponent<WeaponMelee>();
    m.Layer = kShotMask;
    m.attackRate = d.attackRateSeconds;
    m.damage = d.damage;
    m.range = d.rangeMetres;
    m.impactDelay = d.impactDelaySeconds;
    m.hitParticles = bulletImpactTemplate();
    m.ammoText = r.ammoText;
    // Strikes start at the eye and run along the view.
    GameObject& point = weaponObject(world, o, "attackPoint", Vec3{0, 0, 0.1f} - d.holdPosition);
    m.attackPoint = &point;
    m.attackSound = clip("GolpeMelee", 0.4f);
    m.drawGunSound = clip("SacarArma", 0.4f);
    m.holsterGunSound = clip("GuardarArma", 0.4f);
    m.footstepSounds = footstepClips();
    return m;
}

// The grenade arms with the held grenade, and the point the thrown one leaves from.
ThrowGrenadeManager& grenadeArms(engine::World& world, GameObject& manager, PlayerRig& r) {
    GameObject& arms = weaponObject(world, manager, "handsWithGrenade", rig::kMeleeHands.holdPosition);
    addHands(world, arms);
    arms.addComponent<engine::Animator>().setController(rig::grenadeController());
    auto& thrower = arms.addComponent<ThrowGrenadeManager>();
    thrower.grenadePullPin = clip("QuitarAnilla", 0.3f);
    thrower.throwGrenade = clip("LanzarGranada", 0.4f);
    thrower.grenadePrefab = grenadeTemplate();
    thrower.throwGrenadeForce = 11.f;
    r.heldGrenade = &part(world, arms, "grenade", {0, 0.06f, 0.03f}, engine::MeshShape::Sphere,
                          {0.12f, 0.12f, 0.12f}, {0.2f, 0.3f, 0.15f});
    // Released from the eye, a little ahead and above, thrown along the view and slightly up.
    GameObject& spawn = world.createObject("grenadeSpawnPoint", r.viewCamera);
    spawn.transform().setLocalPosition({0.15f, 0.1f, 0.6f});
    spawn.transform().setLocalEulerAngles({-12, 0, 0});
    thrower.grenadeSpawnPoint = &spawn;
    return thrower;
}

// The weapon set under the view: both sets of arms, then the four weapons in their order.
void addWeaponSet(engine::World& world, PlayerRig& r) {
    GameObject& managerObject = world.createObject("WeaponManager", r.viewCamera);
    managerObject.setLayer(kWeaponLayer);
    auto& weaponVoice = managerObject.addComponent<engine::AudioSource>();
    weaponVoice.playOnAwake = false;
    auto& manager = managerObject.addComponent<WeaponManager>();
    manager.switchDelay = rig::kSwitchDelaySeconds;
    manager.timeToHideGrenade = 1.f;
    manager.timeToShowWeapon = 0.2f;
    r.weaponManager = &manager;

    // The arms of the two sequences come first under the weapon set: whichever is shown is the
    // first state machine found there.
    r.quickMeleeHands = &melee(world, managerObject, "handsWithMeleeWeapon", rig::quickMeleeController(), r);
    r.grenadeHands = &grenadeArms(world, managerObject, r);
    r.pistol = &firearm(world, managerObject, rig::kPistol, r, "PistolaModelo", r.pistolModel,
                        "GuantesPistola", r.glovesPistol);
    r.assaultRifle = &firearm(world, managerObject, rig::kAssaultRifle, r, "RifleAsalto", r.assaultRifleModel,
                              "GuantesRifleAsalto", r.glovesAssaultRifle);
    r.sniperRifle = &firearm(world, managerObject, rig::kSniperRifle, r, "RifleFrancotiradorModelo",
                             r.sniperRifleModel, "GuantesRifleFrancotirador", r.glovesSniperRifle);
    r.meleeHands = &melee(world, managerObject, "ManosMelee", rig::meleeController(), r, "GuantesCuchillo");

    // Only the pistol is out when the level begins: the other weapons start at their first
    // showing, after the weapon shop has written its values into them.
    GameObject& grenadeObject = r.grenadeHands->gameObject();
    for (GameObject* hidden :
         {&grenadeObject, &r.quickMeleeHands->gameObject(), &r.assaultRifle->gameObject(),
          &r.sniperRifle->gameObject(), &r.meleeHands->gameObject()})
        hidden->setActive(false);

    manager.weapons = {&r.pistol->gameObject(), &r.assaultRifle->gameObject(), &r.sniperRifle->gameObject(),
                       &r.meleeHands->gameObject()};
    manager.grenade = r.heldGrenade;
    manager.handsWithGrenade = &grenadeObject;
    manager.handsWithMeleeWeapon = &r.quickMeleeHands->gameObject();
    manager.Pistola = &r.pistol->gameObject();
    manager.FusilAsalto = &r.assaultRifle->gameObject();
    manager.RifleFrancotirador = &r.sniperRifle->gameObject();
}

// ---------------------------------------------------------------- wiring

// The player controller reads the HUD's stick and look areas and drives the weapons' animations.
void connectController(PlayerRig& r) {
    FPSController& fps = *r.controller;
    fps.joystickMove = r.joystick;
    fps.touchFieldCam = r.touchFieldCam;
    fps.touchFieldFire = r.touchFieldFire;
    fps.weaponRanged = {r.pistol, r.assaultRifle, r.sniperRifle};
    fps.weaponMelee = {r.meleeHands, r.quickMeleeHands};
}

void bindInputActions(engine::World& world, PlayerRig& r) {
    auto& input = world.service<engine::InputActions>();
    input.bind(engine::InputAction::Move, *r.controller, &FPSController::OnMove);
    input.bind(engine::InputAction::Move, *r.cameraShake, &CameraShake::OnMove);
    input.bind(engine::InputAction::Jump, *r.controller, &FPSController::OnJump);
    input.bind(engine::InputAction::Sprint, *r.controller, &FPSController::OnSprint);
    input.bind(engine::InputAction::Melee, *r.weaponManager, &WeaponManager::OnMelee);
}

} // namespace

PlayerRig buildPlayerRig(engine::World& world, GameObject& canvas, Vec3 position) {
    engine::LayerMask::setName(kWeaponLayer, "Weapon");
    engine::LayerMask::setName(kPlayerLayer, "Player");
    PlayerRig r;
    addBody(world, position, r);
    addCameras(world, r);
    rig::buildHud(world, canvas, r);
    addWeaponSet(world, r);
    connectController(r);
    bindInputActions(world, r);
    return r;
}

} // namespace scenes::rig
