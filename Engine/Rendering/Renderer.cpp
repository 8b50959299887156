/*
 * Combines a renderer's shape, transform and material into placed shapes, and measures world boxes
 * from those same shapes. Because renderedBounds goes through the virtual placeShapes, a renderer
 * that places several shapes is measured in full.
 */
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace engine {

bool Renderer::isVisible() const {
    return enabled_ && gameObject().activeInHierarchy();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    // This lets go of the previous material, so a reference taken from material() may not outlive
    // the call.
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownMaterial_) {
        Material copy = material_ ? *material_ : Material{};
        copy.name += " (Instance)";
        material_ = std::make_shared<Material>(std::move(copy));
        ownMaterial_ = true;
    }
    return *material_;
}

Color Renderer::color() const {
    return material_ ? material_->color : Color::white();
}

Color Renderer::shownColor() const {
    if (!material_) return Color::white();
    const Color& b = material_->baseColor;
    const Color& t = material_->color;
    // Channels multiply: a base red of 0.5 under a tint red of 0.5 shows as 0.25.
    return {b.r * t.r, b.g * t.g, b.b * t.b, b.a * t.a};
}

void Renderer::placeShapes(std::vector<PlacedShape>& out) const {
    const Transform& t = transform();
    out.push_back({shape, size, t.position(), t.rotation(), t.lossyScale(), shownColor()});
}

void Bounds::encapsulate(const Bounds& o) {
    min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
    max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
}

Bounds boundsOf(const PlacedShape& s) {
    Vec3 half = Vec3::scale(s.scale, s.size) * 0.5f;
    // A plane has no thickness, whatever size.y says.
    if (s.shape == MeshShape::Plane) half.y = 0;
    auto reach = [&](Vec3 axis) {
        const Vec3 v = s.rotation * axis;
        return Vec3{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    };
    // Each turned half axis adds its absolute reach: half extents of 1 turned 45 degrees about y
    // reach 0.71 + 0.71 = 1.41 along x and z.
    const Vec3 e = reach({half.x, 0, 0}) + reach({0, half.y, 0}) + reach({0, 0, half.z});
    return {s.position - e, s.position + e};
}

std::optional<Bounds> renderedBounds(const GameObject& object) {
    std::vector<PlacedShape> shapes;
    for (const Renderer* r : object.getComponentsInChildren<Renderer>())
        if (r->isVisible()) r->placeShapes(shapes);
    if (shapes.empty()) return std::nullopt;
    // Starting from a real shape rather than an empty Bounds keeps the world origin out of the
    // box.
    Bounds b = boundsOf(shapes.front());
    for (const PlacedShape& s : shapes)
        b.encapsulate(boundsOf(s));
    return b;
}

} // namespace engine
