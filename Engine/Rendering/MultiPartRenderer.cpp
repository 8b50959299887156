/*
 * Keeps a figure's parts and pose side by side, matched by index, and turns them into placed world
 * shapes. setParts repairs the parent links and resets the pose; placeShapes depends on both,
 * since it looks up each parent's frame and pose entry by index without a check. Code that writes
 * through the mutable pose() must therefore keep its length.
 */
#include "Engine/Rendering/MultiPartRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace engine {

void MultiPartRenderer::setParts(std::vector<RenderPart> parts) {
    parts_ = std::move(parts);
    ++partsVersion_;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        RenderPart& p = parts_[i];
        // For part 2 only -1, 0 and 1 pass, so a part cannot hang from itself either. The index is
        // cast to int because -1 compared as unsigned would be huge.
        if (p.parent >= static_cast<int>(i) || p.parent < -1) {
            Log::error("figure " + gameObject().name() + ": part '" + p.name +
                       "' hangs from a part that does not come before it; it hangs from the figure");
            p.parent = -1;
        }
    }
    resetPose();
}

int MultiPartRenderer::findPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    return -1;
}

void MultiPartRenderer::resetPose() {
    pose_.assign(parts_.size(), PartPose{});
}

void MultiPartRenderer::placeShapes(std::vector<PlacedShape>& out) const {
    struct Frame {
        Vec3 at;
        Quat turn;
    };
    // Parents come first, so one pass places every joint in the figure's frame.
    thread_local std::vector<Frame> frames;
    frames.resize(parts_.size());
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    const Color tint = shownColor();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const RenderPart& p = parts_[i];
        const PartPose& pose = pose_[i];
        Frame parent{{}, {}};
        Vec3 parentPivot{};
        if (p.parent >= 0) {
            parent = frames[static_cast<std::size_t>(p.parent)];
            parentPivot = parts_[static_cast<std::size_t>(p.parent)].pivot;
        }
        Frame& f = frames[i];
        // A hip pivot at height 1 and a knee pivot at 0.5 give the offset -0.5, which the hip's
        // turn then swings.
        f.at = parent.at + parent.turn * (p.pivot - parentPivot + pose.move);
        f.turn = parent.turn * pose.turn;
        // The frame is stored before this skip, so children can still hang from a joint that draws
        // nothing.
        if (p.size == Vec3::zero()) continue;
        const Vec3 centre = f.at + f.turn * (p.centre - p.pivot);
        out.push_back({p.shape,
                       p.size,
                       origin + rotation * Vec3::scale(scale, centre),
                       rotation * f.turn,
                       scale,
                       {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a}});
    }
}

} // namespace engine
