/*
 * Forwards queries and settings to the physics world that is current at the moment of the call, so
 * a setting made here applies to that world alone. Layer names are different: they live in one
 * table of 32 strings for the whole process, shared by every world.
 */
#include "Engine/Physics/Physics.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

Transform& RaycastHit::transform() const {
    return object->transform();
}

namespace {
std::array<std::string, 32>& layerNames() {
    // Built on first use, so callers need no set-up. Layers not named here, such as 3, start as
    // empty strings.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[layers::kDefault] = "Default";
        n[layers::kTransparentFx] = "TransparentFX";
        n[layers::kIgnoreRaycast] = "Ignore Raycast";
        n[layers::kWater] = "Water";
        n[layers::kUi] = "UI";
        return n;
    }();
    return names;
}
} // namespace

void LayerMask::setName(int layer, std::string name) {
    // A layer outside 0..31 is ignored without a report. Two layers may be given the same name.
    if (layer >= 0 && layer < 32) layerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::nameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    // The lowest layer wins when a name is used twice.
    for (int i = 0; i < 32; ++i)
        if (layerNames()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // For callers that need only yes or no; the search is the same and its details are dropped.
    RaycastHit hit;
    return PhysicsWorld::current().raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().overlapSphere(centre, radius, layerMask, triggers);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::current().queriesHitTriggers();
}
void Physics::setQueriesHitTriggers(bool on) {
    PhysicsWorld::current().setQueriesHitTriggers(on);
}
Vec3 Physics::gravity() {
    return PhysicsWorld::current().gravity();
}
void Physics::setGravity(Vec3 g) {
    PhysicsWorld::current().setGravity(g);
}

} // namespace engine
