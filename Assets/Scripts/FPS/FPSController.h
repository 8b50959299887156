#pragma once
// The player: walks, sprints and jumps under a character controller from the on-screen stick and
// the action input, and looks around through the view camera below it, turned by finger drags on
// the touch look areas. The body never turns; yaw and pitch both go to the camera.
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/InputContext.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/ViewControl.h"
#include "Engine/Physics/CharacterController.h"

class CameraShake;
class FixedTouchField;
class WeaponMelee;
class WeaponRanged;

class FPSController : public engine::Behaviour, public engine::ViewControl {
public:
    float walkSpeed = 6;
    float runSpeed = 10; // the firearm in hand holds it at walking speed while aiming
    engine::Ref<engine::Joystick> joystickMove;
    engine::Vec2 moveInput;
    float jumpSpeed = 8;
    float mouseVelocityX = 0.25f; // degrees per pixel of drag, per physics step
    float mouseVelocityY = 0.25f;
    float gravity = 20;
    bool headBobbing = false;
    float bobbingSpeed = 0.2f; // head-bob phase step per frame, doubled while sprinting
    float bobbingAmount = 0.2f;
    engine::AudioClip JumpAudio;
    engine::AudioClip landingAudio;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animator> anim;
    engine::Vec3 moveDirection;
    float rotationX = 0; // yaw, degrees
    float rotationY = 0; // pitch, degrees
    float speed = 0;
    bool running = false;
    bool jumpInput = false;
    engine::Ref<CameraShake> cameraBobbing;
    engine::Ref<FixedTouchField> touchFieldCam;
    engine::Ref<FixedTouchField> touchFieldFire; // read only while the main area is off
    engine::Vec2 LookAxis;
    std::vector<engine::Ref<WeaponRanged>> weaponRanged;
    std::vector<engine::Ref<WeaponMelee>> weaponMelee;

    // The look sensitivity of both axes, from the canvas's sliders.
    void CambiarVelicidadMauseDesdeSlider(float NuevaVelocidad);
    void OnMove(const engine::InputContext& context);
    void OnJump(const engine::InputContext& context);
    void OnSprint(const engine::InputContext& context);
    static float ClampFPSAngle(float angle, float min, float max);

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Transform* viewTransform() override;
    void setView(float yawDeg, float pitchDeg) override;

    static void registerOperations(engine::Operations<FPSController>& ops);

private:
    engine::Quat lookRotation() const;
    void playSound(const engine::AudioClip& clip);

    engine::Ref<engine::AudioSource> audioSource_;
    engine::LogOnce noController_;
};
