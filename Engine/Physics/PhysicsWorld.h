#pragma once
// The physics service of a world (World::service<PhysicsWorld>()), on Bullet. Colliders, bodies
// and character controllers join it when their object becomes active in the scene and leave when
// it is deactivated, destroyed, or the component is switched off. Each scene gets a fresh Bullet
// world (objects kept across loads join the new one), so runs repeat exactly for the same inputs.
//
// One physics step (World's step 3, after the physics-step callbacks):
//  1. Static colliders, kinematic bodies and triggers take their objects' transforms; a dynamic
//     body whose object was moved by hand is teleported there.
//  2. The simulation advances by the step.
//  3. Dynamic bodies write their position and rotation back to their objects.
//  4. Trigger contacts: every trigger's overlaps are computed afresh (narrowphase, penetrating
//     points only) and compared with the previous step's: enter for new pairs, stay for pairs in
//     both, exit for pairs that ended; all enters first, then stays, then exits, each in the order
//     the colliders joined the world. Each event goes to the behaviours (active, enabled, and
//     overriding the callback) of both objects, with the other collider as argument, and also to
//     those of a collider's rigid body's object when that is another object.
//
// Contact rules: a pair is a trigger and any other collider, trigger or solid, on any layer, where
// at least one of the two moves: it belongs to a rigid body, is a character controller, or its
// object has moved since it joined (enemies walked by their agents). Static scenery touching a
// static trigger zone gives no events. A collider that leaves the world (switched off, its object
// deactivated or destroyed) drops its pairs silently, also in the middle of a delivery, and
// enters again when it comes back. A trigger turned solid gets exits for its pairs at the next step.
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"
#include "Engine/Physics/Physics.h"

namespace engine {

class Collider;
class CharacterController;
class GameObject;
class Rigidbody;

class PhysicsWorld : public Service {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The physics of the current world, created on first use.
    static PhysicsWorld& current();

    void sceneUnloading() override;
    void sceneBuilt() override;
    void physicsStep(float dt) override;

    // One step by hand (tests and benchmarks); the same as the frame loop's.
    void step(float dt);

    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    // The point of the nearest hit among static solid colliders on `layerMask` only (the navigation
    // mesh's source), leaving out those on `ignore` and below it: agents stand on it.
    bool raycastStatic(Vec3 origin, Vec3 direction, float maxDistance, Vec3& point, int layerMask = ~0,
                       const GameObject* ignore = nullptr);

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Counters for tests and benchmarks.
    int colliderCount() const;
    int awakeBodyCount() const;
    int contactCount() const;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    Impl& impl() { return *impl_; }
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    bool resetPending_ = false;
    Vec3 gravity_{0, -9.81f, 0};
};

} // namespace engine
