#pragma once
// Draws lit primitive shapes with OpenGL 3.3 core. Needs a current GL context for every call.
#include <memory>

#include "App/Mat4.h"
#include "Engine/Core/Math.h"

namespace app {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane };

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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app
