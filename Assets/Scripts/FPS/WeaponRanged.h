#pragma once
// One firearm of the weapon set (pistol, assault rifle, sniper rifle): all three run this code
// with the values the scene and the weapon shop give them. While shown it reads the canvas's
// fire, aim and reload flags every frame, fires hit-scan shots at its fire rate, keeps the
// magazine and the reserve, reloads, aims (narrowing both cameras, a scope on the sniper rifle)
// and hands its animation the values it needs on every physics step.
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Text.h"

class FPSController;
namespace engine {
struct RaycastHit;
}

class WeaponRanged : public engine::Behaviour {
public:
    // Both take the fire flag the same way; nothing else reads the setting.
    enum class WeaponType { Auto, Semi };

    int Layer = 0; // mask of the layers a shot can hit
    float fireRate = 0.1f;
    float damage = 20;
    float range = 100;
    float ADSZoomMainCamera = 50;
    float ADSZoomWeaponCamera = 25;
    float zoomSpeed = 5;
    bool hasScope = false;
    float showScopeDelay = 0.2f;
    float spreadFactor = 0.1f;
    float reloadTime = 1;
    bool autoReload = false;
    int bulletsPerMag = 30;
    int maxAmmo = 200; // the reserve
    int currentBullets = 0;
    float timeToSpitBulletShells = 0;
    float timeToShowBullets = 0;
    bool cameraShakeWhenShoot = false;
    float cameraShakeDuration = 0.03f;
    float cameraShakeMagnitude = 0.05f;
    engine::Ref<engine::Transform> shootPoint;
    engine::Template hitParticles;
    engine::Ref<engine::GameObject> magazineBullets;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> weaponCamera;
    engine::Ref<engine::GameObject> scopeOverlay;
    bool spitShells = false;
    std::vector<engine::AudioClip> shellSounds;
    engine::AudioClip shootSound;
    engine::AudioClip emptyShotSound;
    engine::AudioClip drawGunSound;
    engine::AudioClip holsterGunSound;
    engine::AudioClip dropMagazine;
    engine::AudioClip inputMagazine;
    engine::AudioClip lockMagazine;
    engine::AudioClip aiming;
    std::vector<engine::AudioClip> footstepSounds;
    engine::Ref<engine::Text> ammoText;
    engine::Ref<engine::GameObject> crossHair;
    WeaponType weaponType = WeaponType::Auto;

    engine::Ref<engine::Animator> anim;
    float fireTimer = 0;
    bool isReloading = false;
    bool isAiming = false;
    bool shootInput = false;
    bool isJumping = false;
    float walkSpeed = 0;
    float runSpeed = 0;
    float mainCameraFOV = 0;
    float weaponCameraFOV = 0;

    // Animation events of the weapon's clips.
    void Reload(); // the ammunition transfer, called when the new magazine is in
    void Footstep();
    void DrawWeapon();
    void HolsterWeapon();
    void DropMag();
    void InputMag();
    void LockMag();
    void ADS();

    void UpdateAmmoText();
    // The player controller passes every jump press on to the firearm in hand.
    void TriggerJump();
    engine::AudioClip GetRandomClip(const std::vector<engine::AudioClip>& clips) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    static void registerOperations(engine::Operations<WeaponRanged>& ops);

private:
    void Fire();
    engine::Routine ReloadAnim();
    engine::Routine DisableBulletMesh();
    void AimDownSights();
    engine::Routine OnScoped();
    void OnUnscoped();
    engine::Routine MuzzeFlash();
    engine::Routine SpitShells();
    engine::Routine PlayShellSound();
    engine::Routine Jump();
    void PlaySound(const engine::AudioClip& clip);
    void HitTarget(const engine::RaycastHit& hit);

    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<FPSController> player_; // the controller above, found at start
    engine::LogOnce noCanvas_;
    engine::LogOnce noShootPoint_;
};
