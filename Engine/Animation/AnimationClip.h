#pragma once
// A pose that moves over time, as the scene builders write it: per part of a figure
// (MultiPartRenderer), keys of how far the part has moved from its rest and how it has turned
// about its joint. Between keys the pose goes in a straight line (turns the shortest way); before
// the first key and after the last it holds. A part without a track stays at rest.
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/MultiPartRenderer.h"

namespace engine {

struct PartKey {
    float time = 0; // seconds into the state
    Vec3 move{};
    Quat turn{}; // made once from the Euler angles the builders write, not on every frame
};

struct PartTrack {
    std::string part{};
    // In time order.
    std::vector<PartKey> keys{};
};

struct AnimationClip {
    std::vector<PartTrack> tracks{};
};

// The part's pose `time` seconds into the clip; the rest for a track without keys.
PartPose sampleTrack(const PartTrack& track, float time);

// Part of the way from `a` to `b` (0: a, 1: b).
PartPose blendPose(const PartPose& a, const PartPose& b, float t);

} // namespace engine
