#pragma once
// Camera effects on the view camera (the object tagged "MainCamera"): the sideways jitter of a
// shot or an explosion, and the head bob while walking. Only the local position is touched; the
// player controller owns the rotation.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputContext.h"

class CameraShake : public engine::Behaviour {
public:
    float timer = 0;
    float midpoint = 0;
    float PosY = 0;
    engine::Vec2 moveInput;
    bool isShaking = false;

    // The shake as a routine, not yet started: the caller starts it on itself, so the shake runs
    // as long as the caller's object stays active. A shake that ends early (its caller hidden or
    // removed) still puts the camera back where that shake found it and clears isShaking.
    engine::Routine Shake(float duration, float magnitude);
    void HeadBobbing(float bobbingSpeed, float bobbingAmount);
    void OnMove(const engine::InputContext& context);

    // The camera shake of the object tagged "MainCamera", or null.
    static CameraShake* ofMainCamera();

    void start() override;
};
