#pragma once
// Something drawn on an object: a primitive shape with a material. The window driver draws the
// placed shapes of every visible renderer, for the cameras whose culling mask holds the object's
// layer; a plain renderer places one, at its object's world transform, the shape's size scaled by
// the object's scale, in its material's shown colour (a figure places its parts).
//
// Materials: sharedMaterial() is what the renderer uses, possibly together with other renderers.
// material() gives the renderer a copy of its own the first time it is called (named
// "<name> (Instance)") and returns that copy from then on, so changing its colour leaves every
// other renderer alone. setSharedMaterial() replaces the material and drops the own copy.
// A renderer without a material draws white; material() then makes it a white copy.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"

namespace engine {

// Sizes are the full extents along the object's local x, y and z: a sphere's diameter, a
// capsule's or cylinder's diameter (x) and height (y), a plane's width (x) and depth (z).
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane };

// One primitive as drawn in the world: what the window draws and what a renderer's bounds cover.
struct PlacedShape {
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1}; // full extents, as Renderer::size
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1}; // the object's scale
    Color color{};
};

// A box along the world axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};
    void encapsulate(const Bounds& other);
};

// The world box around a placed shape (round shapes take the box of their extents).
Bounds boundsOf(const PlacedShape& shape);

class Renderer : public Component {
public:
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1};

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Enabled and on an object that is active in the scene.
    bool isVisible() const;

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    Material& material();
    bool hasOwnMaterial() const { return ownMaterial_; }
    // Its material's tint, else white.
    Color color() const;
    // What the window draws: the material's surface colour tinted by its colour, else white.
    Color shownColor() const;

    // Appends what it draws, placed in the world.
    virtual void placeShapes(std::vector<PlacedShape>& out) const;

protected:
    Renderer() = default;

private:
    bool enabled_ = true;
    bool ownMaterial_ = false;
    std::shared_ptr<Material> material_;
};

// The world box of what the visible renderers on `object` and below it draw; none when nothing
// there is drawn.
std::optional<Bounds> renderedBounds(const GameObject& object);

} // namespace engine
