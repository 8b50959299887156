// One physics step: objects' poses in, the simulation, bodies' poses out, and the trigger
// contacts computed afresh and delivered as enters, stays and exits.
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
    if (!s.moved) moversStale = true;
    s.moved = true;
    s.stirred = true;
    s.object->setWorldTransform(colliderWorldTransform(s));
    dynamics->updateSingleAabb(s.object.get());
}

void physics_detail::PoseWatch::transformChanged() {
    if (collider)
        world->queuePose(*collider);
    else
        world->queuePose(*body);
}

void PhysicsWorld::Impl::queuePose(ColliderSlot& s) {
    if (s.poseQueued) return;
    s.poseQueued = true;
    movedColliders.push_back(&s);
}

void PhysicsWorld::Impl::queuePose(BodySlot& b) {
    if (b.poseQueued) return;
    b.poseQueued = true;
    movedBodies.push_back(&b);
}

namespace {

template <class Slot>
void watchChain(PhysicsWorld::Impl& world, Slot& slot, Transform& t) {
    std::size_t n = 0;
    for (Transform* x = &t; x; x = x->parent(), ++n) {
        if (n == slot.watches.size()) {
            auto w = std::make_unique<PoseWatch>();
            w->world = &world;
            if constexpr (std::is_same_v<Slot, ColliderSlot>)
                w->collider = &slot;
            else
                w->body = &slot;
            slot.watches.push_back(std::move(w));
        }
        if (slot.watches[n]->watched() != x) x->watch(*slot.watches[n]);
    }
    slot.watches.resize(n);
}

template <class Slot>
void byId(std::vector<Slot*>& list) {
    std::sort(list.begin(), list.end(), [](const Slot* x, const Slot* y) { return x->id < y->id; });
}

} // namespace

template <class Which>
void PhysicsWorld::Impl::syncMovedColliders(Which which) {
    byId(movedColliders);
    std::size_t kept = 0;
    for (ColliderSlot* s : movedColliders) {
        if (!which(*s)) {
            movedColliders[kept++] = s;
            continue;
        }
        s->poseQueued = false;
        watchPose(*s); // its ancestors may be others now
        syncStandalone(*s);
    }
    movedColliders.resize(kept);
}

void PhysicsWorld::Impl::watchPose(ColliderSlot& s) {
    watchChain(*this, s, s.collider->transform());
}

void PhysicsWorld::Impl::watchPose(BodySlot& b) {
    watchChain(*this, b, b.body->transform());
}

void PhysicsWorld::Impl::syncFromObjects() {
    // A body that falls asleep in this step still moves in it.
    for (auto& bp : bodies)
        if (bp->inWorld && bp->rb->isActive()) bp->stirred = true;
    // No watched transform has changed since the last read: every pose is as it was.
    if (movedBodies.empty() && movedColliders.empty()) return;
    byId(movedBodies);
    for (BodySlot* bp : movedBodies) {
        BodySlot& b = *bp;
        b.poseQueued = false;
        watchPose(b); // its ancestors may be others now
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
        b.stirred = true;
    }
    movedBodies.clear();
    // Triggers riding on dynamic bodies are read after the step, when their bodies have moved.
    syncMovedColliders([](const ColliderSlot& s) { return !s.follows || s.follows->body->kinematic_; });
    flush(); // a scale change rebuilds shapes
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.inWorld || b.body->kinematic_) continue;
        // Awake at the step's start, or woken inside it by a body that struck it.
        b.stirred = b.stirred || b.rb->isActive();
        if (!b.stirred) continue;
        const btTransform& T = b.rb->getWorldTransform();
        Transform& t = b.body->transform();
        t.setPositionAndRotation(toVec(T.getOrigin()), toQuat(T.getRotation()));
        b.position = t.position();
        b.rotation = t.rotation();
        b.poseStamp = t.changeStamp();
    }
    syncMovedColliders([](const ColliderSlot& s) { return s.follows && !s.follows->body->kinematic_; });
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

Pair orderedPair(const ColliderSlot& x, const ColliderSlot& y) {
    return x.id < y.id ? Pair{x.id, y.id, &x, &y} : Pair{y.id, x.id, &y, &x};
}

} // namespace

void PhysicsWorld::Impl::purgeContacts(std::uint32_t id) {
    std::erase_if(contacts, [id](const Pair& p) { return p.a == id || p.b == id; });
}

namespace {

// Does anything hear of this collider's trigger contacts: a listener on its object, or on its
// body's object when it belongs to one?
bool heard(const ColliderSlot& s) {
    if (!s.collider->gameObject().triggerListeners().empty()) return true;
    const BodySlot* b = bodyOf(s);
    return b && !b->body->gameObject().triggerListeners().empty();
}

// May its pose or shape have changed since the last trigger pass?
bool stirred(const ColliderSlot& s) {
    if (s.stirred) return true;
    const BodySlot* b = bodyOf(s);
    return b && b->stirred;
}

} // namespace

// What can start a contact with a still trigger: the Bullet objects of colliders that move
// (characters, colliders that have moved, triggers riding on bodies) and of the bodies. Kept
// until a collider joins, leaves or first moves.
const std::vector<const btCollisionObject*>& PhysicsWorld::Impl::movers() {
    if (moversMembership == membership && !moversStale) return passMovers;
    moversMembership = membership;
    moversStale = false;
    passMovers.clear();
    for (auto& sp : colliders)
        if (sp->object && sp->objectInWorld && slotMoves(*sp)) passMovers.push_back(sp->object.get());
    for (auto& bp : bodies)
        if (bp->inWorld) passMovers.push_back(bp->rb.get());
    return passMovers;
}

// Every trigger's overlaps into passNow: the candidates in its box (the broadphase's for a trigger
// that moves; for a still one only what moves can start a contact), then an exact overlap test
// for the pairs something hears of and where either side may have moved; a still pair keeps the
// state it had. With `everyPair`, every pair heard of is tested.
void PhysicsWorld::Impl::gatherOverlaps(bool everyPair) {
    std::vector<Pair>& now = passNow;
    std::vector<const btCollisionObject*>& cands = passCandidates;
    for (auto& sp : colliders) {
        ColliderSlot& s = *sp;
        if (!s.object || !s.objectInWorld || !isTriggerSlot(s)) continue;
        const btTransform& ts = s.object->getWorldTransform();
        btVector3 mn, mx;
        s.shape->getAabb(ts, mn, mx);
        const bool sHeard = heard(s), sStirred = stirred(s);
        cands.clear();
        if (slotMoves(s)) {
            Candidates cb(cands);
            broadphase->aabbTest(mn, mx, cb);
        } else {
            for (const btCollisionObject* o : movers()) {
                const btBroadphaseProxy* p = o->getBroadphaseHandle();
                if (p && aabbOverlap(mn, mx, p->m_aabbMin, p->m_aabbMax)) cands.push_back(o);
            }
        }
        for (const btCollisionObject* o : cands) {
            if (o == s.object.get()) continue;
            const bool ofBody = o->getUserIndex() == BodyObject;
            forEachShape(o, [&](const ColliderSlot& other, const btTransform& to) {
                // Two triggers: the one that joined first does the test.
                if (isTriggerSlot(other) && other.id < s.id) return;
                if (!slotMoves(s) && !slotMoves(other)) return;
                if (!sHeard && !heard(other)) return;
                const Pair pair = orderedPair(s, other);
                if (!everyPair && !sStirred && !stirred(other)) {
                    if (std::binary_search(contacts.begin(), contacts.end(), pair)) now.push_back(pair);
                    return;
                }
                // The broadphase tested the body's bounds as a whole; each child's are tested here.
                if (ofBody) {
                    btVector3 c0, c1;
                    other.shape->getAabb(to, c0, c1);
                    if (!aabbOverlap(mn, mx, c0, c1)) return;
                }
                if (convexOverlap(s.shape.get(), ts, other.shape.get(), to)) now.push_back(pair);
            });
        }
    }
}

void PhysicsWorld::Impl::updateContacts() {
    // A listener added anywhere since the last pass has every pair tested again.
    const bool everyPair = passListenerEpoch != GameObject::triggerListenerEpoch();
    passListenerEpoch = GameObject::triggerListenerEpoch();
    std::vector<Pair>& now = passNow;
    const bool still = !everyPair &&
                       std::none_of(colliders.begin(), colliders.end(), [](auto& c) { return c->stirred; }) &&
                       std::none_of(bodies.begin(), bodies.end(), [](auto& b) { return b->stirred; });
    if (still) {
        now = contacts; // nothing stirred anywhere: every contact stays
    } else {
        now.clear();
        gatherOverlaps(everyPair);
    }
    for (auto& c : colliders)
        c->stirred = false;
    for (auto& b : bodies)
        b->stirred = false;
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair>&enters = passEnters, &stays = passStays, &exits = passExits;
    enters.clear();
    stays.clear();
    exits.clear();
    std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(), std::back_inserter(enters));
    std::set_intersection(now.begin(), now.end(), contacts.begin(), contacts.end(),
                          std::back_inserter(stays));
    std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::swap(contacts, now);
    deliver(enters, Callback::TriggerEnter);
    deliver(stays, Callback::TriggerStay);
    deliver(exits, Callback::TriggerExit);
}

bool PhysicsWorld::Impl::sendTo(const ColliderSlot* s, const ColliderSlot* o, Callback kind) {
    Collider& self = *s->collider;
    Collider& other = *o->collider;
    const std::uint32_t selfId = s->id, otherId = o->id;
    // The collider's object, then its body's (the same that heard() asks).
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (const BodySlot* b = bodyOf(*s); b && &b->body->gameObject() != targets[0])
        targets[1] = &b->body->gameObject();
    for (GameObject* obj : targets) {
        if (!obj) continue;
        // Index loop: a callback may add listeners to this object.
        for (std::size_t i = 0; i < obj->triggerListeners().size(); ++i) {
            Behaviour* b = obj->triggerListeners()[i];
            if (!b->overrides(kind) || !b->isActiveAndEnabled()) continue;
            const std::uint64_t before = membership;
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
            if (membership != before && (!slotById(selfId) || !slotById(otherId))) return false;
        }
    }
    return true;
}

void PhysicsWorld::Impl::deliver(const std::vector<Pair>& list, Callback kind) {
    const std::uint64_t start = membership;
    for (const Pair& p : list) {
        // The side that joined first hears first: pairs are stored in that order.
        ENGINE_ASSERT(p.a < p.b, "a contact pair is out of order");
        // Since the list was made, a collider may have left (and another come in its place).
        if (membership != start && (slotById(p.a) != p.sa || slotById(p.b) != p.sb)) continue;
        if (!sendTo(p.sa, p.sb, kind)) continue;
        sendTo(p.sb, p.sa, kind);
    }
}

} // namespace engine
