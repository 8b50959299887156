/*
 * Stateless helpers for sound and impact effects, plus a timed routine for a weapon's jump
 * lockout.
 */
#include "FPS/FpsHelpers.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"

namespace fps {

engine::AudioClip randomClip(const std::vector<engine::AudioClip>& clips) {
    if (clips.empty()) return {};
    // The upper bound is left out of the draw: three clips give an index from 0 to 2.
    int i = engine::Random::range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(i)];
}

void playOnce(engine::AudioSource* source, const engine::AudioClip& clip) {
    if (source && clip) source->playOneShot(clip);
}

void spawnImpactEffect(const engine::Template& effect, engine::Vec3 point, engine::Vec3 normal,
                       engine::GameObject* parent) {
    engine::GameObject* copy =
        engine::instantiate(effect, point, engine::Quat::fromToRotation(engine::Vec3::up(), normal));
    if (!copy) return;
    if (parent) copy->transform().setParent(&parent->transform(), true);
    engine::destroy(*copy, 1.f);
}

// The flag is held by reference, so it must outlive the routine; the animator is held by handle
// and looked up when the trigger is due.
engine::Routine jumpSecond(bool& isJumping, engine::Ref<engine::Animator> anim) {
    isJumping = true;
    OnExit done([&isJumping] { isJumping = false; });
    if (engine::Animator* a = anim.get()) a->setTrigger("jump");
    co_await engine::WaitSeconds{1};
}

} // namespace fps
