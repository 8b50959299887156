// One physics step: objects' poses in, the simulation, bodies' poses out, and the trigger
// contacts computed afresh and delivered as enters, stays and exits.
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Assert.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsImpl.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

// ---------------------------------------------------------------- each step

void PhysicsWorld::Impl::syncStandalone(ColliderSlot& s) {
    if (!s.object || !s.objectInWorld) return;
    // Unmoved since the last read: nothing to work out.
    const std::uint64_t stamp = s.collider->transform().changeStamp();
    if (stamp == s.poseStamp) return;
    s.poseStamp = stamp;
    Vec3 p, sc;
    Quat q;
    readPose(s, p, q, sc);
    if (!(sc == s.scale)) {
        s.shapeDirty = true;
        dirty = true;
    }
    if (p == s.position && q == s.rotation) return;
    s.position = p;
    s.rotation = q;
    s.moved = true;
    s.object->setWorldTransform(colliderWorldTransform(s));
    dynamics->updateSingleAabb(s.object.get());
}

void PhysicsWorld::Impl::syncFromObjects() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.inWorld) continue;
        Transform& t = b.body->transform();
        const std::uint64_t stamp = t.changeStamp();
        if (stamp == b.poseStamp) continue;
        b.poseStamp = stamp;
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (p == b.position && q == b.rotation) continue;
        b.position = p;
        b.rotation = q;
        btTransform T(bt(q), bt(p));
        b.rb->setWorldTransform(T);
        if (!b.body->kinematic_) {
            // Moved by hand: a teleport.
            b.rb->setInterpolationWorldTransform(T);
            b.rb->activate(true);
        }
        dynamics->updateSingleAabb(b.rb.get());
    }
    for (auto& s : colliders)
        if (!s->follows || s->follows->body->kinematic_) syncStandalone(*s);
    flush(); // a scale change rebuilds shapes
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.inWorld || b.body->kinematic_ || !b.rb->isActive()) continue;
        const btTransform& T = b.rb->getWorldTransform();
        Transform& t = b.body->transform();
        t.setPositionAndRotation(toVec(T.getOrigin()), toQuat(T.getRotation()));
        b.position = t.position();
        b.rotation = t.rotation();
        b.poseStamp = t.changeStamp();
    }
    for (auto& s : colliders)
        if (s->follows && !s->follows->body->kinematic_) syncStandalone(*s);
}

void PhysicsWorld::Impl::step(float dt) {
    flush();
    syncFromObjects();
    dynamics->stepSimulation(dt, 0, dt);
    writeBack();
    updateContacts();
    if (World* w = World::currentOrNull()) {
        syncedFrame = w->clock().frameCount;
        syncedFixedTime = w->clock().fixedTime;
    }
}

void PhysicsWorld::Impl::syncIfStale() {
    flush();
    World* w = World::currentOrNull();
    if (w && w->clock().frameCount == syncedFrame && w->clock().fixedTime == syncedFixedTime) return;
    syncFromObjects();
    if (w) {
        syncedFrame = w->clock().frameCount;
        syncedFixedTime = w->clock().fixedTime;
    }
}

namespace {

bool slotMoves(const ColliderSlot& s) {
    return s.moved || s.isCharacter || s.follows || s.body;
}

Pair orderedPair(std::uint32_t x, std::uint32_t y) {
    return x < y ? Pair{x, y} : Pair{y, x};
}

} // namespace

void PhysicsWorld::Impl::purgeContacts(std::uint32_t id) {
    std::erase_if(contacts, [id](const Pair& p) { return p.a == id || p.b == id; });
}

void PhysicsWorld::Impl::updateContacts() {
    // Every trigger's overlaps afresh: the broadphase for candidates, then an exact overlap test.
    std::vector<Pair> now;
    std::vector<const btCollisionObject*> cands;
    for (auto& sp : colliders) {
        ColliderSlot& s = *sp;
        if (!s.object || !s.objectInWorld || !isTriggerSlot(s)) continue;
        const btTransform& ts = s.object->getWorldTransform();
        btVector3 mn, mx;
        s.shape->getAabb(ts, mn, mx);
        cands.clear();
        Candidates cb(cands);
        broadphase->aabbTest(mn, mx, cb);
        for (const btCollisionObject* o : cands) {
            if (o == s.object.get()) continue;
            const bool ofBody = o->getUserIndex() == BodyObject;
            forEachShape(o, [&](const ColliderSlot& other, const btTransform& to) {
                // Two triggers: the one that joined first does the test.
                if (isTriggerSlot(other) && other.id < s.id) return;
                if (!slotMoves(s) && !slotMoves(other)) return;
                // The broadphase tested the body's bounds as a whole; each child's are tested here.
                if (ofBody) {
                    btVector3 c0, c1;
                    other.shape->getAabb(to, c0, c1);
                    if (!aabbOverlap(mn, mx, c0, c1)) return;
                }
                if (convexOverlap(s.shape.get(), ts, other.shape.get(), to))
                    now.push_back(orderedPair(s.id, other.id));
            });
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> enters, stays, exits;
    std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(), std::back_inserter(enters));
    std::set_intersection(now.begin(), now.end(), contacts.begin(), contacts.end(),
                          std::back_inserter(stays));
    std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(), std::back_inserter(exits));
    contacts = std::move(now);
    if (enters.empty() && stays.empty() && exits.empty()) return;
    deliver(enters, Callback::TriggerEnter);
    deliver(stays, Callback::TriggerStay);
    deliver(exits, Callback::TriggerExit);
}

bool PhysicsWorld::Impl::sendTo(std::uint32_t selfId, std::uint32_t otherId, Callback kind) {
    ColliderSlot* s = slotById(selfId);
    ColliderSlot* o = slotById(otherId);
    if (!s || !o) return false;
    Collider& self = *s->collider;
    Collider& other = *o->collider;
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    for (GameObject* obj : targets) {
        if (!obj) continue;
        // Index loop: a callback may add listeners to this object.
        for (std::size_t i = 0; i < obj->triggerListeners().size(); ++i) {
            Behaviour* b = obj->triggerListeners()[i];
            if (!b->overrides(kind) || !b->isActiveAndEnabled()) continue;
            switch (kind) {
            case Callback::TriggerEnter:
                b->onTriggerEnter(other);
                break;
            case Callback::TriggerStay:
                b->onTriggerStay(other);
                break;
            default:
                b->onTriggerExit(other);
                break;
            }
            // Either side may have left the world inside the callback: its contacts end silently.
            if (!slotById(selfId) || !slotById(otherId)) return false;
        }
    }
    return true;
}

void PhysicsWorld::Impl::deliver(const std::vector<Pair>& list, Callback kind) {
    for (const Pair& p : list) {
        // The side that joined first hears first: pairs are stored in that order.
        ENGINE_ASSERT(p.a < p.b, "a contact pair is out of order");
        if (!sendTo(p.a, p.b, kind)) continue;
        sendTo(p.b, p.a, kind);
    }
}

} // namespace engine
