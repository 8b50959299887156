#include "App/Window/SceneView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/QualitySettings.h"

namespace app::window {
namespace {

constexpr float kNear = 0.05f;

Primitive primitiveOf(engine::MeshShape s) {
    switch (s) {
    case engine::MeshShape::Box:
        return Primitive::Box;
    case engine::MeshShape::Sphere:
        return Primitive::Sphere;
    case engine::MeshShape::Capsule:
        return Primitive::Capsule;
    case engine::MeshShape::Cylinder:
        return Primitive::Cylinder;
    case engine::MeshShape::Plane:
        return Primitive::Plane;
    }
    return Primitive::Box;
}

// The renderers' sizes are full extents; the unit meshes are a box of side 1, round shapes of
// diameter 1 (capsules and cylinders 2 high) and a plane of 10 by 10.
engine::Vec3 meshScale(engine::MeshShape shape, engine::Vec3 s) {
    switch (shape) {
    case engine::MeshShape::Capsule:
    case engine::MeshShape::Cylinder:
        return {s.x, s.y * 0.5f, s.z};
    case engine::MeshShape::Plane:
        return {s.x * 0.1f, 1.f, s.z * 0.1f};
    default:
        return s;
    }
}

// The half-spaces of a camera's view, each as (normal, offset) with the inside positive.
struct Frustum {
    std::array<std::array<float, 4>, 6> planes{};

    explicit Frustum(const Mat4& viewProj) {
        for (int i = 0; i < 3; ++i)
            for (int side : {-1, 1}) {
                std::array<float, 4>& p = planes[static_cast<std::size_t>(i * 2 + (side > 0))];
                for (int c = 0; c < 4; ++c)
                    p[static_cast<std::size_t>(c)] =
                        viewProj.at(3, c) + static_cast<float>(side) * viewProj.at(i, c);
                const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                for (float& v : p)
                    v /= length;
            }
    }
    bool outside(engine::Vec3 centre, float radius) const {
        for (const auto& p : planes)
            if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return true;
        return false;
    }
};

// A burst's smallest glow and spark, in pixels across, so a far impact still shows.
constexpr float kSmallestGlowPixels = 12.f, kSmallestSparkPixels = 4.f;

// A repeatable scatter for one play of one effect: the same sparks fly every frame of that play.
float scatter(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

// Farthest a burst's sparks fly from its origin.
float reachOf(const engine::ParticleSystem& fx) {
    return fx.startSpeed * std::max(fx.duration, 0.01f) * 0.5f;
}

// The sparks of a playing effect as this camera sees them: the glow at the effect's position and
// sparks flying out within its cone, evenly spread and slowing as they go, all fading out over
// the duration.
void addBurst(const engine::ParticleSystem& fx, float density, engine::Vec3 eye, engine::Vec3 forward,
              float pixelsPerUnitAt1, std::vector<Billboard>& out) {
    const float duration = std::max(fx.duration, 0.01f);
    float age = fx.elapsed();
    if (fx.loop) age = std::fmod(age, duration);
    const float t = std::clamp(age / duration, 0.f, 1.f);
    const float fade = 1.f - t * t;
    const engine::Transform& at = fx.transform();
    const engine::Vec3 origin = at.position();
    auto add = [&](engine::Vec3 p, float halfSize, float alpha, float smallestPixels) {
        const float depth = engine::Vec3::dot(p - eye, forward);
        if (depth <= kNear) return;
        const float smallest = 0.5f * smallestPixels * depth / pixelsPerUnitAt1;
        engine::Color c = fx.color;
        c.a *= alpha;
        out.push_back({p, std::max(halfSize, smallest), c});
    };
    const engine::Vec3 axis = at.rotation() * engine::Vec3::up();
    const float core = fx.coreSize < 0 ? fx.startSize * 1.6f : fx.coreSize;
    // A burst thrown one way sits on a surface (a wall, a muzzle): its glow stands off it by half
    // its size, or the surface would cut the glow in two.
    const bool directed = fx.coneAngle < 180.f;
    if (core > 0)
        add(directed ? origin + axis * (0.5f * core) : origin, core * (1.f - 0.5f * t), fade,
            kSmallestGlowPixels);
    const int sparks =
        fx.maxParticles > 0
            ? std::max(1, static_cast<int>(std::lround(static_cast<float>(fx.maxParticles) * density)))
            : 0;
    if (sparks == 0) return;

    std::uint32_t state = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&fx)) * 2654435761u +
                          static_cast<std::uint32_t>(fx.playCount()) * 40503u;
    const float travelled = reachOf(fx) * (1.f - (1.f - t) * (1.f - t));
    // Directions on the cap of the cone, spread by the golden angle so any count covers it evenly.
    const engine::Vec3 side = std::fabs(axis.y) < 0.9f ? engine::Vec3::up() : engine::Vec3::right();
    const engine::Vec3 u = engine::Vec3::cross(axis, side).normalized(), v = engine::Vec3::cross(axis, u);
    const float lowest = std::cos(std::clamp(fx.coneAngle, 0.f, 180.f) * engine::kDeg2Rad);
    const float turn = scatter(state) * 2.f * engine::kPi;
    for (int i = 0; i < sparks; ++i) {
        const float z = 1.f - (1.f - lowest) * (static_cast<float>(i) + 0.5f) / static_cast<float>(sparks);
        const float a = turn + static_cast<float>(i) * 2.39996323f;
        const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
        const engine::Vec3 dir = axis * z + u * (ring * std::cos(a)) + v * (ring * std::sin(a));
        const float reach = 0.75f + 0.25f * scatter(state);
        add(origin + dir * (travelled * reach), fx.startSize * (1.f - 0.6f * t), fade, kSmallestSparkPixels);
    }
}

} // namespace

void SceneView::draw(engine::World& world, int width, int height) {
    const engine::QualityLevel& quality = world.service<engine::QualitySettings>().settings();
    gl_.setRoundSegments(quality.roundSegments);
    const SceneTarget::Size size = target_.begin(width, height, quality.renderScale, quality.antiAliasing);
    gl_.beginFrame(size.width, size.height, kSky);

    std::vector<engine::Camera*> cameras;
    std::vector<engine::Renderer*> renderers;
    std::vector<engine::ParticleSystem*> effects;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (auto* cam = dynamic_cast<engine::Camera*>(c.get()); cam && cam->isActiveAndEnabled())
                cameras.push_back(cam);
            else if (auto* r = dynamic_cast<engine::Renderer*>(c.get()); r && r->isVisible())
                renderers.push_back(r);
            else if (auto* fx = dynamic_cast<engine::ParticleSystem*>(c.get()); fx && fx->isPlaying())
                effects.push_back(fx);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    const float far = quality.drawDistance;
    const Fog fog{far * 2.f / 3.f, far, kSky};
    bool first = true;
    for (engine::Camera* cam : cameras) {
        if (!first && cam->clearDepthOnly) gl_.clearDepth();
        first = false;
        const engine::Transform& t = cam->transform();
        const engine::Vec3 eye = t.position(), forward = t.rotation() * engine::Vec3::forward();
        const Mat4 view = Mat4::view(eye, t.rotation());
        const Mat4 projection = Mat4::perspective(cam->fieldOfView, aspect, kNear, far);
        const Frustum frustum(projection * view);

        opaque_.clear();
        seeThrough_.clear();
        float farthest = 0; // that any queued shape reaches
        for (engine::Renderer* r : renderers) {
            if (!(cam->cullingMask & (1u << r->gameObject().layer()))) continue;
            // A figure places all its parts; any other renderer its one shape.
            placed_.clear();
            r->placeShapes(placed_);
            for (const engine::PlacedShape& s : placed_) {
                engine::Vec3 extent = engine::Vec3::scale(s.scale, s.size);
                if (s.shape == engine::MeshShape::Plane) extent.y = 0;
                const float radius = 0.5f * extent.length();
                if (frustum.outside(s.position, radius)) continue;
                Queued q{primitiveOf(s.shape),
                         Mat4::trs(s.position, s.rotation,
                                   engine::Vec3::scale(s.scale, meshScale(s.shape, s.size))),
                         s.color, engine::Vec3::dot(s.position - eye, forward)};
                (s.color.a < 1.f ? seeThrough_ : opaque_).push_back(q);
                farthest = std::max(farthest, engine::Vec3::distance(s.position, eye) + radius);
            }
        }
        // A view that reaches no haze draws without working it out, pixel by pixel.
        gl_.setCamera(view, projection, eye, farthest > fog.start ? fog : Fog{});
        // Nearest first, so hidden surfaces fail the depth test before they are shaded.
        std::sort(opaque_.begin(), opaque_.end(),
                  [](const Queued& a, const Queued& b) { return a.depth < b.depth; });
        std::sort(seeThrough_.begin(), seeThrough_.end(),
                  [](const Queued& a, const Queued& b) { return a.depth > b.depth; });
        for (const auto* list : {&opaque_, &seeThrough_})
            for (const Queued& q : *list)
                gl_.draw(q.shape, q.model, q.color);

        // Effects last, blended over this camera's shapes.
        const float pixelsPerUnitAt1 =
            0.5f * static_cast<float>(height) / std::tan(cam->fieldOfView * engine::kDeg2Rad * 0.5f);
        sparks_.clear();
        for (engine::ParticleSystem* fx : effects) {
            if (!(cam->cullingMask & (1u << fx->gameObject().layer()))) continue;
            if (frustum.outside(fx->transform().position(),
                                reachOf(*fx) + 2.f * std::max(fx->startSize, fx->coreSize)))
                continue;
            addBurst(*fx, quality.effectDensity, eye, forward, pixelsPerUnitAt1, sparks_);
        }
        gl_.drawBillboards(sparks_, t.rotation() * engine::Vec3::right(), t.rotation() * engine::Vec3::up());
    }
    gl_.endFrame();
    target_.end();
}

} // namespace app::window
