#pragma once
// Small pieces that several of the player's components share: finding the animation or weapon in
// view, picking and playing sound clips, and leaving an impact effect on a struck surface.
#include <functional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Template.h"

namespace engine {
class AudioSource;
}

namespace fps {

// The first component T on `root` or below it whose object is active and which is itself
// enabled: what is in view under the weapon set or the player.
template <class T>
T* firstActiveEnabled(const engine::GameObject& root) {
    return root.findInChildren<T>([](const T& c) { return c.enabled(); });
}

// One clip at a uniformly drawn index; an empty list gives no clip (nothing is played).
engine::AudioClip randomClip(const std::vector<engine::AudioClip>& clips);

// Plays `clip` once over whatever `source` already plays; a missing source or clip plays nothing.
void playOnce(engine::AudioSource* source, const engine::AudioClip& clip);

// The impact effect of a shot or strike: a copy of `effect` at `point`, its up turned onto the
// surface `normal`, kept under `parent` (when there is one) at that world pose, gone 1 s later.
void spawnImpactEffect(const engine::Template& effect, engine::Vec3 point, engine::Vec3 normal,
                       engine::GameObject* parent);

// Runs its action when it goes out of scope. Inside a timed routine it is the clean-up for a
// routine that is ended early, when its object is hidden or removed mid-way.
class OnExit {
public:
    explicit OnExit(std::function<void()> action) : action_(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};

// A weapon's jump second: `isJumping` is set, the weapon's "jump" trigger fires, and one second
// of game time later the lockout ends — also when the weapon is put away within it.
engine::Routine jumpSecond(bool& isJumping, engine::Ref<engine::Animator> anim);

} // namespace fps
