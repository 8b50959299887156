/*
 * Polls the canvas's fire flag and turns it into timed strikes. A strike casts its ray at once,
 * copies the hit into a record and leaves a routine to apply the result later, so what was hit is
 * decided at the swing and what it suffers at the impact. Sounds and jumps run beside this path,
 * reached through the registered operations.
 */
#include "FPS/WeaponMelee.h"

#include "Canvas/CanvasScript.h"
#include "Enemy/EnemyControllerScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "FPS/FpsHelpers.h"
#include "Requerido.h"

void WeaponMelee::awake() {
    anim = gameObject().getComponent<engine::Animator>();
    audioSource_ = gameObject().getComponentInParent<engine::AudioSource>();
}

// The hands carry no ammunition: the label goes off while they are shown, and the firearm
// switches it on again when it comes back.
void WeaponMelee::onEnable() {
    if (engine::Text* label = ammoText.get()) label->setEnabled(false);
}

// Attack() is tried before the timer grows, so a strike needs the time gathered in earlier frames.
// With attackRate 0.5 and frames of 0.2 s the timer reads 0.2, 0.4, 0.6, and the fourth frame
// strikes. It starts at 0, so the first strike waits too.
void WeaponMelee::update() {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, "WeaponMelee", "CanvasScript", &noCanvas_);
    if (canvas && canvas->Dispara) Attack();
    if (attackTimer < attackRate) attackTimer += engine::Time::deltaTime();
}

void WeaponMelee::Attack() {
    if (attackTimer < attackRate) return;
    if (engine::Animator* a = anim.get()) {
        a->setTrigger("attack");
        a->setInteger("attackType", engine::Random::range(0, 2));
    }
    if (engine::GameObject* point =
            Requerido(attackPoint, gameObject().name(), "attackPoint", &noAttackPoint_)) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(point->transform().position(), point->transform().forward(), hit, range,
                                     Layer))
            startRoutine(ImpactEffectDelay(HitRecord{hit.point, hit.normal, hit.collider, hit.object}));
    }
    // Reset on a miss or with no attackPoint as well: a swing costs its interval whatever it
    // meets.
    attackTimer = 0;
}

engine::Routine WeaponMelee::ImpactEffectDelay(HitRecord hit) {
    co_await engine::WaitSeconds{impactDelay};
    // A struck object removed meanwhile leaves the effect at the stored point, with no parent.
    fps::spawnImpactEffect(hitParticles, hit.point, hit.normal, hit.object.get());
    // The tag is read now: an enemy that died during the delay is not hurt again.
    engine::Collider* struck = hit.collider.get();
    engine::GameObject* target = hit.object.get();
    // The tag is read from the collider's own object, but the enemy component is looked up on the
    // hit's object, which can be the rigid body's object instead.
    if (!struck || !target || !struck->gameObject().compareTag("Enemy")) co_return;
    if (auto* enemy = target->getComponent<EnemyControllerScript>()) enemy->QuitaSalud(damage);
}

void WeaponMelee::TriggerJump() {
    if (!isJumping) startRoutine(Jump());
}

engine::Routine WeaponMelee::Jump() {
    return fps::jumpSecond(isJumping, anim);
}

engine::AudioClip WeaponMelee::GetRandomClip(const std::vector<engine::AudioClip>& clips) const {
    return fps::randomClip(clips);
}

void WeaponMelee::Footstep() {
    PlaySound(GetRandomClip(footstepSounds));
}
void WeaponMelee::DrawWeapon() {
    PlaySound(drawGunSound);
}
void WeaponMelee::HolsterWeapon() {
    PlaySound(holsterGunSound);
}
void WeaponMelee::Melee() {
    PlaySound(attackSound);
}

void WeaponMelee::PlaySound(const engine::AudioClip& clip) {
    fps::playOnce(audioSource_.get(), clip);
}

void WeaponMelee::registerOperations(engine::Operations<WeaponMelee>& ops) {
    ops.add("Footstep", &WeaponMelee::Footstep);
    ops.add("DrawWeapon", &WeaponMelee::DrawWeapon);
    ops.add("HolsterWeapon", &WeaponMelee::HolsterWeapon);
    ops.add("Melee", &WeaponMelee::Melee);
    ops.add("TriggerJump", &WeaponMelee::TriggerJump);
}
