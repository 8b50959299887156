#pragma once
// Draws lit primitive shapes with OpenGL 3.3 core. Needs a current GL context for every call.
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

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool ok() const;
    void beginFrame(int width, int height, engine::Color clear);
    // Clears depth only, so a second camera (the weapon's) draws over the first.
    void clearDepth();
    void setCamera(const Mat4& view, const Mat4& projection);
    // Shapes at unit size: a box of side 1, a sphere of diameter 1, a capsule and a cylinder of
    // diameter 1 and height 2 (along y), a plane of 10 by 10 facing +y.
    void draw(Primitive shape, const Mat4& model, engine::Color color);
    // Quads spanned by the camera's right and up directions; blended over what is drawn, tested
    // against its depth but not writing it, so overlapping sparks all show.
    void drawBillboards(const std::vector<Billboard>& quads, engine::Vec3 right, engine::Vec3 up);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app::window
