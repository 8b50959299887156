#pragma once
// Advances every enabled animator of the world once per frame, after the frame callbacks, in
// the order the animators were enabled; animators enabled during the pass start next frame.
// Nothing advances in a frame whose game time is 0.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

class Animator;
struct AnimatorController;

class AnimationService : public Service {
public:
    using Service::Service;

    void afterUpdate(float dt) override;

    // Animators join while enabled (Animator::onEnable / onDisable do this).
    void add(Animator& animator);
    void remove(Animator& animator);

    // True the first time a controller is asked about a parameter name it lacks. Asking again
    // (a missing parameter set on every frame) allocates nothing.
    bool firstMissing(const AnimatorController* controller, std::string_view name);

private:
    std::vector<Animator*> animators_;
    bool holes_ = false;
    bool iterating_ = false;
    std::map<const AnimatorController*, std::set<std::string, std::less<>>> missing_;
};

} // namespace engine
