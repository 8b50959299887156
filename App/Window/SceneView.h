#pragma once
// What the world's cameras see, drawn at the world's quality level: the cameras in order of
// depth, each with the visible renderers of its culling mask (opaque shapes first, then the
// see-through ones farthest first) and the bursts of the playing effects over them. Shapes out of
// the camera's view or beyond the level's draw distance are not sent to the driver at all.
// Needs a current GL context for every call, the constructor's included.
#include <vector>

#include "App/Window/GlRenderer.h"
#include "App/Window/SceneTarget.h"
#include "Engine/Rendering/Renderer.h"

namespace engine {
class World;
}

namespace app::window {

class SceneView {
public:
    // Behind everything, and what the far haze fades into.
    static constexpr engine::Color kSky{0.45f, 0.62f, 0.8f, 1.f};

    bool ok() const { return gl_.ok(); }
    // Draws over the bound window's framebuffer of `width` by `height` pixels and leaves it bound.
    void draw(engine::World& world, int width, int height);
    // What the last draw sent to the driver.
    const GlRenderer::Counts& counts() const { return gl_.counts(); }
    // Samples per pixel of the last draw.
    int samples() const { return target_.samples(); }

private:
    struct Queued {
        Primitive shape;
        Mat4 model;
        engine::Color color;
        float depth;
    };

    GlRenderer gl_;
    SceneTarget target_;
    std::vector<engine::PlacedShape> placed_;
    std::vector<Queued> opaque_, seeThrough_;
    std::vector<Billboard> sparks_;
};

} // namespace app::window
