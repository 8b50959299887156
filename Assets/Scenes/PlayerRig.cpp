/*
 * Builds the player in one call: body, cameras, touch HUD, weapons and input bindings, all wired
 * to each other through the PlayerRig that is filled on the way and returned. The steps depend on
 * that order, since the HUD hands the player to the canvas script and the weapons take their
 * cameras, labels and overlays from the rig. The weapon designs and animation state machines stand
 * first as data and small builders. Controls on the HUD call operations by name on the canvas,
 * while movement, jumping, sprinting and the quick strike are bound as input actions at the end.
 */
#include "Scenes/PlayerRig.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "FPS/CameraShake.h"
#include "FPS/FPSController.h"
#include "FPS/Grenade.h"
#include "FPS/ThrowGrenadeManager.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponMelee.h"
#include "FPS/WeaponRanged.h"
#include "Scenes/SceneUi.h"
#include "Templates/Shapes.h"
#include "Templates/WeaponEffects.h"
#include "TouchField/FixedTouchField.h"

using engine::AnimationEvent;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::AudioClip;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace rig {
// Every layer except the weapons', the player's and layer 2. Firearms and strikes both use it, so
// a shot that starts inside the player's own body or the held weapon does not hit either of them.
int shotMask() {
    return engine::LayerMask::all & ~(engine::LayerMask::of(kWeaponLayer) |
                                      engine::LayerMask::of(kPlayerLayer) | engine::LayerMask::of(2));
}
} // namespace rig

namespace {

// ---------------------------------------------------------------- design values

// How long the put-away animation takes; the weapon set waits as long before the change.
constexpr float kSwitchDelay = 0.5f;
constexpr float kSensitivityMin = 0.05f;
constexpr float kSensitivityMax = 1.f;
// Goes into both sliders and into the canvas script's own value, so the three agree before the
// player touches anything. Keep it between the minimum and the maximum.
constexpr float kSensitivityStart = 0.25f;

// The three designs below fill this by position, not by name. A field added or moved here must be
// added or moved in each of them too: most fields are floats, so a shifted list can still compile
// with every value in the wrong place.
struct FirearmDesign {
    const char* name;
    // A time in seconds, so smaller is faster. It also caps the length of the firing clips in
    // firearmController().
    float fireRate;
    float damage;
    int bulletsPerMag;
    int maxAmmo;
    float range;
    float spreadFactor;
    // Stretches the whole reload: the clip's length, its four events and the moment the magazine's
    // bullets show again are all shares of it, so changing this one number keeps them in step.
    float reloadTime;
    bool autoReload;
    WeaponRanged::WeaponType type;
    float adsMain;
    float adsWeapon;
    float zoomSpeed;
    bool hasScope;
    float shakeDuration;
    float shakeMagnitude;
    // Keep it between 0.45 and 0.85, the shares at which the magazine goes in and is locked. The
    // designs use 0.6, 0.65 and 0.7.
    float reloadEventAt; // share of the reload clip at which the new magazine is in
    Vec3 holdPosition;   // where the weapon sits in front of the view
    Vec3 size;
    Color color;
};

// The pistol is quick to reload and steady; the assault rifle sprays a full magazine fast and
// kicks; the sniper rifle hits hard, far and dead straight, slowly, through its scope.
const FirearmDesign kPistol{"Pistola",
                            0.25f,
                            1.f,
                            10,
                            200,
                            120.f,
                            0.02f,
                            1.2f,
                            true,
                            WeaponRanged::WeaponType::Semi,
                            45.f,
                            30.f,
                            8.f,
                            false,
                            0.03f,
                            0.05f,
                            0.6f,
                            {0.15f, -0.12f, 0.45f},
                            {0.05f, 0.09f, 0.2f},
                            {0.32f, 0.32f, 0.36f}};
// With a shot every 0.1 s the magazine of 30 lasts about 3 s, and the reload then takes 2 s.
const FirearmDesign kAssaultRifle{"FusilAsalto",
                                  0.1f,
                                  0.7f,
                                  30,
                                  150,
                                  180.f,
                                  0.045f,
                                  2.f,
                                  true,
                                  WeaponRanged::WeaponType::Auto,
                                  40.f,
                                  25.f,
                                  6.f,
                                  false,
                                  0.04f,
                                  0.1f,
                                  0.65f,
                                  {0.14f, -0.13f, 0.5f},
                                  {0.07f, 0.14f, 0.6f},
                                  {0.25f, 0.22f, 0.15f}};
// The one design with a scope, so the one that gets the HUD's scope overlay. It is also the one
// that does not reload by itself.
const FirearmDesign kSniperRifle{"RifleFrancotirador",
                                 1.2f,
                                 4.f,
                                 10,
                                 50,
                                 400.f,
                                 0.004f,
                                 2.6f,
                                 false,
                                 WeaponRanged::WeaponType::Semi,
                                 15.f,
                                 20.f,
                                 7.f,
                                 true,
                                 0.08f,
                                 0.25f,
                                 0.7f,
                                 {0.14f, -0.13f, 0.55f},
                                 {0.07f, 0.14f, 0.9f},
                                 {0.1f, 0.18f, 0.12f}};

AudioClip clip(const char* name, float length) {
    return AudioClip{name, length};
}

// ---------------------------------------------------------------- animation state machines

AnimatorParameter boolean(const char* n) {
    return {n, AnimatorParameterType::Bool, 0};
}
// The starting value is a float even for a whole number, because one parameter type carries
// booleans, integers and triggers alike.
AnimatorParameter integer(const char* n, float def = 0) {
    return {n, AnimatorParameterType::Int, def};
}
AnimatorParameter trigger(const char* n) {
    return {n, AnimatorParameterType::Trigger, 0};
}

// Leaves when the clip has played through, with no condition. The exit time is a share of the
// clip's length, which is why the same 1 serves a firing clip of 0.1 s and a reload of 2.6 s.
AnimatorTransition onExit(const char* from, const char* to, float duration = 0.1f) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1;
    t.duration = duration;
    return t;
}

// Leaves on its conditions alone and sets no exit time, so it does not ask for the clip to end
// first. Used for changes the player should feel at once, such as starting to walk or to aim.
AnimatorTransition when(const char* from, const char* to, std::vector<AnimatorCondition> conditions,
                        float duration = 0.1f) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// An empty source name stands for any state. Without a transition to itself, a trigger that
// arrives again during a reload or a strike does not start that state over from its beginning.
AnimatorTransition fromAny(const char* to, std::vector<AnimatorCondition> conditions,
                           float duration = 0.05f) {
    AnimatorTransition t = when("", to, std::move(conditions), duration);
    t.canTransitionToSelf = false;
    return t;
}

// Walking and running, shared by every weapon and the hands: the player controller drives
// "isMoving" and "isRunning" on whatever is in view, and the steps call Footstep.
void addLocomotion(AnimatorLayer& base, bool footsteps) {
    // Event times are seconds into the clip. Walking steps at 0.05 and 0.45 of a 0.8 s loop, so
    // the next step comes at 0.85 and the beat is an even 0.4 s. Running steps at 0.05 and 0.3 of
    // 0.55 s, alternating 0.25 and 0.3 s. A change of clip length needs new step times to keep the
    // rhythm.
    std::vector<AnimationEvent> walk, run;
    if (footsteps) {
        walk = {{0.05f, "Footstep"}, {0.45f, "Footstep"}};
        run = {{0.05f, "Footstep"}, {0.3f, "Footstep"}};
    }
    base.states.push_back({"Idle", 1.f, true, {}});
    base.states.push_back({"Walk", 0.8f, true, walk});
    base.states.push_back({"Run", 0.55f, true, run});
    // Idle has no direct way to Run: a player who starts out running passes through Walk. The way
    // back is shorter, as Run goes straight to Idle when movement stops, and to Walk when only the
    // running ends.
    base.transitions.push_back(when("Idle", "Walk", {AnimatorCondition::isTrue("isMoving")}));
    base.transitions.push_back(when("Walk", "Idle", {AnimatorCondition::isFalse("isMoving")}));
    base.transitions.push_back(when("Walk", "Run", {AnimatorCondition::isTrue("isRunning")}));
    base.transitions.push_back(when("Run", "Walk", {AnimatorCondition::isFalse("isRunning")}));
    base.transitions.push_back(when("Run", "Idle", {AnimatorCondition::isFalse("isMoving")}));
}

// Draw on every showing, put away on "weaponSwitchTrigger", jump from the ground states.
void addDrawHolsterJump(AnimatorLayer& base, float drawLength) {
    base.states.push_back({"Draw", drawLength, false, {{0.f, "DrawWeapon"}}});
    // As long as the weapon set waits before changing weapons, so the clip ends just as the object
    // is hidden. It has no way out of its own: the next showing begins again at Draw.
    base.states.push_back({"Holster", kSwitchDelay, false, {{0.f, "HolsterWeapon"}}});
    base.states.push_back({"Jump", 0.7f, false, {}});
    base.startState = "Draw";
    base.transitions.push_back(onExit("Draw", "Idle"));
    base.transitions.push_back(fromAny("Holster", {AnimatorCondition::trigger("weaponSwitchTrigger")}));
    // Jumping is offered from the three ground states only, so it does not cut short a draw, a
    // reload or a strike. The names must match the states that addLocomotion() puts in the same
    // layer.
    for (const char* from : {"Idle", "Walk", "Run"})
        base.transitions.push_back(when(from, "Jump", {AnimatorCondition::trigger("jump")}, 0.05f));
    base.transitions.push_back(onExit("Jump", "Idle"));
}

// One state machine per design: the shared movement and draw states, plus aiming, firing and
// reloading with lengths taken from the design. The names of states, parameters and events are
// plain strings shared with the scripts that use them, so renaming one here means renaming it
// there.
std::shared_ptr<const AnimatorController> firearmController(const FirearmDesign& d) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(d.name) + "Animator";
    c->parameters = {boolean("isMoving"),
                     boolean("isRunning"),
                     boolean("ads"),
                     integer("bullets", float(d.bulletsPerMag)),
                     trigger("jump"),
                     trigger("reload"),
                     trigger("weaponSwitchTrigger")};
    AnimatorLayer base;
    base.name = "Base";
    addLocomotion(base, true);
    addDrawHolsterJump(base, 0.45f);
    base.states.push_back({"ADS", 1.f, true, {{0.f, "ADS"}}});
    // Never longer than the time between two shots, so the clip is over when the next one may
    // come, and never above 0.3 s: 0.25 for the pistol, 0.1 for the assault rifle, and 0.3 for the
    // sniper rifle, whose shots are 1.2 s apart. The same length serves firing while aiming.
    base.states.push_back({"Fire", std::min(d.fireRate, 0.3f), false, {}});
    base.states.push_back({"ADS Fire", std::min(d.fireRate, 0.3f), false, {}});
    const float r = d.reloadTime;
    // For the pistol's 1.2 s the old magazine drops at 0.18, the new one goes in at 0.54, the
    // Reload event comes at 0.72 and the lock at 1.02. The sniper rifle's 2.6 s give 0.39, 1.17,
    // 1.82 and 2.21.
    base.states.push_back({"Reload",
                           r,
                           false,
                           {{0.15f * r, "DropMag"},
                            {0.45f * r, "InputMag"},
                            {d.reloadEventAt * r, "Reload"},
                            {0.85f * r, "LockMag"}}});
    for (const char* from : {"Idle", "Walk", "Run"})
        base.transitions.push_back(when(from, "ADS", {AnimatorCondition::isTrue("ads")}));
    base.transitions.push_back(when("ADS", "Idle", {AnimatorCondition::isFalse("ads")}));
    // A shot from the hip returns to Idle and an aimed one to ADS, so firing does not drop the
    // aim.
    base.transitions.push_back(onExit("Fire", "Idle", 0.05f));
    base.transitions.push_back(onExit("ADS Fire", "ADS", 0.05f));
    base.transitions.push_back(fromAny("Reload", {AnimatorCondition::trigger("reload")}));
    // Back to Idle even when the reload began while aiming. If "ads" is still true, the transition
    // from Idle to ADS then raises the weapon again.
    base.transitions.push_back(onExit("Reload", "Idle"));

    // Second layer: the slide locked back on an empty magazine; the firearm sets its weight.
    AnimatorLayer empty;
    empty.name = "Empty";
    empty.weight = 0;
    empty.states.push_back({"SlideBack", 1.f, true, {}});
    // The order gives the layers their indexes, Base 0 and Empty 1, so a layer put between them
    // would shift the one whose weight the firearm sets.
    c->layers = {std::move(base), std::move(empty)};
    return c;
}

// The hands that can be equipped as a weapon. "attackType" picks the strike when "attack" fires: 0
// plays Attack1 and 1 plays Attack2. Any other value matches neither transition, so no strike is
// shown.
std::shared_ptr<const AnimatorController> meleeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "ManosMeleeAnimator";
    c->parameters = {boolean("isMoving"),   boolean("isRunning"), trigger("attack"),
                     integer("attackType"), trigger("jump"),      trigger("weaponSwitchTrigger")};
    AnimatorLayer base;
    base.name = "Base";
    addLocomotion(base, true);
    addDrawHolsterJump(base, 0.35f);
    // The blow lands 0.08 s in, early enough to feel immediate. The clip's 0.5 s stay under the
    // 0.6 s attack rate set in melee(), so one strike is back in Idle before the next is due.
    base.states.push_back({"Attack1", 0.5f, false, {{0.08f, "Melee"}}});
    base.states.push_back({"Attack2", 0.5f, false, {{0.08f, "Melee"}}});
    base.transitions.push_back(fromAny(
        "Attack1", {AnimatorCondition::trigger("attack"), AnimatorCondition::equals("attackType", 0)}));
    base.transitions.push_back(fromAny(
        "Attack2", {AnimatorCondition::trigger("attack"), AnimatorCondition::equals("attackType", 1)}));
    base.transitions.push_back(onExit("Attack1", "Idle"));
    base.transitions.push_back(onExit("Attack2", "Idle"));
    c->layers = {std::move(base)};
    return c;
}

// The quick strike's arms start in their strike: the weapon set waits as long as it lasts.
std::shared_ptr<const AnimatorController> quickMeleeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "GolpeRapidoAnimator";
    // No transition here reads these parameters. The player controller still sets "isMoving" and
    // "isRunning" on whichever arms are in view, and these are.
    c->parameters = {boolean("isMoving"), boolean("isRunning"), trigger("attack"), integer("attackType"),
                     trigger("jump")};
    AnimatorLayer base;
    base.name = "Base";
    // Being the start state, the strike needs no trigger: showing the arms is what plays it. There
    // is no Holster state either, since these arms are hidden when the strike is over.
    base.states.push_back({"Golpe", 0.6f, false, {{0.05f, "DrawWeapon"}, {0.15f, "Melee"}}});
    base.states.push_back({"Idle", 1.f, true, {}});
    base.startState = "Golpe";
    base.transitions.push_back(onExit("Golpe", "Idle"));
    c->layers = {std::move(base)};
    return c;
}

// The throw: pin, throw sound and release, all while the arms are shown (the weapon set hides
// the held grenade 1 s after the throw begins and the arms 0.2 s later).
std::shared_ptr<const AnimatorController> grenadeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "LanzarGranadaAnimator";
    c->parameters = {boolean("isMoving"), boolean("isRunning")};
    AnimatorLayer base;
    base.name = "Base";
    // ThrowGrenade must come before 1 s, when the held grenade is hidden, or the hand would be
    // empty before the throw. The clip's 1.2 s equal the whole showing of the arms, 1 s plus 0.2
    // s, so a longer clip would be cut off.
    base.states.push_back(
        {"Lanzar", 1.2f, false, {{0.15f, "PullPin"}, {0.85f, "Throw"}, {0.95f, "ThrowGrenade"}}});
    base.states.push_back({"Idle", 1.f, true, {}});
    base.startState = "Lanzar";
    base.transitions.push_back(onExit("Lanzar", "Idle"));
    c->layers = {std::move(base)};
    return c;
}

// ---------------------------------------------------------------- the HUD

using sceneui::button;
using sceneui::call;
using sceneui::placed;
using sceneui::stretched;

// A bar 600 wide and 60 high in the middle of its panel, whose changes go to the named operation
// on the canvas. The pause panel and the options panel each get one with its own handler.
engine::Slider& sensitivitySlider(engine::World& world, GameObject& panel, const char* name,
                                  GameObject& canvas, const char* handler) {
    GameObject& o = stretched(world, panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, -30}, {300, 30});
    o.addComponent<engine::Image>().setColor({0.8f, 0.8f, 0.8f});
    auto& s = o.addComponent<engine::Slider>();
    // The limits go in before the value, so the start is placed within its final range. Setting it
    // without notice, and before the handler is attached, keeps the canvas from being called while
    // the HUD is still half built.
    s.setMinValue(kSensitivityMin);
    s.setMaxValue(kSensitivityMax);
    s.setValueWithoutNotify(kSensitivityStart);
    s.onValueChanged.push_back(call(canvas, handler));
    return s;
}

// Fills the rig's HUD pointers and hands the canvas script the parts it works with. Order of
// creation is order of drawing here: something made later lies over what came before and gets the
// touch first.
void buildHud(engine::World& world, GameObject& canvas, PlayerRig& r) {
    const Vec2 bottomLeft{0, 0}, bottomRight{1, 0}, topLeft{0, 1}, topRight{1, 1}, middle{0.5f, 0.5f};

    // The look areas first, so every control is drawn, and touched, over them.
    GameObject& look = stretched(world, canvas, "TouchFieldCam", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    look.addComponent<engine::Image>().setColor(Color::clear());
    r.touchFieldCam = &look.addComponent<FixedTouchField>();
    // The same right half of the screen as the first look area, and off at the start, so that just
    // one of the two takes touches when play begins.
    GameObject& lookFire = stretched(world, canvas, "TouchFieldFire", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    lookFire.addComponent<engine::Image>().setColor(Color::clear());
    r.touchFieldFire = &lookFire.addComponent<FixedTouchField>();
    lookFire.setActive(false);

    GameObject& cross = placed(world, canvas, "crossHair", middle, {0, 0}, {36, 36});
    auto& crossImage = cross.addComponent<engine::Image>();
    crossImage.setColor({1, 1, 1, 0.8f});
    // Images take touches unless told otherwise. The crosshair lies at the edge of the look areas,
    // and would swallow a drag that starts on it.
    crossImage.setRaycastTarget(false);
    r.crossHair = &cross;

    GameObject& scope = stretched(world, canvas, "scopeOverlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& scopeImage = scope.addComponent<engine::Image>();
    scopeImage.setColor({0, 0, 0, 0.85f});
    // Covers the whole screen while aiming through the scope, so it must let touches through to
    // the look area beneath. The stick and the buttons are made later and stay visible and usable
    // over it.
    scopeImage.setRaycastTarget(false);
    scope.setActive(false);
    r.scopeOverlay = &scope;

    GameObject& stick = placed(world, canvas, "Joystick", bottomLeft, {260, 260}, {320, 320});
    stick.addComponent<engine::Image>().setColor({1, 1, 1, 0.25f});
    r.joystick = &stick.addComponent<engine::Joystick>();

    GameObject& ammo = placed(world, canvas, "ammoText", bottomRight, {-220, 70}, {260, 60});
    r.ammoText = &ammo.addComponent<engine::Text>();
    r.ammoText->setColor(Color::white());
    r.ammoText->setFontSize(34);

    GameObject& fire = placed(world, canvas, "BotonDisparar", bottomRight, {-220, 280}, {220, 220});
    auto& fireButton = button(fire, {0.8f, 0.15f, 0.1f, 0.7f}, nullptr);
    // Press and release are separate calls, so an automatic weapon can keep firing while the
    // finger stays down. Aiming is a plain tap.
    fireButton.onPress.push_back(call(canvas, "DisparaGatilloArma"));
    fireButton.onRelease.push_back(call(canvas, "SueltaGatilloArma"));

    GameObject& aim = placed(world, canvas, "BotonApuntar", bottomRight, {-220, 520}, {150, 150});
    button(aim, {0.2f, 0.2f, 0.2f, 0.6f}, "Apuntar").onClick.push_back(call(canvas, "ApuntaArma"));

    GameObject& reload = placed(world, canvas, "BotonRecargar", bottomRight, {-450, 170}, {140, 140});
    auto& reloadButton = button(reload, {0.2f, 0.2f, 0.2f, 0.6f}, "Recargar");
    reloadButton.onPress.push_back(call(canvas, "PresionaRecargaArma"));
    reloadButton.onRelease.push_back(call(canvas, "SueltaRecargaArma"));

    GameObject& grenadeControl = placed(world, canvas, "BotonGranada", bottomRight, {-450, 380}, {140, 140});
    button(grenadeControl, {0.2f, 0.3f, 0.15f, 0.6f}, "Granada")
        .onClick.push_back(call(canvas, "LanzaGranada"));

    GameObject& armas = stretched(world, canvas, "PanelArmas", topRight, topRight, {-700, -130}, {-30, -30});
    // The position of a caption is the weapon number sent to the canvas, so this order must match
    // the weapon list in buildPlayerRig(): pistol, assault rifle, sniper rifle, fists.
    const char* captions[] = {"Pistola", "Fusil", "Francotirador", "Puños"};
    for (int i = 0; i < 4; ++i) {
        std::string name = "BotonArma" + std::to_string(i);
        // Buttons 155 wide every 165 units. The last starts at 505 and ends at 660, which leaves a
        // margin of 10 in a panel 670 wide, so a fifth button needs a wider panel.
        const float left = 10.f + 165.f * float(i);
        GameObject& b = stretched(world, armas, name.c_str(), {0, 0}, {0, 1}, {left, 10}, {left + 155, -10});
        button(b, {0.2f, 0.2f, 0.2f, 0.6f}, captions[i], 18)
            .onClick.push_back(call(canvas, "WMEquipaArma", i));
    }

    // Made before the pause button, because that button's second call targets it.
    GameObject& pausePanel = stretched(world, canvas, "PanelPausa", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    pausePanel.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    GameObject& pause = placed(world, canvas, "BotonPausa", topLeft, {90, -90}, {110, 110});
    auto& pauseButton = button(pause, {0.2f, 0.2f, 0.2f, 0.6f}, "||");
    pauseButton.onClick.push_back(call(canvas, "JuegoPausado"));
    pauseButton.onClick.push_back(call(pausePanel, "SetActive", true));
    auto& sliderPausa = sensitivitySlider(world, pausePanel, "sliderPausa", canvas, "ChangeSliderPausa");
    GameObject& resume =
        stretched(world, pausePanel, "BotonContinuar", middle, middle, {-150, -220}, {150, -130});
    auto& resumeButton = button(resume, {0.2f, 0.5f, 0.2f, 0.9f}, "Continuar");
    // Undoes both steps of the pause button: the canvas resumes the game and the panel closes.
    // Keep the two in pairs, or the game could run behind a panel that is still open.
    resumeButton.onClick.push_back(call(canvas, "JuegoContinuar"));
    resumeButton.onClick.push_back(call(pausePanel, "SetActive", false));
    pausePanel.setActive(false);
    r.pausePanel = &pausePanel;

    // Nothing on this HUD opens the options. The panel goes out through the rig, and the scene
    // that wants it adds its own controls to show and hide it.
    GameObject& optionsPanel = stretched(world, canvas, "PanelOpciones", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    optionsPanel.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    auto& sliderOpciones =
        sensitivitySlider(world, optionsPanel, "sliderOpciones", canvas, "ChangeSliderOpciones");
    optionsPanel.setActive(false);
    r.optionsPanel = &optionsPanel;

    // A canvas without the script leaves the HUD drawn but unconnected to it; the error line tells
    // which canvas it was, and the rest of the rig is still built.
    if (auto* script = canvas.getComponent<CanvasScript>()) {
        script->BotonRecargar = &reloadButton;
        script->PanelArmas = &armas;
        script->sliderPausa = &sliderPausa;
        script->sliderOpciones = &sliderOpciones;
        script->SliderValue = kSensitivityStart;
        script->FPSController = r.player;
    } else {
        engine::Log::error("buildPlayerRig: the canvas " + canvas.name() + " has no CanvasScript");
    }
}

// ---------------------------------------------------------------- the weapons

GameObject& weaponObject(engine::World& world, GameObject& parent, const char* name, Vec3 at) {
    // The layer does two jobs: the weapon camera alone draws it, and shots pass through it. Every
    // piece of a weapon is put on the layer by itself, so new pieces should be made through here
    // or through part().
    GameObject& o = world.createObject(name, &parent);
    o.setLayer(rig::kWeaponLayer);
    o.transform().setLocalPosition(at);
    return o;
}

GameObject& part(engine::World& world, GameObject& parent, const char* name, Vec3 at, engine::MeshShape shape,
                 Vec3 size, Color color) {
    GameObject& o = weaponObject(world, parent, name, at);
    addShape(o, shape, size, color);
    return o;
}

// The player's gloved hands in front of the view, for every weapon and both sets of arms.
void addHands(engine::World& world, GameObject& weapon) {
    // Placed relative to the weapon, so the hands follow when a design's hold position changes.
    const Color glove{0.32f, 0.26f, 0.2f};
    part(world, weapon, "ManoDerecha", {0.01f, -0.07f, -0.03f}, engine::MeshShape::Box, {0.05f, 0.05f, 0.09f},
         glove);
    part(world, weapon, "ManoIzquierda", {-0.06f, -0.05f, 0.07f}, engine::MeshShape::Box,
         {0.05f, 0.05f, 0.09f}, glove);
}

// Builds one firearm from its design under the weapon set. The cameras, the ammunition label, the
// crosshair and the scope overlay are read from the rig, so they must already be there; otherwise
// the weapon would keep empty pointers.
WeaponRanged& firearm(engine::World& world, GameObject& manager, const FirearmDesign& d, PlayerRig& r) {
    GameObject& o = weaponObject(world, manager, d.name, d.holdPosition);
    addShape(o, engine::MeshShape::Box, d.size, d.color);
    addHands(world, o);
    o.addComponent<engine::Animator>().setController(firearmController(d));
    auto& w = o.addComponent<WeaponRanged>();
    w.Layer = rig::shotMask();
    w.fireRate = d.fireRate;
    w.damage = d.damage;
    w.range = d.range;
    w.ADSZoomMainCamera = d.adsMain;
    w.ADSZoomWeaponCamera = d.adsWeapon;
    w.zoomSpeed = d.zoomSpeed;
    w.hasScope = d.hasScope;
    w.spreadFactor = d.spreadFactor;
    w.reloadTime = d.reloadTime;
    w.autoReload = d.autoReload;
    w.bulletsPerMag = d.bulletsPerMag;
    w.maxAmmo = d.maxAmmo;
    w.weaponType = d.type;
    w.cameraShakeWhenShoot = true;
    w.cameraShakeDuration = d.shakeDuration;
    w.cameraShakeMagnitude = d.shakeMagnitude;
    // Falls between the old magazine dropping at 0.15 and the new one going in at 0.45 of the
    // reload, so the bullets reappear while the magazine is out of the weapon. For the pistol that
    // is 0.36 s, between 0.18 and 0.54.
    w.timeToShowBullets = 0.3f * d.reloadTime;
    w.spitShells = true;
    w.timeToSpitBulletShells = 0.05f;
    w.hitParticles = bulletImpactTemplate();
    w.mainCamera = r.mainCamera;
    w.weaponCamera = r.weaponCamera;
    // Weapons without a scope are not given the overlay.
    if (d.hasScope) w.scopeOverlay = r.scopeOverlay;
    w.ammoText = r.ammoText;
    w.crossHair = r.crossHair;

    // The muzzle sits on the view axis, so shots go where the crosshair points.
    GameObject& muzzle = weaponObject(world, o, "shootPoint", Vec3{0, 0, 0.15f} - d.holdPosition);
    // Subtracting the hold position cancels the weapon's own offset. The pistol at (0.15, -0.12,
    // 0.45) gets a local point of (-0.15, 0.12, -0.3), which adds up to (0, 0, 0.15): straight
    // ahead of the eye whatever the design.
    w.shootPoint = &muzzle.transform();
    // The flash belongs to the visible barrel, not to the point shots start from. It sits 0.02
    // beyond the front of the model: 0.12 ahead of the pistol's centre, 0.32 for the assault rifle
    // and 0.47 for the sniper rifle.
    GameObject& flash = weaponObject(world, o, "muzzleFlash", {0, 0.03f, d.size.z * 0.5f + 0.02f});
    auto& fx = flash.addComponent<engine::ParticleSystem>();
    // Otherwise the weapon would flash each time it is shown, without a shot.
    fx.playOnAwake = false;
    fx.duration = 0.05f;
    w.muzzleFlash = &fx;
    GameObject& bullets = part(world, o, "magazineBullets", {0, -0.1f, 0.02f}, engine::MeshShape::Box,
                               {0.03f, 0.05f, 0.03f}, {0.8f, 0.65f, 0.2f});
    w.magazineBullets = &bullets;

    const std::string n = d.name;
    // The shot is the one sound named after the weapon, as in "DisparoPistola". The other clip
    // names are the same for all three firearms.
    w.shootSound = clip(("Disparo" + n).c_str(), 0.6f);
    w.emptyShotSound = clip("SinBalas", 0.15f);
    w.drawGunSound = clip("SacarArma", 0.4f);
    w.holsterGunSound = clip("GuardarArma", 0.4f);
    w.dropMagazine = clip("SoltarCargador", 0.3f);
    w.inputMagazine = clip("MeterCargador", 0.3f);
    w.lockMagazine = clip("AsegurarCargador", 0.3f);
    w.aiming = clip("Apuntar", 0.2f);
    w.shellSounds = {clip("Casquillo1", 0.3f), clip("Casquillo2", 0.3f), clip("Casquillo3", 0.3f)};
    w.footstepSounds = {clip("Paso1", 0.3f), clip("Paso2", 0.3f), clip("Paso3", 0.3f), clip("Paso4", 0.3f)};
    return w;
}

void meleeSounds(WeaponMelee& m) {
    m.attackSound = clip("GolpeMelee", 0.4f);
    m.drawGunSound = clip("SacarArma", 0.4f);
    m.holsterGunSound = clip("GuardarArma", 0.4f);
    m.footstepSounds = {clip("Paso1", 0.3f), clip("Paso2", 0.3f), clip("Paso3", 0.3f), clip("Paso4", 0.3f)};
}

// Builds both sets of striking arms with the same reach, damage and knife. What sets them apart is
// the state machine passed in: the quick strike plays on showing, the equipped hands wait for
// "attack".
WeaponMelee& melee(engine::World& world, GameObject& manager, const char* name,
                   std::shared_ptr<const AnimatorController> controller, PlayerRig& r) {
    // The same position is subtracted again for "attackPoint" below. Change both together, or
    // strikes no longer start on the view axis.
    GameObject& o = weaponObject(world, manager, name, {0.15f, -0.25f, 0.4f});
    addHands(world, o);
    part(world, o, "Cuchillo", {0.02f, -0.02f, 0.08f}, engine::MeshShape::Box, {0.02f, 0.03f, 0.22f},
         {0.7f, 0.7f, 0.75f});
    o.addComponent<engine::Animator>().setController(std::move(controller));
    auto& m = o.addComponent<WeaponMelee>();
    m.Layer = rig::shotMask();
    m.attackRate = 0.6f;
    m.damage = 2.f;
    m.range = 2.2f;
    m.impactDelay = 0.2f;
    m.hitParticles = bulletImpactTemplate();
    m.ammoText = r.ammoText;
    // Strikes start at the eye and run along the view.
    GameObject& point = weaponObject(world, o, "attackPoint", Vec3{0, 0, 0.1f} - Vec3{0.15f, -0.25f, 0.4f});
    m.attackPoint = &point;
    meleeSounds(m);
    return m;
}

} // namespace

// `position` is where the player's feet stand. The canvas should carry a CanvasScript, and the
// world must offer the input actions service. The returned rig points to objects that live in the
// world, so its pointers are of use only as long as those objects exist.
PlayerRig buildPlayerRig(engine::World& world, GameObject& canvas, Vec3 position) {
    engine::LayerMask::setName(rig::kWeaponLayer, "Weapon");
    engine::LayerMask::setName(rig::kPlayerLayer, "Player");
    PlayerRig r;

    GameObject& player = world.createObject("Player");
    player.setTag("Player");
    player.setLayer(rig::kPlayerLayer);
    player.transform().setPosition(position);
    r.player = &player;
    auto& body = player.addComponent<engine::CharacterController>();
    body.setRadius(0.4f);
    body.setHeight(1.8f);
    // Half of the height, so the capsule reaches from the object's own position up to 1.8. Change
    // the height and this must follow, or the player floats or sinks. The eye below sits at 1.6,
    // inside the capsule.
    body.setCenter({0, 0.9f, 0});
    auto& voice = player.addComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    auto& fps = player.addComponent<FPSController>();
    fps.walkSpeed = 5.f;
    fps.runSpeed = 9.f;
    fps.jumpSpeed = 7.f;
    fps.gravity = 20.f;
    fps.headBobbing = true;
    fps.bobbingSpeed = 0.18f;
    fps.bobbingAmount = 0.05f;
    fps.JumpAudio = clip("Salto", 0.4f);
    fps.landingAudio = clip("Aterrizaje", 0.3f);
    r.controller = &fps;

    GameObject& view = world.createObject("mainCamera", &player);
    view.setTag("MainCamera");
    view.transform().setLocalPosition({0, 1.6f, 0});
    auto& cam = view.addComponent<engine::Camera>();
    cam.fieldOfView = 60;
    // This mask and the weapon camera's are exact opposites, so each object is drawn by one camera
    // and not by both.
    cam.cullingMask = ~std::uint32_t(engine::LayerMask::of(rig::kWeaponLayer));
    view.addComponent<engine::AudioListener>();
    r.viewCamera = &view;
    r.mainCamera = &cam;
    r.cameraShake = &view.addComponent<CameraShake>();

    GameObject& weaponView = world.createObject("weaponCamera", &view);
    auto& weaponCam = weaponView.addComponent<engine::Camera>();
    weaponCam.fieldOfView = 55;
    // Drawn after the main camera and over its picture. Clearing only the depth keeps that
    // picture, while a wall close to the player can no longer hide the weapon held in front of it.
    weaponCam.depth = 1;
    weaponCam.clearDepthOnly = true;
    weaponCam.cullingMask = std::uint32_t(engine::LayerMask::of(rig::kWeaponLayer));
    r.weaponCamera = &weaponCam;

    // After the player, which the canvas script receives here, and before the weapons, which take
    // the label, the crosshair and the scope overlay from the rig.
    buildHud(world, canvas, r);

    GameObject& managerObject = world.createObject("WeaponManager", &view);
    managerObject.setLayer(rig::kWeaponLayer);
    auto& weaponVoice = managerObject.addComponent<engine::AudioSource>();
    weaponVoice.playOnAwake = false;
    auto& manager = managerObject.addComponent<WeaponManager>();
    // The same constant as the length of the Holster clip, so the change of weapon waits for the
    // put-away to finish.
    manager.switchDelay = kSwitchDelay;
    // These two times are matched to the throw clip in grenadeController(). Change them together.
    manager.timeToHideGrenade = 1.f;
    manager.timeToShowWeapon = 0.2f;
    r.weaponManager = &manager;

    // The arms of the two sequences come first under the weapon set: whichever is shown is the
    // first state machine found there.
    r.quickMeleeHands = &melee(world, managerObject, "handsWithMeleeWeapon", quickMeleeController(), r);
    GameObject& grenadeArms = weaponObject(world, managerObject, "handsWithGrenade", {0.1f, -0.25f, 0.4f});
    addHands(world, grenadeArms);
    grenadeArms.addComponent<engine::Animator>().setController(grenadeController());
    auto& thrower = grenadeArms.addComponent<ThrowGrenadeManager>();
    thrower.grenadePullPin = clip("QuitarAnilla", 0.3f);
    thrower.throwGrenade = clip("LanzarGranada", 0.4f);
    thrower.grenadePrefab = grenadeTemplate();
    thrower.throwGrenadeForce = 11.f;
    r.grenadeHands = &thrower;
    // Just the grenade seen in the hand. The one that flies is made from the prefab above, and
    // hiding this one does not affect it.
    r.heldGrenade = &part(world, grenadeArms, "grenade", {0.03f, 0.02f, 0.1f}, engine::MeshShape::Sphere,
                          {0.12f, 0.12f, 0.12f}, {0.2f, 0.3f, 0.15f});
    // Released from the eye, a little ahead and above, thrown along the view and slightly up.
    GameObject& spawn = world.createObject("grenadeSpawnPoint", &view);
    // Hangs from the view and not from the arms, so the throw starts from the same place whatever
    // pose the arms are in.
    spawn.transform().setLocalPosition({0.15f, 0.1f, 0.6f});
    spawn.transform().setLocalEulerAngles({-12, 0, 0});
    thrower.grenadeSpawnPoint = &spawn;

    r.pistol = &firearm(world, managerObject, kPistol, r);
    r.assaultRifle = &firearm(world, managerObject, kAssaultRifle, r);
    r.sniperRifle = &firearm(world, managerObject, kSniperRifle, r);
    r.meleeHands = &melee(world, managerObject, "ManosMelee", meleeController(), r);

    // Only the pistol is out when the level begins: the other weapons start at their first
    // showing, after the weapon shop has written its values into them.
    for (GameObject* hidden : {&grenadeArms, &r.quickMeleeHands->gameObject(), &r.assaultRifle->gameObject(),
                               &r.sniperRifle->gameObject(), &r.meleeHands->gameObject()})
        hidden->setActive(false);

    // The index into this list is the number the HUD's weapon buttons send. The two sets of
    // sequence arms stay out of it, since they are shown for a moment and are not a weapon to
    // equip.
    manager.weapons = {&r.pistol->gameObject(), &r.assaultRifle->gameObject(), &r.sniperRifle->gameObject(),
                       &r.meleeHands->gameObject()};
    manager.grenade = r.heldGrenade;
    manager.handsWithGrenade = &grenadeArms;
    manager.handsWithMeleeWeapon = &r.quickMeleeHands->gameObject();
    manager.Pistola = &r.pistol->gameObject();
    manager.FusilAsalto = &r.assaultRifle->gameObject();
    manager.RifleFrancotirador = &r.sniperRifle->gameObject();

    // The controller gets the hidden weapons too, so it already knows each one when it is shown
    // for the first time.
    fps.joystickMove = r.joystick;
    fps.touchFieldCam = r.touchFieldCam;
    fps.touchFieldFire = r.touchFieldFire;
    fps.weaponRanged = {r.pistol, r.assaultRifle, r.sniperRifle};
    fps.weaponMelee = {r.meleeHands, r.quickMeleeHands};

    // Movement has two listeners, the controller and the camera shake. Shooting, aiming, reloading
    // and throwing are not bound here: they reach the weapons from the HUD buttons by way of the
    // canvas.
    auto& input = world.service<engine::InputActions>();
    input.bind(engine::InputAction::Move, fps, &FPSController::OnMove);
    input.bind(engine::InputAction::Move, *r.cameraShake, &CameraShake::OnMove);
    input.bind(engine::InputAction::Jump, fps, &FPSController::OnJump);
    input.bind(engine::InputAction::Sprint, fps, &FPSController::OnSprint);
    input.bind(engine::InputAction::Melee, manager, &WeaponManager::OnMelee);
    return r;
}
