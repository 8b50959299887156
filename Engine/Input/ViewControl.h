#pragma once
// How scripted aiming reaches the player's view. The player controller implements it, so that
// turning the view from outside (the harness's `aim`) also sets the controller's own look state
// instead of being eased back by it:
//     class FPSController : public engine::Behaviour, public engine::ViewControl { ... };
// Without one on the player, the harness turns the view transform directly.
namespace engine {

class Transform;

class ViewControl {
public:
    virtual ~ViewControl() = default;
    // The transform whose forward is the view (the camera), or null while there is none.
    virtual Transform* viewTransform() = 0;
    // Turns the view at once to `yawDeg` about the up axis, then `pitchDeg` up (positive looks
    // up), both relative to the parent of the view transform.
    virtual void setView(float yawDeg, float pitchDeg) = 0;
};

} // namespace engine
