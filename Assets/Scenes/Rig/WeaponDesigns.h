#pragma once
// The player's weapons as designed: one settings block per weapon, the values the rig writes into
// its components when it builds them. Lengths are metres, times seconds, angles degrees, unless a
// field says otherwise.
#include "Engine/Core/Math.h"
#include "FPS/WeaponRanged.h"

namespace scenes::rig {

// How long the put-away animation takes; the weapon set waits as long before the change.
inline constexpr float kSwitchDelaySeconds = 0.5f;

struct FirearmDesign {
    const char* name = "";        // the weapon's object, and its animation's name stem
    float fireRateSeconds = 0.1f; // between shots
    float damage = 1;             // per hit
    int bulletsPerMag = 30;
    int maxAmmo = 200; // the reserve
    float rangeMetres = 100;
    float spreadFactor = 0.1f; // largest sideways offset of a shot per unit forward
    float reloadSeconds = 1;
    bool autoReload = true; // firing on an empty magazine reloads
    WeaponRanged::WeaponType type = WeaponRanged::WeaponType::Semi;
    float aimFovMainDegrees = 50;   // the view camera's field of view while aiming
    float aimFovWeaponDegrees = 25; // the weapon camera's, likewise
    float zoomSpeed = 5;            // share of the way the fields of view close per second
    bool hasScope = false;          // aiming shows the scope overlay
    float shakeSeconds = 0.03f;     // the camera shake of one shot
    float shakeMagnitudeMetres = 0.05f;
    float reloadEventAt = 0.6f;  // share of the reload clip at which the new magazine is in
    engine::Vec3 holdPosition{}; // where the weapon sits in the weapon camera's view: low and right
    engine::Vec3 size{};         // the weapon's box
    engine::Color color{};
};

// The pistol is quick to reload and steady; the assault rifle sprays a full magazine fast and
// kicks; the sniper rifle hits hard, far and dead straight, slowly, through its scope.
inline const FirearmDesign kPistol{
    .name = "Pistola",
    .fireRateSeconds = 0.25f,
    .damage = 1.f,
    .bulletsPerMag = 10,
    .maxAmmo = 200,
    .rangeMetres = 120.f,
    .spreadFactor = 0.02f,
    .reloadSeconds = 1.2f,
    .autoReload = true,
    .type = WeaponRanged::WeaponType::Semi,
    .aimFovMainDegrees = 45.f,
    .aimFovWeaponDegrees = 30.f,
    .zoomSpeed = 8.f,
    .hasScope = false,
    .shakeSeconds = 0.03f,
    .shakeMagnitudeMetres = 0.05f,
    .reloadEventAt = 0.6f,
    .holdPosition = {0.11f, -0.1f, 0.45f},
    .size = {0.035f, 0.05f, 0.17f},
    .color = {0.32f, 0.32f, 0.36f},
};

inline const FirearmDesign kAssaultRifle{
    .name = "FusilAsalto",
    .fireRateSeconds = 0.1f,
    .damage = 0.7f,
    .bulletsPerMag = 30,
    .maxAmmo = 150,
    .rangeMetres = 180.f,
    .spreadFactor = 0.045f,
    .reloadSeconds = 2.f,
    .autoReload = true,
    .type = WeaponRanged::WeaponType::Auto,
    .aimFovMainDegrees = 40.f,
    .aimFovWeaponDegrees = 25.f,
    .zoomSpeed = 6.f,
    .hasScope = false,
    .shakeSeconds = 0.04f,
    .shakeMagnitudeMetres = 0.1f,
    .reloadEventAt = 0.65f,
    .holdPosition = {0.12f, -0.115f, 0.55f},
    .size = {0.045f, 0.08f, 0.5f},
    .color = {0.25f, 0.22f, 0.15f},
};

inline const FirearmDesign kSniperRifle{
    .name = "RifleFrancotirador",
    .fireRateSeconds = 1.2f,
    .damage = 4.f,
    .bulletsPerMag = 10,
    .maxAmmo = 50,
    .rangeMetres = 400.f,
    .spreadFactor = 0.004f,
    .reloadSeconds = 2.6f,
    .autoReload = false,
    .type = WeaponRanged::WeaponType::Semi,
    .aimFovMainDegrees = 15.f,
    .aimFovWeaponDegrees = 20.f,
    .zoomSpeed = 7.f,
    .hasScope = true,
    .shakeSeconds = 0.08f,
    .shakeMagnitudeMetres = 0.25f,
    .reloadEventAt = 0.7f,
    .holdPosition = {0.12f, -0.115f, 0.6f},
    .size = {0.045f, 0.075f, 0.7f},
    .color = {0.1f, 0.18f, 0.12f},
};

// The knife hands: the chosen melee weapon and the quick strike's arms share them.
struct MeleeDesign {
    float attackRateSeconds = 0.6f; // between strikes
    float damage = 2.f;
    float rangeMetres = 2.2f;
    float impactDelaySeconds = 0.2f;                 // from the strike's start to its hit
    engine::Vec3 holdPosition{0.13f, -0.13f, 0.42f}; // the right fist; the grenade arms' too
};

inline const MeleeDesign kMeleeHands{};

} // namespace scenes::rig
