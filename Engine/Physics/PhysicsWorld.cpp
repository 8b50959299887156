#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsImpl.h"
#include "Engine/Physics/Rigidbody.h"

// The service's own face: creation, the scene hooks, the step, gravity and the counters. The
// Bullet side is in PhysicsMembership.cpp, PhysicsStep.cpp and PhysicsQueries.cpp.
namespace engine {

using physics_detail::bt;

namespace {
// The last lookup of PhysicsWorld::current(): queries come thousands a frame.
World* g_cachedWorld = nullptr;
PhysicsWorld* g_cachedPhysics = nullptr;
} // namespace

PhysicsWorld::PhysicsWorld(World& w) : Service(w), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    if (g_cachedPhysics == this) {
        g_cachedPhysics = nullptr;
        g_cachedWorld = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::current() {
    World& w = World::current();
    if (&w == g_cachedWorld && g_cachedPhysics) return *g_cachedPhysics;
    g_cachedPhysics = &w.service<PhysicsWorld>();
    g_cachedWorld = &w;
    return *g_cachedPhysics;
}

void PhysicsWorld::sceneUnloading() {
    resetPending_ = true;
}

void PhysicsWorld::sceneBuilt() {
    // The old scene's objects have left by now; a fresh Bullet world for the new one.
    if (!resetPending_) return;
    resetPending_ = false;
    impl_->contacts.clear();
    impl_->resetWorld();
}

void PhysicsWorld::physicsStep(float dt) {
    impl_->step(dt);
}
void PhysicsWorld::step(float dt) {
    impl_->step(dt);
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    impl_->dynamics->setGravity(bt(g));
    for (auto& b : impl_->bodies)
        if (b->inWorld && b->body->useGravity_ && !b->body->kinematic_) b->rb->setGravity(bt(g));
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::awakeBodyCount() const {
    int n = 0;
    for (auto& b : impl_->bodies)
        if (b->inWorld && !b->body->kinematic_ && b->rb->isActive()) ++n;
    return n;
}
int PhysicsWorld::contactCount() const {
    return static_cast<int>(impl_->contacts.size());
}

} // namespace engine
