/*
 * Steps the registered animators while their events may change the list. A removal during the pass
 * leaves a null so that the indices stay valid; the nulls are erased afterwards.
 */
#include "Engine/Animation/AnimationService.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"

namespace engine {

void AnimationService::afterUpdate(float dt) {
    if (dt <= 0) return;
    iterating_ = true;
    // Index loop up to the size at the start: an event may enable or disable animators.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]; a && a->isActiveAndEnabled()) a->advance(dt);
    iterating_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

void AnimationService::add(Animator& animator) {
    // An animator removed and added again during a pass lands beyond `n` and waits for the next
    // frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationService::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (iterating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

bool AnimationService::firstMissing(const AnimatorController* controller, std::string_view name) {
    // Keyed by address; a null controller gets a set of its own.
    std::set<std::string, std::less<>>& names = missing_[controller];
    if (names.contains(name)) return false;
    names.emplace(name);
    return true;
}

} // namespace engine
