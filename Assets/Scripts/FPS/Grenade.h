#pragma once
// A thrown grenade: its fuse runs from its start, then it explodes once, shaking the camera,
// breaking the destructible objects in its radius and pushing the loose bodies there. It hurts
// nobody.
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Template.h"
#include "Engine/Rendering/MeshRenderer.h"

class Grenade : public engine::Behaviour {
public:
    float delay = 3;
    float radius = 5;
    float force = 700;
    float cameraShakeDuration = 0.03f;
    float cameraShakeMagnitude = 30;
    engine::Template explosionEffect;
    std::vector<engine::AudioClip> explosionSounds;
    float countdown = 0;
    bool hasExploded = false;
    engine::Ref<engine::MeshRenderer> grenadeMesh;

    void Explode();
    engine::AudioClip GetRandomClip(const std::vector<engine::AudioClip>& clips) const;

    void start() override;
    void update() override;

private:
    engine::Ref<engine::AudioSource> audioSource_;
};
