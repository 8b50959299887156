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

// Layer names and masks. Layers are 0..31; the first names are the usual built-in ones
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); scenes name the rest.
struct LayerMask {
    static constexpr int all = ~0;
    static void setName(int layer, std::string name);
    // -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    static constexpr int of(int layer) { return 1 << layer; }
};

class Physics {
public:
    static constexpr int allLayers = ~0;
    // Everything but "Ignore Raycast" (layer 2).
    static constexpr int defaultRaycastLayers = ~(1 << 2);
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
    overlapSphere(Vec3 centre, float radius, int layerMask = allLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The global trigger setting of queries on the current world.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
};

} // namespace engine
