#pragma once
// On a shattered copy: at its start it pushes its own pieces apart; a barrel's copy also shakes
// the camera and breaks and pushes what lies near it, so barrels set each other off in a chain.
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/ParticleSystem.h"

class Explosion : public engine::Behaviour {
public:
    enum class objType { wall = 0, barrel = 1 };

    engine::Ref<engine::ParticleSystem> explosion;
    float minForce = 0;
    float maxForce = 0;
    float radius = 0;
    float cameraShakeDuration = 0.03f;
    float cameraShakeMagnitude = 50;
    bool destroyAfterTime = false;
    float timeToDestroy = 5;
    objType objectType = objType::wall;
    std::vector<engine::AudioClip> explosionSounds;

    void Explode();
    engine::AudioClip GetRandomClip(const std::vector<engine::AudioClip>& clips) const;

    void start() override;

private:
    engine::Ref<engine::AudioSource> audioSource_;
};
