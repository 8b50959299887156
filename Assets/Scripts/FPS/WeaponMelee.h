#pragma once
// The melee hands: while shown they strike whenever the canvas's fire control is held, at most
// once per attack interval; the impact (effect and damage to a living enemy) lands after a fixed
// delay.
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Text.h"

class WeaponMelee : public engine::Behaviour {
public:
    int Layer = 0; // mask of the layers a strike can hit
    float attackRate = 0.5f;
    float damage = 10;
    float range = 1;
    float impactDelay = 0.5f;
    engine::Ref<engine::GameObject> attackPoint;
    engine::Template hitParticles;
    engine::AudioClip attackSound;
    engine::AudioClip drawGunSound;
    engine::AudioClip holsterGunSound;
    std::vector<engine::AudioClip> footstepSounds;
    engine::Ref<engine::Animator> anim;
    float attackTimer = 0;
    bool isJumping = false;
    engine::Ref<engine::Text> ammoText;

    // What a strike hands its impact: the ray's nearest hit, held across the impact delay.
    struct HitRecord {
        engine::Vec3 point;
        engine::Vec3 normal;
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::GameObject> object; // the rigid body's object, else the collider's
    };

    void TriggerJump();
    // Animation events of the hands.
    void Footstep();
    void DrawWeapon();
    void HolsterWeapon();
    void Melee();
    engine::AudioClip GetRandomClip(const std::vector<engine::AudioClip>& clips) const;

    void awake() override;
    void onEnable() override;
    void update() override;

    static void registerOperations(engine::Operations<WeaponMelee>& ops);

private:
    void Attack();
    engine::Routine ImpactEffectDelay(HitRecord hit);
    engine::Routine Jump();
    void PlaySound(const engine::AudioClip& clip);

    engine::Ref<engine::AudioSource> audioSource_;
    engine::LogOnce noCanvas_;
    engine::LogOnce noAttackPoint_;
};
