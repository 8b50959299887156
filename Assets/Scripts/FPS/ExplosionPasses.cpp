/*
 * Both passes gather the objects whose colliders touch a sphere, then act on those that still
 * exist. Each pass makes its own query, so the push does not reuse the list from before the
 * fractures.
 */
#include "FPS/ExplosionPasses.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "FPS/DestructibleObject.h"

namespace fps {

namespace {
// Lists one entry per collider, so an object with two colliders in the sphere appears twice;
// FractureObject ignores the repeat.
std::vector<engine::Ref<engine::GameObject>> objectsInSphere(engine::Vec3 centre, float radius) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, radius))
        out.emplace_back(&c->gameObject());
    return out;
}
} // namespace

void fracturePass(engine::Vec3 centre, float radius) {
    // Held by handle: a fracture creates objects, and the list must not point at anything stale.
    for (const auto& ref : objectsInSphere(centre, radius))
        if (engine::GameObject* o = ref.get())
            if (auto* destructible = o->getComponent<DestructibleObject>()) destructible->FractureObject();
}

void pushPass(engine::Vec3 centre, float radius, const std::function<float()>& force) {
    for (const auto& ref : objectsInSphere(centre, radius)) {
        engine::GameObject* o = ref.get();
        if (!o || !(o->compareTag("Destructible") || o->compareTag("Barrel"))) continue;
        auto* body = o->getComponent<engine::Rigidbody>();
        if (!body) continue;
        // Released before the push, since a kinematic body does not respond to forces.
        body->setKinematic(false);
        body->addExplosionForce(force(), centre, radius, 0.f, engine::ForceMode::Force);
    }
}

} // namespace fps
