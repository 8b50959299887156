#pragma once
// The player's weapon set: shows one weapon at a time, changes weapon on request after a
// put-away delay, and runs the two short sequences that hide the weapon for a moment, the quick
// melee strike and the grenade throw. Each frame it copies the reloading, aiming and fire flags
// of the firearm in view and refuses requests by them.
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputContext.h"
#include "RunStatics.h"

class WeaponManager : public engine::Behaviour {
public:
    static inline engine::Ref<WeaponManager> weaponManager;
    static inline const RunStatics runStatics{weaponManager};

    // The list index is the weapon number the canvas passes: 0 pistol, 1 assault rifle,
    // 2 sniper rifle, 3 melee hands.
    std::vector<engine::Ref<engine::GameObject>> weapons;
    float switchDelay = 0.5f;
    engine::Ref<engine::GameObject> grenade; // the model the grenade arms hold
    engine::Ref<engine::GameObject> handsWithGrenade;
    engine::Ref<engine::GameObject> handsWithMeleeWeapon;
    float timeToHideGrenade = 1;
    float timeToShowWeapon = 0.2f;
    bool throwing = false;
    bool meleeAttack = false;
    int index = 0;
    engine::Ref<engine::Animator> anim;
    bool isReloading = false;
    bool isAiming = false;
    bool shootInput = false;
    // For the weapon shop, which writes its upgrades into their firearms.
    engine::Ref<engine::GameObject> Pistola;
    engine::Ref<engine::GameObject> FusilAsalto;
    engine::Ref<engine::GameObject> RifleFrancotirador;

    void EquiparArma(int NumeroTipo);
    void LanzarGranada();
    void OnMelee(const engine::InputContext& context);

    void awake() override;
    void start() override;
    void update() override;

    static void registerOperations(engine::Operations<WeaponManager>& ops);

private:
    void EnableFirstWeapon();
    engine::Routine SwitchAfterDelay(int newIndex);
    void SwitchWeapons(int newIndex);
    engine::Routine MeleeAttack();
    engine::Routine ThrowGrenadeAnimation();
    void fetchAnim();
    void hideAllWeapons();
    void showWeapon(int number);
    void setReloadControlTouchable(bool on);
    static void setActive(const engine::Ref<engine::GameObject>& object, bool on);
};
