#pragma once
// One renderer over every part of a figure (a body, a client): each part is a primitive hung from
// a joint, and the parts hang from one another, so turning a hip swings the whole leg and turning
// the root lays the whole body down. Being one renderer, its material's tint colours every part
// (a hit flash reddens the whole body) and switching it off hides the whole figure.
//
// The parts are given at rest, in the figure object's own frame: the joint each turns about and
// the centre of its shape. The pose moves each part from its rest, along its parent's frame, and
// turns it about its joint; the animator's clips write it (Animator), and a figure nobody poses
// stands at rest. The renderer's own shape and size are not used. Scale: the object's scale is
// taken as uniform.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Renderer.h"

namespace engine {

struct RenderPart {
    std::string name{};
    // The part it hangs from, an earlier one in the list; -1: the figure's object itself.
    int parent = -1;
    Vec3 pivot{};
    Vec3 centre{};
    MeshShape shape = MeshShape::Box;
    // Full extents, as Renderer::size; zero for a joint that draws nothing.
    Vec3 size{};
    // The part's surface colour, under the renderer's shown colour.
    Color color = Color::white();
};

// A part's pose: how far it has moved from its rest (in its parent's frame) and how it has
// turned about its joint. The default is the rest.
struct PartPose {
    Vec3 move{};
    Quat turn{};
};

class MultiPartRenderer : public Renderer {
public:
    // A parent that is not an earlier part is an error line; that part hangs from the object.
    // The pose goes back to rest.
    void setParts(std::vector<RenderPart> parts);
    const std::vector<RenderPart>& parts() const { return parts_; }
    // The index of the part of that name, or -1.
    int findPart(std::string_view name) const;
    // Moves on at every setParts, so whoever found parts by name knows to look again; never 0.
    unsigned partsVersion() const { return partsVersion_; }

    // One entry per part, in the order of parts().
    const std::vector<PartPose>& pose() const { return pose_; }
    std::vector<PartPose>& pose() { return pose_; }
    void resetPose();

    void placeShapes(std::vector<PlacedShape>& out) const override;

private:
    std::vector<RenderPart> parts_;
    std::vector<PartPose> pose_;
    unsigned partsVersion_ = 1; // never 0, which stands for none
};

} // namespace engine
