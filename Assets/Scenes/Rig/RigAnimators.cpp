/*
 * Builds the state machines for the rig's firearms, knife and arms; each call makes a fresh
 * controller and hands it out read-only. States, parameters and transitions are joined by name
 * strings alone, so a renamed state has to change in each transition that names it. The firearm
 * and knife machines take their common states from addLocomotion and addDrawHolsterJump, then add
 * their own. The quick strike and the throw skip both helpers: they start in one sequence and come
 * to rest in Idle. Clip lengths and event times are in seconds, and several must agree with delays
 * the rig gives WeaponManager.
 */
#include "Scenes/Rig/RigAnimators.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using engine::AnimationEvent;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;

namespace scenes::rig {

namespace {

AnimatorParameter boolean(const char* n) {
    return {n, AnimatorParameterType::Bool, 0};
}
AnimatorParameter integer(const char* n, float def = 0) {
    return {n, AnimatorParameterType::Int, def};
}
AnimatorParameter trigger(const char* n) {
    return {n, AnimatorParameterType::Trigger, 0};
}

AnimatorTransition onExit(const char* from, const char* to, float duration = 0.1f) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1;
    t.duration = duration;
    return t;
}

AnimatorTransition when(const char* from, const char* to, std::vector<AnimatorCondition> conditions,
                        float duration = 0.1f) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

AnimatorTransition fromAny(const char* to, std::vector<AnimatorCondition> conditions,
                           float duration = 0.05f) {
    // An empty source name stands for any state. With canTransitionToSelf off, a trigger that
    // fires again during its own state does not restart it, so a second "reload" cannot rewind a
    // running Reload.
    AnimatorTransition t = when("", to, std::move(conditions), duration);
    t.canTransitionToSelf = false;
    return t;
}

// Walking and running, shared by every weapon and the hands: the player controller drives
// "isMoving" and "isRunning" on whatever is in view, and the steps call Footstep.
void addLocomotion(AnimatorLayer& base, bool footsteps) {
    std::vector<AnimationEvent> walk, run;
    if (footsteps) {
        // Two steps per loop, about half a cycle apart: 0.4 s in the 0.8 s walk, 0.25 s in the
        // 0.55 s run. Event times have to stay below the clip lengths given to the states.
        walk = {{0.05f, "Footstep"}, {0.45f, "Footstep"}};
        run = {{0.05f, "Footstep"}, {0.3f, "Footstep"}};
    }
    base.states.push_back({"Idle", 1.f, true, {}});
    base.states.push_back({"Walk", 0.8f, true, walk});
    base.states.push_back({"Run", 0.55f, true, run});
    base.transitions.push_back(when("Idle", "Walk", {AnimatorCondition::isTrue("isMoving")}));
    base.transitions.push_back(when("Walk", "Idle", {AnimatorCondition::isFalse("isMoving")}));
    base.transitions.push_back(when("Walk", "Run", {AnimatorCondition::isTrue("isRunning")}));
    base.transitions.push_back(when("Run", "Walk", {AnimatorCondition::isFalse("isRunning")}));
    // Needed when the player stops while "isRunning" is still set: the way through Walk would stay
    // shut and the run would go on.
    base.transitions.push_back(when("Run", "Idle", {AnimatorCondition::isFalse("isMoving")}));
}

// Draw on every showing, put away on "weaponSwitchTrigger", jump from the ground states.
void addDrawHolsterJump(AnimatorLayer& base, float drawLength) {
    base.states.push_back({"Draw", drawLength, false, {{0.f, "DrawWeapon"}}});
    // Holster gets no exit transition, as the object is hidden once it is over. Its length is the
    // constant the rig also writes into WeaponManager's switchDelay, so clip and wait change
    // together.
    base.states.push_back({"Holster", kSwitchDelaySeconds, false, {{0.f, "HolsterWeapon"}}});
    base.states.push_back({"Jump", 0.7f, false, {}});
    base.startState = "Draw";
    base.transitions.push_back(onExit("Draw", "Idle"));
    base.transitions.push_back(fromAny("Holster", {AnimatorCondition::trigger("weaponSwitchTrigger")}));
    for (const char* from : {"Idle", "Walk", "Run"})
        base.transitions.push_back(when(from, "Jump", {AnimatorCondition::trigger("jump")}, 0.05f));
    base.transitions.push_back(onExit("Jump", "Idle"));
}

} // namespace

std::shared_ptr<const AnimatorController> firearmController(const FirearmDesign& d) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(d.name) + "Animator";
    // "bullets" starts at a full magazine.
    c->parameters = {boolean("isMoving"), boolean("isRunning"),
                     boolean("ads"),      integer("bullets", float(d.bulletsPerMag)),
                     trigger("jump"),

                     trigger("reload"),   trigger("weaponSwitchTrigger")};
    AnimatorLayer base;
    base.name = "Base";
    addLocomotion(base, true);
    addDrawHolsterJump(base, 0.45f);
    base.states.push_back({"ADS", 1.f, true, {{0.f, "ADS"}}});
    // A shot's clip is no longer than the gap between shots, and at most 0.3 s: 0.1 s for the
    // assault rifle, 0.25 s for the pistol, 0.3 s for the sniper rifle with its 1.2 s gap.
    base.states.push_back({"Fire", std::min(d.fireRateSeconds, 0.3f), false, {}});
    base.states.push_back({"ADS Fire", std::min(d.fireRateSeconds, 0.3f), false, {}});
    const float r = d.reloadSeconds;
    // Event times scale with the reload. The pistol's 1.2 s gives DropMag at 0.18, InputMag at
    // 0.54, Reload at 0.72 and LockMag at 1.02. A design's reloadEventAt has to lie between 0.45
    // and 0.85 to keep this order.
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
    base.transitions.push_back(onExit("Fire", "Idle", 0.05f));
    base.transitions.push_back(onExit("ADS Fire", "ADS", 0.05f));
    base.transitions.push_back(fromAny("Reload", {AnimatorCondition::trigger("reload")}));
    // A reload begun while aiming also ends in Idle; if "ads" is still set, the transition from
    // Idle leads back to ADS.
    base.transitions.push_back(onExit("Reload", "Idle"));

    // Second layer: the slide locked back on an empty magazine; the firearm sets its weight.
    AnimatorLayer empty;
    empty.name = "Empty";
    empty.weight = 0;
    empty.states.push_back({"SlideBack", 1.f, true, {}});
    c->layers = {std::move(base), std::move(empty)};
    return c;
}

std::shared_ptr<const AnimatorController> meleeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "ManosMeleeAnimator";
    c->parameters = {boolean("isMoving"),   boolean("isRunning"), trigger("attack"),
                     integer("attackType"), trigger("jump"),      trigger("weaponSwitchTrigger")};
    AnimatorLayer base;
    base.name = "Base";
    addLocomotion(base, true);
    addDrawHolsterJump(base, 0.35f);
    // Both strikes last 0.5 s, less than the 0.6 s between strikes in kMeleeHands, so one has
    // played out before the next is due.
    base.states.push_back({"Attack1", 0.5f, false, {{0.08f, "Melee"}}});
    base.states.push_back({"Attack2", 0.5f, false, {{0.08f, "Melee"}}});
    // "attackType" picks the strike, 0 or 1; with another value "attack" starts neither.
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
    c->parameters = {boolean("isMoving"), boolean("isRunning"), trigger("attack"), integer("attackType"),
                     trigger("jump")};
    AnimatorLayer base;
    base.name = "Base";
    // With no Draw state here, the strike itself raises DrawWeapon, ahead of its hit event.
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
    // Tied to the delays set in addWeaponSet: 1 s until the held grenade is hidden plus 0.2 s
    // makes the 1.2 s clip. ThrowGrenade at 0.95 s has to stay before that first second is up.
    base.states.push_back(
        {"Lanzar", 1.2f, false, {{0.15f, "PullPin"}, {0.85f, "Throw"}, {0.95f, "ThrowGrenade"}}});
    base.states.push_back({"Idle", 1.f, true, {}});
    base.startState = "Lanzar";
    base.transitions.push_back(onExit("Lanzar", "Idle"));
    c->layers = {std::move(base)};
    return c;
}

} // namespace scenes::rig
