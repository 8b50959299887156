/*
 * Samples a track by finding the first key at or after the time and blending towards it from the
 * key before.
 */
#include "Engine/Animation/AnimationClip.h"

namespace engine {

namespace {

PartPose poseOf(const PartKey& k) {
    return {k.move, k.turn};
}

} // namespace

PartPose sampleTrack(const PartTrack& track, float time) {
    const std::vector<PartKey>& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return poseOf(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const PartKey& a = keys[i - 1];
        const PartKey& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // Keys at 1 s and 3 s, sampled at 1.5 s, give 0.5 / 2 = 0.25.
        return blendPose(poseOf(a), poseOf(b), span > 0 ? (time - a.time) / span : 1.f);
    }
    return poseOf(keys.back());
}

PartPose blendPose(const PartPose& a, const PartPose& b, float t) {
    return {Vec3::lerp(a.move, b.move, t), Quat::lerp(a.turn, b.turn, t)};
}

} // namespace engine
