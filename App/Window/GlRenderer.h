#pragma once
// Draws lit primitive shapes with OpenGL 3.3 core. Needs a current GL context for every call.
//
// One indexed mesh per kind of shape, shared by every draw of that kind. Opaque colours (alpha 1)
// draw without blending; others blend over what is already drawn, so a caller draws them last,
// farthest first. Closed shapes hide their back faces; planes show both sides.
#include <memory>
#include <vector>

#include "App/Window/Mat4.h"
#include "Engine/Core/Math.h"

namespace app::window {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane };

// A soft round quad facing the camera, unlit.
struct Billboard {
    engine::Vec3 centre;
    float halfSize = 0;
    engine::Color color;
};

// Distance haze: shapes fade into `color` between `start` and `end` metres from the eye.
struct Fog {
    float start = 1e9f, end = 2e9f;
    engine::Color color;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool ok() const;
    // Segments round the round shapes (at least 6); their meshes are made again when it changes.
    void setRoundSegments(int segments);
    int roundSegments() const { return segments_; }

    // Sets the viewport and clears the bound framebuffer; counts start again.
    void beginFrame(int width, int height, engine::Color clear);
    // Clears depth only, so a second camera (the weapon's) draws over the first.
    void clearDepth();
    void setCamera(const Mat4& view, const Mat4& projection, engine::Vec3 eye = {}, const Fog& fog = {});
    // Shapes at unit size: a box of side 1, a sphere of diameter 1, a capsule and a cylinder of
    // diameter 1 and height 2 (along y), a plane of 10 by 10 facing +y.
    void draw(Primitive shape, const Mat4& model, engine::Color color);
    // Quads spanned by the camera's right and up directions; blended over what is drawn, tested
    // against its depth but not writing it, so overlapping sparks all show.
    void drawBillboards(const std::vector<Billboard>& quads, engine::Vec3 right, engine::Vec3 up);
    // Leaves no program or mesh bound, for whatever draws next (the interface).
    void endFrame();

    // What went to the driver since beginFrame.
    struct Counts {
        int draws = 0;
        long vertices = 0; // indices of shapes, corners of sparks
    };
    const Counts& counts() const { return counts_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int segments_ = 0;
    Counts counts_;
};

} // namespace app::window
