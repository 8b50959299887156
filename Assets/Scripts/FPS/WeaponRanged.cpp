/*
 * Runs a firearm from three canvas flags: update() tries to fire, then to reload, then aims. Shots
 * resolve at once by ray, while their flash, shell sound and shake run on as routines. The reload
 * routine only holds the isReloading lock and starts the animation; the rounds move in Reload(), a
 * separate animation event. Aiming and reloading exclude each other, since a reload starts only
 * when not aiming and aiming is skipped while one runs. Aiming changes cameras and a run speed
 * that other weapons share, so start() records their resting values and onDisable() puts them
 * back.
 */
#include "FPS/WeaponRanged.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Enemy/EnemyControllerScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "FPS/CameraShake.h"
#include "FPS/FPSController.h"
#include "FPS/FpsHelpers.h"
#include "Galleta/ObjetoRompibleScript.h"
#include "Rata/RataScript.h"
#include "Requerido.h"

void WeaponRanged::awake() {
    anim = gameObject().getComponent<engine::Animator>();
    audioSource_ = gameObject().getComponentInParent<engine::AudioSource>();
}

void WeaponRanged::onEnable() {
    if (engine::Text* label = ammoText.get()) label->setEnabled(true);
    UpdateAmmoText();
}

void WeaponRanged::onDisable() {
    // On destruction nothing is restored; the code below is for a firearm that is put away and may
    // come back.
    if (gameObject().isDestroyed()) return;
    // Put away while aiming: hand the shared view back as it was before this firearm aimed. The
    // next firearm copies its resting values at its first showing, and the fists never touch
    // them, so a narrowed view or a held sprint would otherwise stay for the rest of the level.
    if (isAiming) {
        isAiming = false;
        if (engine::GameObject* cross = crossHair.get()) cross->setActive(true);
        if (engine::Camera* cam = mainCamera.get()) cam->fieldOfView = mainCameraFOV;
        if (engine::Camera* cam = weaponCamera.get()) cam->fieldOfView = weaponCameraFOV;
        if (FPSController* fps = player_.get()) fps->runSpeed = runSpeed;
    }
    // Put away while the scope shows: take the overlay down with it, or it would stay over the
    // next weapon's view with the weapon camera off.
    if (hasScope) OnUnscoped();
}

// The speeds and fields of view read here become the values that aiming returns to, so they must
// be at rest when this runs. The magazine starts full without drawing on the reserve.
void WeaponRanged::start() {
    player_ = gameObject().getComponentInParent<FPSController>();
    if (FPSController* fps = player_.get()) {
        walkSpeed = fps->walkSpeed;
        runSpeed = fps->runSpeed;
    } else {
        engine::Log::error("WeaponRanged on " + gameObject().name() + ": no player controller above it");
    }
    if (mainCamera) mainCameraFOV = mainCamera->fieldOfView;
    if (weaponCamera) weaponCameraFOV = weaponCamera->fieldOfView;
    currentBullets = bulletsPerMag;
    UpdateAmmoText();
    if (magazineBullets) magazineBullets->setActive(false);
}

void WeaponRanged::update() {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, "WeaponRanged", "CanvasScript", &noCanvas_);
    shootInput = canvas && canvas->Dispara;

    if (shootInput) {
        if (currentBullets >= 1) {
            // Called on each frame the flag is held; Fire() itself turns away calls that come too
            // early or during a reload.
            Fire();
        } else if (maxAmmo >= 1 && !isAiming && !isReloading) {
            if (autoReload)
                startRoutine(ReloadAnim());
            else
                PlaySound(emptyShotSound);
        }
    }

    // A reload started just above has already set isReloading, so this frame starts no second one.
    if (canvas && canvas->Recarga && currentBullets < bulletsPerMag && maxAmmo >= 1 && !isReloading &&
        !isAiming)
        startRoutine(ReloadAnim());

    // Counts up only as far as fireRate, and after the firing attempt, so the time of this frame
    // counts towards the next one.
    if (fireTimer < fireRate) fireTimer += engine::Time::deltaTime();

    // Skipping this during a reload keeps isAiming false until the reload ends. A zoom still
    // easing back to rest pauses with it.
    if (!isReloading) AimDownSights();
}

void WeaponRanged::fixedUpdate() {
    engine::Animator* a = anim.get();
    if (!a) return;
    a->setBool("ads", isAiming);
    a->setInteger("bullets", currentBullets);
    // Layer 1 takes over fully while the magazine is empty and gives way during a reload. The
    // count is checked first because an animator may have just the base layer.
    if (a->layerCount() > 1) a->setLayerWeight(1, currentBullets <= 0 && !isReloading ? 1.f : 0.f);
}

void WeaponRanged::Fire() {
    if (fireTimer < fireRate || currentBullets < 1 || isReloading) return;

    if (cameraShakeWhenShoot) {
        CameraShake* shake = CameraShake::ofMainCamera();
        if (shake && !shake->isShaking) startRoutine(shake->Shake(cameraShakeDuration, cameraShakeMagnitude));
    }
    if (engine::Animator* a = anim.get()) a->crossFadeInFixedTime(isAiming ? "ADS Fire" : "Fire", 0.01f);
    if (muzzleFlash) startRoutine(MuzzeFlash());

    if (engine::Transform* point = Requerido(shootPoint, gameObject().name(), "shootPoint", &noShootPoint_)) {
        engine::Vec3 forward = point->forward();
        // The offsets are sideways steps in the shoot point's own axes, added to a forward of
        // length 1. With spreadFactor 0.1 a full offset on one axis turns the shot by about 5.7
        // degrees, and on both axes by about 8.
        float x = engine::Random::range(-spreadFactor, spreadFactor);
        float y = engine::Random::range(-spreadFactor, spreadFactor);
        // Not normalised: the ray only takes its direction from it.
        engine::Vec3 direction = forward + point->transformDirection({x, y, 0});
        engine::RaycastHit hit;
        if (engine::Physics::raycast(point->position(), direction, hit, range, Layer)) HitTarget(hit);
    }

    PlaySound(shootSound);
    if (spitShells) startRoutine(SpitShells());
    // The round is spent whether or not the ray hit, and before the label is written, so the label
    // shows what is left.
    currentBullets -= 1;
    UpdateAmmoText();
    fireTimer = 0;
}

void WeaponRanged::HitTarget(const engine::RaycastHit& hit) {
    fps::spawnImpactEffect(hitParticles, hit.point, hit.normal, hit.object);
    if (!hit.collider || !hit.object) return;
    // A target that has just died is "Untagged": the effect alone, no second payment.
    if (!hit.collider->gameObject().compareTag("Enemy")) return;
    // The tag belongs to the collider's object and the components to the hit's object. Enemies,
    // cookies and rats share the one tag, so each kind is looked up in turn and a kind that is
    // absent is passed over.
    engine::GameObject& target = *hit.object;
    if (auto* enemy = target.getComponent<EnemyControllerScript>()) enemy->QuitaSalud(damage);
    if (auto* cookie = target.getComponent<ObjetoRompibleScript>()) cookie->QuitaSalud(damage);
    if (auto* rat = target.getComponent<RataScript>()) rat->QuitaSalud(damage);
}

// Holds the lock for reloadTime and moves no rounds itself. If the routine ends before the
// animation event calls Reload(), both counts stay as they were.
engine::Routine WeaponRanged::ReloadAnim() {
    isReloading = true;
    // Put away mid-reload, the reload is over: the firearm fires, reloads and aims again when
    // it is shown next, and the weapon set does not stay locked by the copied flag.
    fps::OnExit done([this] { isReloading = false; });
    if (engine::Animator* a = anim.get()) a->setTrigger("reload");
    startRoutine(DisableBulletMesh());
    co_await engine::WaitSeconds{reloadTime};
}

// The first wait lines the bullets up with the animation, then they show for two seconds. The
// hiding guard is made only after they appear; a firearm put away earlier has nothing to hide.
engine::Routine WeaponRanged::DisableBulletMesh() {
    if (!magazineBullets) co_return;
    co_await engine::WaitSeconds{timeToShowBullets};
    if (engine::GameObject* mesh = magazineBullets.get()) mesh->setActive(true);
    // Put away with the bullets out, they go back in: the next draw shows a plain magazine.
    fps::OnExit hide([this] {
        if (engine::GameObject* mesh = magazineBullets.get()) mesh->setActive(false);
    });
    co_await engine::WaitSeconds{2};
}

// Moves the smaller of the missing rounds and the reserve, so their sum never changes. With 12 of
// 30 loaded and 200 in reserve, 18 move and the label reads 30 / 182; with 5 in reserve, all 5
// move and it reads 17 / 0. A full magazine moves none.
void WeaponRanged::Reload() {
    if (maxAmmo < 1) return;
    int n = bulletsPerMag - currentBullets;
    if (maxAmmo < n) n = maxAmmo;
    maxAmmo -= n;
    currentBullets += n;
    UpdateAmmoText();
}

void WeaponRanged::UpdateAmmoText() {
    if (engine::Text* label = ammoText.get())
        label->setText(std::to_string(currentBullets) + " / " + std::to_string(maxAmmo));
}

void WeaponRanged::AimDownSights() {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, "WeaponRanged", "CanvasScript", &noCanvas_);
    const bool aim = canvas && canvas->Apunta;
    // Each frame covers this share of the distance left, so the zoom slows as it nears its target.
    // At zoomSpeed 5 a frame of 0.02 s gives 0.1: a view of 60 heading for 50 goes to 59, then
    // 58.1. The clamp stops frames longer than 0.2 s from overshooting.
    const float t = engine::mathf::clamp01(engine::Time::deltaTime() * zoomSpeed);
    const float mainTarget = aim ? ADSZoomMainCamera : mainCameraFOV;
    const float weaponTarget = aim ? ADSZoomWeaponCamera : weaponCameraFOV;

    isAiming = aim;
    if (engine::GameObject* cross = crossHair.get()) cross->setActive(!aim);
    if (engine::Camera* cam = mainCamera.get()) cam->fieldOfView += (mainTarget - cam->fieldOfView) * t;
    if (engine::Camera* cam = weaponCamera.get()) cam->fieldOfView += (weaponTarget - cam->fieldOfView) * t;
    // Sprinting while aiming moves at walking speed.
    if (FPSController* fps = player_.get()) fps->runSpeed = aim ? walkSpeed : runSpeed;
    if (hasScope) {
        if (aim)
            startRoutine(OnScoped());
        else
            OnUnscoped();
    }
}

engine::Routine WeaponRanged::OnScoped() {
    co_await engine::WaitSeconds{showScopeDelay};
    if (engine::GameObject* overlay = scopeOverlay.get()) overlay->setActive(true);
    if (engine::Camera* cam = weaponCamera.get()) cam->setEnabled(false);
}

// Undoes both halves of OnScoped() without asking whether they took place, so it can be called
// repeatedly, and also from onDisable().
void WeaponRanged::OnUnscoped() {
    if (engine::GameObject* overlay = scopeOverlay.get()) overlay->setActive(false);
    if (engine::Camera* cam = weaponCamera.get()) cam->setEnabled(true);
}

engine::Routine WeaponRanged::MuzzeFlash() {
    if (engine::ParticleSystem* flash = muzzleFlash.get()) flash->play();
    co_await engine::WaitSeconds{1};
    if (engine::ParticleSystem* flash = muzzleFlash.get()) flash->stop();
}

// Only a sound comes of this: it plays timeToSpitBulletShells plus 0.8 s after the shot, the
// second part being the wait in PlayShellSound().
engine::Routine WeaponRanged::SpitShells() {
    co_await engine::WaitSeconds{timeToSpitBulletShells};
    startRoutine(PlayShellSound());
}

engine::Routine WeaponRanged::PlayShellSound() {
    engine::AudioClip clip = GetRandomClip(shellSounds);
    co_await engine::WaitSeconds{0.8};
    PlaySound(clip);
}

// A jump press is dropped, not kept for later, while aiming or while an earlier jump still holds
// isJumping.
void WeaponRanged::TriggerJump() {
    if (!isAiming && !isJumping) startRoutine(Jump());
}

engine::Routine WeaponRanged::Jump() {
    return fps::jumpSecond(isJumping, anim);
}

engine::AudioClip WeaponRanged::GetRandomClip(const std::vector<engine::AudioClip>& clips) const {
    return fps::randomClip(clips);
}

void WeaponRanged::Footstep() {
    PlaySound(GetRandomClip(footstepSounds));
}
void WeaponRanged::DrawWeapon() {
    PlaySound(drawGunSound);
}
void WeaponRanged::HolsterWeapon() {
    PlaySound(holsterGunSound);
}
void WeaponRanged::DropMag() {
    PlaySound(dropMagazine);
}
void WeaponRanged::InputMag() {
    PlaySound(inputMagazine);
}
void WeaponRanged::LockMag() {
    PlaySound(lockMagazine);
}
void WeaponRanged::ADS() {
    PlaySound(aiming);
}

void WeaponRanged::PlaySound(const engine::AudioClip& clip) {
    fps::playOnce(audioSource_.get(), clip);
}

void WeaponRanged::registerOperations(engine::Operations<WeaponRanged>& ops) {
    ops.add("Reload", &WeaponRanged::Reload);
    ops.add("Footstep", &WeaponRanged::Footstep);
    ops.add("DrawWeapon", &WeaponRanged::DrawWeapon);
    ops.add("HolsterWeapon", &WeaponRanged::HolsterWeapon);
    ops.add("DropMag", &WeaponRanged::DropMag);
    ops.add("InputMag", &WeaponRanged::InputMag);
    ops.add("LockMag", &WeaponRanged::LockMag);
    ops.add("ADS", &WeaponRanged::ADS);
    ops.add("UpdateAmmoText", &WeaponRanged::UpdateAmmoText);
    ops.add("TriggerJump", &WeaponRanged::TriggerJump);
}
