#pragma once
// Queries on the current world's physics, in the shape the game calls them, and layer masks.
//
// Ray casts and overlaps see colliders as of the last physics step (objects moved since then are
// picked up once per frame, before the frame's first query). A ray that starts inside a collider
// does not hit that collider. Trigger colliders are hit when `Physics::queriesHitTriggers()` is
// true (the default), unless a query says otherwise.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any
    // The rigid body's object when the collider belongs to one, else the collider's own object.
    GameObject* object = nullptr;
    Transform& transform() const;
};

// The layers every scene has, named so by default; scenes name the rest (0..31).
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFx = 1;
inline constexpr int kIgnoreRaycast = 2; // left out of a ray cast's default mask
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
} // namespace layers

// Layer names and masks.
struct LayerMask {
    static constexpr int all = ~0;
    static void setName(int layer, std::string name);
    // -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    static constexpr int of(int layer) { return 1 << layer; }
};

class Physics {
public:
    // Everything but "Ignore Raycast".
    static constexpr int defaultRaycastLayers = ~LayerMask::of(layers::kIgnoreRaycast);
    static constexpr float infinity = 1e30f;

    // Nearest hit of a ray from `origin` along `direction` (any non-zero length) within
    // `maxDistance`, against colliders whose layer is in `layerMask`.
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = infinity,
                        int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                        int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider whose shape overlaps the sphere, in a stable order (the order they joined).
    static std::vector<Collider*>
    overlapSphere(Vec3 centre, float radius, int layerMask = LayerMask::all,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The global trigger setting of queries on the current world.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
};

} // namespace engine
