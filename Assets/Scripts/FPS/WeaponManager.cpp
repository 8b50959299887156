/*
 * Keeps one weapon of the list shown and swaps it out for timed sequences. Requests are checked
 * against flags, then start a routine that hides and shows objects around its waits; index
 * remembers which weapon a strike or throw must bring back. The animator in use is whichever is
 * active under the set, so it is fetched again as the visible objects change. The firearm's flags
 * are copied here by update and are never written back.
 */
#include "FPS/WeaponManager.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "FPS/FpsHelpers.h"
#include "FPS/WeaponRanged.h"

void WeaponManager::awake() {
    // Published in awake, ahead of the start calls, so that other components can find the set
    // through the static handle.
    weaponManager = this;
}

void WeaponManager::start() {
    fetchAnim();
    setActive(handsWithGrenade, false);
    setActive(handsWithMeleeWeapon, false);
    EnableFirstWeapon();
}

void WeaponManager::update() {
    if (WeaponRanged* firearm = fps::firstActiveEnabled<WeaponRanged>(gameObject())) {
        isReloading = firearm->isReloading;
        shootInput = firearm->shootInput;
        isAiming = firearm->isAiming;
    } else if (!meleeAttack && !throwing) {
        // No firearm in hand and no sequence under way (the melee hands are out): nothing is
        // reloading, aiming or firing, so a copy left over from the last firearm must not keep
        // refusing every choice, strike and throw for the rest of the level.
        isReloading = false;
        shootInput = false;
        isAiming = false;
    }
}

void WeaponManager::EquiparArma(int NumeroTipo) {
    if (NumeroTipo < 0 || NumeroTipo >= static_cast<int>(weapons.size())) {
        engine::Log::error("WeaponManager: there is no weapon number " + std::to_string(NumeroTipo));
        return;
    }
    if (isReloading || shootInput || throwing) return;
    // Closes the reload control to touch for the put-away delay; SwitchAfterDelay opens it again
    // once the new weapon is out.
    setReloadControlTouchable(false);
    startRoutine(SwitchAfterDelay(NumeroTipo));
}

engine::Routine WeaponManager::SwitchAfterDelay(int newIndex) {
    if (engine::Animator* a = anim.get()) a->setTrigger("weaponSwitchTrigger");
    co_await engine::WaitSeconds{switchDelay};
    SwitchWeapons(newIndex);
    setReloadControlTouchable(true);
}

void WeaponManager::SwitchWeapons(int newIndex) {
    hideAllWeapons();
    showWeapon(newIndex);
    // Strikes and throws return to this number, so it changes together with the weapon shown.
    index = newIndex;
    fetchAnim();
}

void WeaponManager::OnMelee(const engine::InputContext& context) {
    if (!context.started()) return;
    if (shootInput || isReloading || isAiming || meleeAttack || throwing) return;
    startRoutine(MeleeAttack());
}

engine::Routine WeaponManager::MeleeAttack() {
    meleeAttack = true;
    setActive(handsWithMeleeWeapon, true);
    // Fetched while the weapon is still out: the melee arms come first under the weapon set, so
    // their strike is what is found, and its length is the wait.
    fetchAnim();
    hideAllWeapons();
    engine::Animator* a = anim.get();
    // The wait follows the length of the strike's current state: 0.8 s of animation hides the
    // weapon for 0.8 s. Without an animator the wait is 0 s.
    float strike = a ? a->currentStateLength(0) : 0.f;
    co_await engine::WaitSeconds{strike};
    setActive(handsWithMeleeWeapon, false);
    showWeapon(index);
    fetchAnim();
    meleeAttack = false;
}

void WeaponManager::LanzarGranada() {
    if (isReloading || throwing) return;
    startRoutine(ThrowGrenadeAnimation());
}

engine::Routine WeaponManager::ThrowGrenadeAnimation() {
    throwing = true;
    setActive(handsWithGrenade, true);
    fetchAnim();
    hideAllWeapons();
    // With the defaults, the held model vanishes after 1 s, the empty arms stay for 0.2 s more,
    // and the weapon is back after about 1.2 s.
    co_await engine::WaitSeconds{timeToHideGrenade};
    setActive(grenade, false);
    co_await engine::WaitSeconds{timeToShowWeapon};
    setActive(handsWithGrenade, false);
    showWeapon(index);
    fetchAnim();
    setActive(grenade, true); // ready for the next throw
    throwing = false;
}

void WeaponManager::EnableFirstWeapon() {
    hideAllWeapons();
    if (weapons.empty()) {
        engine::Log::error("WeaponManager: no weapons set");
        return;
    }
    // Agrees with the initial index of 0, so a strike or throw before any switch brings this same
    // weapon back.
    showWeapon(0);
}

void WeaponManager::fetchAnim() {
    anim = fps::firstActiveEnabled<engine::Animator>(gameObject());
}

void WeaponManager::hideAllWeapons() {
    for (const auto& w : weapons)
        setActive(w, false);
}

void WeaponManager::showWeapon(int number) {
    // A number outside the list shows nothing, which also covers an empty list when a sequence
    // ends.
    if (number >= 0 && number < static_cast<int>(weapons.size()))
        setActive(weapons[static_cast<std::size_t>(number)], true);
}

void WeaponManager::setReloadControlTouchable(bool on) {
    CanvasScript* canvas = CanvasScript::canvasScript.get();
    engine::Button* button = canvas ? canvas->BotonRecargar.get() : nullptr;
    // The canvas, the button or its image may be absent, and then nothing changes. Turning off the
    // raycast target stops touches without hiding the image.
    if (engine::Image* image = button ? button->image() : nullptr) image->setRaycastTarget(on);
}

void WeaponManager::setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void WeaponManager::registerOperations(engine::Operations<WeaponManager>& ops) {
    ops.add("EquiparArma", &WeaponManager::EquiparArma);
    ops.add("LanzarGranada", &WeaponManager::LanzarGranada);
}
