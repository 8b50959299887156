/*
 * Answers spatial questions about the world by handing Bullet a callback object that gathers
 * candidates and narrows them to colliders. Both ray casts go through nearestHit and differ only
 * in their filter and in what they build from the winning hit; the sphere overlap lets Bullet
 * compute the contacts. Poses are brought up to date by syncIfStale before Bullet is asked, or the
 * answers would reflect old transforms. One filter serves both kinds of query, applied first to a
 * whole Bullet object and then to each collider in it.
 */
#include "Engine/Physics/PhysicsWorld.h"

// The service's queries: ray casts (the broadphase along the ray, then exact entry into each
// shape it meets) and sphere overlaps.
#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsImpl.h"
#include "Engine/Physics/RayGeometry.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Queries longer than this are cut: a level is far smaller, and Bullet's rays lose precision.
constexpr float kMaxQueryDistance = 10000.f;

struct QueryFilter {
    int mask = ~0;
    bool hitTriggers = true;
    bool staticOnly = false;
    const GameObject* ignore = nullptr;

    bool accepts(const ColliderSlot& s) const {
        if (!layerIn(*s.collider, mask)) return false;
        if (isTriggerSlot(s) && !hitTriggers) return false;
        if (staticOnly && !isStaticSolid(s)) return false;
        // Walking up the parents makes an ignored object exclude the colliders on its descendants
        // too.
        if (ignore)
            for (const GameObject* o = &s.collider->gameObject(); o; o = o->parent())
                if (o == ignore) return false;
        return true;
    }
    // A coarse first pass. A body is let through without a look at its layers or triggers, since
    // it may carry several colliders; the caller must still run accepts on each. With staticOnly,
    // bodies are dropped whole, kinematic ones included.
    bool acceptsObject(const btCollisionObject* o) const {
        if (o->getUserIndex() == BodyObject) return !staticOnly;
        if (o->getUserIndex() != StandaloneObject) return false;
        return accepts(*static_cast<const ColliderSlot*>(o->getUserPointer()));
    }
};

struct RayHits : btBroadphaseRayCallback {
    QueryFilter filter;
    btVector3 from, dir;
    float length;
    struct Hit {
        float fraction;
        btVector3 normal;
        Collider* collider;
    };
    Hit nearest{};
    bool hit = false;
    float closest;

    RayHits(QueryFilter f, btVector3 a, btVector3 unitDir, float len)
        : filter(f), from(a), dir(unitDir), length(len), closest(len) {
        for (int i = 0; i < 3; ++i) {
            // An axis the ray doesn't move along gets a huge inverse instead of a division by
            // zero. A dir of (0, -1, 0) gives (huge, -1, huge) and signs 0, 1, 0.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }

    void consider(const ColliderSlot& s, const btTransform& tr) {
        if (!filter.accepts(s)) return;
        float t;
        btVector3 n;
        if (!rayShape(s.shape.get(), tr, from, dir, t, n) || t > length) return;
        // closest starts at the full length, so a first hit at exactly that distance gets in only
        // through !hit. Later ties keep the hit found first.
        if (t < closest || !hit) {
            closest = t;
            nearest = {t / length, n, s.collider};
            hit = true;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.acceptsObject(o)) return true;
        forEachShape(o, [this](const ColliderSlot& s, const btTransform& tr) { consider(s, tr); });
        // The search goes on after a hit, as a candidate visited later may be nearer.
        return true;
    }
};

float distanceOf(float length, const RayHits::Hit& h) {
    return h.fraction * length;
}

RaycastHit makeHit(Vec3 origin, Vec3 dir, float length, const RayHits::Hit& h) {
    RaycastHit out;
    out.distance = distanceOf(length, h);
    out.point = origin + dir * out.distance;
    out.normal = toVec(h.normal);
    out.collider = h.collider;
    out.rigidbody = h.collider->attachedRigidbody();
    // A collider attached to a body reports the body's object, which may differ from the one
    // holding the collider.
    out.object = out.rigidbody ? &out.rigidbody->gameObject() : &h.collider->gameObject();
    return out;
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<Collider*> found;
    OverlapCollector(const btCollisionObject* p, QueryFilter f) : probe(p), filter(f) {}
    // Replaces Bullet's own group and mask test, so the filter alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.acceptsObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance is a gap between the surfaces, not an overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe on either side.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        // The shape is the child that was touched, so its pointer names one collider even within a
        // body of several.
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (c && PhysicsWorld::Impl::slotOf(*c) && filter.accepts(*PhysicsWorld::Impl::slotOf(*c)))
            found.push_back(c);
        return 0;
    }
};

// Gives a unit direction and a capped length, or false with both outputs unwritten. The negated
// comparisons also turn away NaN. Direction (0, 0, 5) with an infinite maxDistance becomes (0, 0,
// 1) and 10000: the direction's own length doesn't scale the reach.
bool prepareRay(Vec3 direction, float maxDistance, Vec3& dir, float& length) {
    float len = direction.length();
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    dir = direction / len;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

} // namespace

namespace {

bool hitsTriggers(QueryTriggerInteraction triggers, bool globalSetting) {
    return triggers == QueryTriggerInteraction::UseGlobal ? globalSetting
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// The nearest hit of a ray: false without one; else `done(dir, length, hit)` makes the answer.
template <class Done>
bool nearestHit(PhysicsWorld::Impl& impl, Vec3 origin, Vec3 direction, float maxDistance,
                const QueryFilter& filter, Done&& done) {
    Vec3 dir;
    float length;
    if (!prepareRay(direction, maxDistance, dir, length)) return false;
    impl.syncIfStale();
    RayHits cb(filter, bt(origin), bt(dir), length);
    impl.broadphase->rayTest(cb.from, cb.from + cb.dir * cb.length, cb);
    if (!cb.hit) return false;
    // Runs only on a hit, so a caller's output keeps its old value on a miss.
    done(dir, length, cb.nearest);
    return true;
}
} // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    return nearestHit(
        *impl_, origin, direction, maxDistance,
        QueryFilter{layerMask, hitsTriggers(triggers, queriesHitTriggers_)},
        [&](Vec3 dir, float length, const RayHits::Hit& h) { hit = makeHit(origin, dir, length, h); });
}

bool PhysicsWorld::raycastStatic(Vec3 origin, Vec3 direction, float maxDistance, Vec3& point, int layerMask,
                                 const GameObject* ignore) {
    // The false leaves triggers out whatever the global setting; the true limits hits to static
    // solids.
    return nearestHit(
        *impl_, origin, direction, maxDistance, QueryFilter{layerMask, false, true, ignore},
        [&](Vec3 dir, float length, const RayHits::Hit& h) { point = origin + dir * distanceOf(length, h); });
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->syncIfStale();
    // A zero or negative radius becomes a tiny sphere, which acts nearly as a point test.
    btSphereShape sphere(std::max(radius, 0.0001f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    QueryFilter f{layerMask, hitsTriggers(triggers, queriesHitTriggers_)};
    OverlapCollector cb(&probe, f);
    impl_->dynamics->contactTest(&probe, cb);
    std::vector<Collider*>& found = cb.found;
    // One collider can yield several contact points and so appear repeatedly. Sorting by id brings
    // the repeats together for unique, and gives an order that doesn't depend on how Bullet
    // visited them.
    std::sort(found.begin(), found.end(),
              [](Collider* x, Collider* y) { return x->slot_->id < y->slot_->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace engine
