#pragma once
// On the grenade arms: the pin and throw sounds and the release of a new grenade, all called by
// animation events of the throw animation.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"

class ThrowGrenadeManager : public engine::Behaviour {
public:
    engine::AudioClip grenadePullPin;
    engine::AudioClip throwGrenade;
    engine::Template grenadePrefab; // carries a rigid body and a Grenade
    float throwGrenadeForce = 11;
    engine::Ref<engine::GameObject> grenadeSpawnPoint; // its forward axis is the throw direction

    void PullPin();
    void Throw();
    void ThrowGrenade();

    void start() override;

    static void registerOperations(engine::Operations<ThrowGrenadeManager>& ops);

private:
    engine::Ref<engine::AudioSource> audioSource_;
};
