/*
 * Turns input into movement and view. The input callbacks only store what was asked for; update
 * reads the drag, builds a walking direction from the camera's heading and moves the controller,
 * while fixedUpdate adds the stored drag to yaw and pitch and eases the camera towards them.
 * Steering, sprint and jump are settled on the ground, whereas gravity acts every frame that has a
 * controller. The camera handle found at start ties these together: without it there is neither a
 * walking direction nor a view to turn.
 */
#include "FPS/FPSController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "FPS/CameraShake.h"
#include "FPS/FpsHelpers.h"
#include "FPS/WeaponMelee.h"
#include "FPS/WeaponRanged.h"
#include "Requerido.h"
#include "TouchField/FixedTouchField.h"

namespace {

// A walking axis: the camera's direction flattened onto the ground.
engine::Vec3 flat(engine::Vec3 v) {
    // Dropping the height keeps walking speed independent of pitch: (0.6, -0.8, 0) becomes (1, 0,
    // 0). A vector pointing straight up or down has no ground part and gives zero instead of a
    // division by almost nothing.
    v.y = 0;
    float length = v.length();
    return length > 0.00001f ? v / length : engine::Vec3::zero();
}

// A look area counts only while its object is active and it is itself enabled, so hiding the main
// area hands looking over to the fire area.
bool readable(const engine::Ref<FixedTouchField>& field) {
    const FixedTouchField* f = field.get();
    return f && f->isActiveAndEnabled();
}

} // namespace

void FPSController::start() {
    if (engine::Camera* camera = fps::firstActiveEnabled<engine::Camera>(gameObject())) {
        mainCamera = &camera->gameObject();
        camera->transform().setLocalRotation(engine::Quat::identity());
        cameraBobbing = camera->gameObject().getComponent<CameraShake>();
    } else {
        engine::Log::error("FPSController on " + gameObject().name() +
                           ": no camera below the player; no looking");
    }
    controller = gameObject().getComponent<engine::CharacterController>();
    audioSource_ = gameObject().getComponent<engine::AudioSource>();
    anim = fps::firstActiveEnabled<engine::Animator>(gameObject());
    speed = walkSpeed;
    if (!joystickMove)
        engine::Log::error("FPSController on " + gameObject().name() +
                           ": no joystick set; only the move action walks");
    if (!touchFieldCam && !touchFieldFire)
        engine::Log::error("FPSController on " + gameObject().name() +
                           ": no look area set; no looking by touch");
}

void FPSController::update() {
    if (readable(touchFieldCam))
        LookAxis = touchFieldCam->TouchDist;
    else if (readable(touchFieldFire))
        LookAxis = touchFieldFire->TouchDist;
    else
        LookAxis = {};

    engine::Vec3 forward, right;
    if (engine::GameObject* camera = mainCamera.get()) {
        forward = flat(camera->transform().forward());
        right = flat(camera->transform().right());
    }

    // Stick and move action add up before any cut, so each sum can reach 2.
    engine::Vec2 stick = joystickMove ? joystickMove->direction() : engine::Vec2{};
    float horizontal = stick.x + moveInput.x;
    float vertical = stick.y + moveInput.y;
    // With stick and action both fully forward, vertical is 2 and the vector is cut back to length
    // 1; a sum of 0.5 stays 0.5.
    engine::Vec3 move = forward * vertical + right * horizontal;
    if (move.sqrLength() > 1.f) move = move.normalized(); // a half-pushed stick walks at half speed

    engine::CharacterController* body =
        Requerido(controller, gameObject().name(), "CharacterController", &noController_);
    if (!body) return;

    // In the air nothing here runs: no steering, and a jump asked for waits for the ground.
    if (body->isGrounded()) {
        // Uses the speed chosen on the previous grounded frame, as speed is updated further down.
        // Setting y to 0 discards the fall speed gathered in the air, so it does not build up
        // while standing.
        moveDirection = {move.x * speed, 0, move.z * speed};
        engine::Animator* a = anim.get();
        if (moveDirection.x == 0.f && moveDirection.z == 0.f) {
            // Letting go of the stick ends a sprint, even with the sprint control still held.
            running = false;
            if (a) a->setBool("isMoving", false);
        } else {
            if (a) a->setBool("isMoving", true);
            if (headBobbing) {
                if (CameraShake* bob = cameraBobbing.get())
                    bob->HeadBobbing(running ? bobbingSpeed * 2 : bobbingSpeed, bobbingAmount);
            }
        }
        speed = running ? runSpeed : walkSpeed;
        if (a) a->setBool("isRunning", running);
        if (jumpInput) {
            playSound(JumpAudio);
            // Cleared when used, so one press gives one jump. With the defaults, 8 up against a
            // gravity of 20 reaches the top after about 0.4 s.
            jumpInput = false;
            moveDirection.y = jumpSpeed;
        }
    }

    const float dt = engine::Time::deltaTime();
    // Gravity changes the velocity and the move then scales it by the frame time, hence dt twice.
    // On the ground, a 0.02 s frame leaves y at -0.4, a slight downward press.
    moveDirection.y -= gravity * dt;
    body->move(moveDirection * dt);
}

void FPSController::fixedUpdate() {
    // Yaw may go round freely, while pitch stops at 80 degrees either way, short of straight up or
    // down.
    rotationX = ClampFPSAngle(rotationX + LookAxis.x * mouseVelocityX, -360, 360);
    rotationY = ClampFPSAngle(rotationY + LookAxis.y * mouseVelocityY, -80, 80);
    if (engine::GameObject* camera = mainCamera.get()) {
        engine::Transform& t = camera->transform();
        // The share of the remaining turn covered in this step: 0.02 s gives 0.2. The clamp keeps
        // a step longer than 0.1 s from overshooting the target.
        float ease = engine::mathf::clamp01(10.f * engine::Time::deltaTime());
        t.setLocalRotation(engine::Quat::lerp(t.localRotation(), lookRotation(), ease));
    }
    // After a weapon switch the walking values go to whatever is in view now.
    anim = fps::firstActiveEnabled<engine::Animator>(gameObject());
}

void FPSController::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Ground")) playSound(landingAudio);
}

// Takes off or adds at most one turn before clamping: with limits of 360, 362 becomes 2 and -361
// becomes -1, but 800 becomes 440 and is held at 360.
float FPSController::ClampFPSAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return engine::mathf::clamp(angle, min, max);
}

engine::Quat FPSController::lookRotation() const {
    // Pitch is applied first and yaw then turns the result about the vertical, so the view gains
    // no roll.
    return engine::Quat::angleAxis(rotationX, engine::Vec3::up()) *
           engine::Quat::angleAxis(rotationY, engine::Vec3::left());
}

void FPSController::CambiarVelicidadMauseDesdeSlider(float NuevaVelocidad) {
    mouseVelocityX = NuevaVelocidad;
    mouseVelocityY = NuevaVelocidad;
}

void FPSController::OnMove(const engine::InputContext& context) {
    moveInput = context.readValue();
}

void FPSController::OnJump(const engine::InputContext& context) {
    // Only the start of a press counts; the later phases of the same press must not ask for
    // another jump.
    if (!context.started()) return;
    jumpInput = true;
    // The weapons hear of the press at once, on the ground or in the air.
    for (const auto& melee : weaponMelee)
        if (WeaponMelee* m = melee.get(); m && m->gameObject().activeSelf()) m->TriggerJump();
    for (const auto& ranged : weaponRanged)
        if (WeaponRanged* r = ranged.get(); r && r->gameObject().activeSelf()) r->TriggerJump();
}

void FPSController::OnSprint(const engine::InputContext& context) {
    running = context.readValueAsButton();
}

engine::Transform* FPSController::viewTransform() {
    engine::GameObject* camera = mainCamera.get();
    return camera ? &camera->transform() : nullptr;
}

void FPSController::setView(float yawDeg, float pitchDeg) {
    // Writes the same angles that fixedUpdate accumulates, so later drags continue from this view.
    // The camera is set at once, without easing.
    rotationX = ClampFPSAngle(yawDeg, -360, 360);
    rotationY = ClampFPSAngle(pitchDeg, -80, 80);
    if (engine::GameObject* camera = mainCamera.get()) camera->transform().setLocalRotation(lookRotation());
}

void FPSController::playSound(const engine::AudioClip& clip) {
    fps::playOnce(audioSource_.get(), clip);
}

void FPSController::registerOperations(engine::Operations<FPSController>& ops) {
    ops.add("CambiarVelicidadMauseDesdeSlider", &FPSController::CambiarVelicidadMauseDesdeSlider);
}
