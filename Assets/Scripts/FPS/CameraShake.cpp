#include "FPS/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"

namespace {

constexpr float kTwoPi = 6.2831855f;

// Puts the camera back and clears the flag when the shake routine ends, however it ends: at its
// last step, or when its owner is hidden or removed half-way.
struct ShakeRestore {
    engine::Ref<CameraShake> shake;
    engine::Vec3 saved;
    ShakeRestore(CameraShake& s) : shake(s), saved(s.transform().localPosition()) {}
    ShakeRestore(const ShakeRestore&) = delete;
    ShakeRestore& operator=(const ShakeRestore&) = delete;
    ~ShakeRestore() {
        if (CameraShake* s = shake.get()) {
            s->transform().setLocalPosition(saved);
            s->isShaking = false;
        }
    }
};

// Takes the camera through a handle, since the routine runs on another component and may outlive
// the camera itself.
engine::Routine shakeRoutine(engine::Ref<CameraShake> camera, float duration, float magnitude) {
    CameraShake* first = camera.get();
    if (!first) co_return;
    ShakeRestore restore(*first);
    float elapsed = 0;
    while (elapsed < duration) {
        CameraShake* s = camera.get();
        if (!s) co_return;
        s->isShaking = true;
        float r = engine::Random::range(-0.01f, 0.01f);
        engine::Transform& t = s->transform();
        t.setLocalPosition({r * magnitude, t.localPosition().y, restore.saved.z});
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

} // namespace

engine::Routine CameraShake::Shake(float duration, float magnitude) {
    return shakeRoutine(engine::Ref<CameraShake>(this), duration, magnitude);
}

void CameraShake::HeadBobbing(float bobbingSpeed, float bobbingAmount) {
    if (moveInput.x == 0.f && moveInput.y == 0.f) {
        timer = 0;
        PosY = midpoint;
    } else {
        float s = std::sin(timer);
        timer += bobbingSpeed;
        if (timer > kTwoPi) timer -= kTwoPi;
        if (s == 0.f) {
            PosY = midpoint;
        } else {
            float input = std::min(std::fabs(moveInput.x) + std::fabs(moveInput.y), 1.f);
            PosY = midpoint + s * bobbingAmount * input;
        }
    }
    engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, PosY, p.z});
}

void CameraShake::OnMove(const engine::InputContext& context) {
    moveInput = context.readValue();
}

CameraShake* CameraShake::ofMainCamera() {
    engine::GameObject* camera = engine::GameObject::findWithTag("MainCamera");
    return camera ? camera->getComponent<CameraShake>() : nullptr;
}

void CameraShake::start() {
    midpoint = transform().localPosition().y;
}
