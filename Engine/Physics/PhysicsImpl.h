#pragma once
// Private to Engine/Physics: the Bullet side of the physics world. Nothing outside this folder
// includes it, so game code never sees a Bullet header.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

class Collider;
class CharacterController;
class Rigidbody;

namespace physics_detail {

struct BodySlot;
struct ColliderSlot;

// One link of a slot's watch on its object's transform and on each ancestor's: any of them
// changing puts the slot on its physics world's list of poses to read again.
struct PoseWatch final : TransformWatch {
    PhysicsWorld::Impl* world = nullptr;
    ColliderSlot* collider = nullptr;
    BodySlot* body = nullptr;
    void transformChanged() override;
};
using PoseWatches = std::vector<std::unique_ptr<PoseWatch>>;

// What a Bullet collision object stands for (its user index; the user pointer is the slot).
enum ObjectKind : int { StandaloneObject = 1, BodyObject = 2 };

// Broadphase groups: only pairs that need a response meet in Bullet's pair cache. Triggers are in
// no pair at all: their contacts come from a fresh contact test every step.
enum Group : int {
    StaticGroup = 1 << 0,
    DynamicGroup = 1 << 1,
    KinematicGroup = 1 << 2,
    CharacterGroup = 1 << 3,
    TriggerGroup = 1 << 4,
};

// A character's last move, kept so that the same move from the same place among the same things
// is not worked out again (a player standing still): where it started and with what, what it
// came to, and every object in the box the move looked into, as it stood then.
struct CharacterMemo {
    struct Seen {
        const btCollisionObject* object;
        const btCollisionShape* shape;
        btTransform transform;
        bool blocks;
    };
    bool valid = false;
    std::uint64_t membership = 0; // the world's membership count then
    Vec3 start{}, displacement{}, end{};
    bool wasGrounded = false;
    int flags = 0;
    btVector3 reachMin{}, reachMax{};
    std::vector<Seen> seen;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    std::uint32_t id = 0; // join order: contacts and overlaps are delivered in it
    bool isCharacter = false;
    std::unique_ptr<btCollisionShape> shape; // user pointer: the collider
    // Its own Bullet object when it is not part of a body's shape: static solids, triggers,
    // character controllers.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    BodySlot* body = nullptr;    // a solid child of this body's shape
    BodySlot* follows = nullptr; // a trigger that rides on this body
    bool homeDirty = true;
    bool shapeDirty = false;
    bool moved = false; // its object has moved since it joined (it can start contacts)
    // Its pose or shape may have changed since the last trigger pass (or it has just joined):
    // its overlaps are tested again; those of still pairs are kept as they were.
    bool stirred = true;
    std::uint64_t poseStamp = ~std::uint64_t{0}; // its transform's change stamp when last read
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    std::unique_ptr<CharacterMemo> memo; // characters only
    PoseWatches watches;
    bool poseQueued = false; // on the list of poses to read
};

struct BodySlot {
    Rigidbody* body = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderSlot*> children; // solid colliders, in join order
    bool inWorld = false;
    bool dirty = true;
    bool builtKinematic = false;
    bool stirred = true; // awake, rebuilt or moved by hand since the last trigger pass
    Vec3 position{};     // the object's pose as last read or written
    Quat rotation{};
    std::uint64_t poseStamp = ~std::uint64_t{0}; // its transform's change stamp then
    PoseWatches watches;
    bool poseQueued = false;
};

struct Pair {
    std::uint32_t a = 0, b = 0; // collider ids, a < b
    // Their slots when the pair was found: delivery reaches them without a search while nobody
    // has left the world.
    const ColliderSlot* sa = nullptr;
    const ColliderSlot* sb = nullptr;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
};

// The body a collider belongs to: as a solid child of its shape, or as a trigger riding on it.
inline const BodySlot* bodyOf(const ColliderSlot& s) {
    return s.body ? s.body : s.follows;
}

inline bool isTriggerSlot(const ColliderSlot& s) {
    return s.collider->isTrigger() && !s.isCharacter;
}

// Can it start a trigger contact with something still: it belongs to a body, is a character, or
// its object has moved since it joined.
inline bool slotMoves(const ColliderSlot& s) {
    return s.moved || s.isCharacter || s.follows || s.body;
}

// A standalone object that is neither a trigger, nor a character, nor riding on a body: scenery.
inline bool isStaticSolid(const ColliderSlot& s) {
    return !isTriggerSlot(s) && !s.isCharacter && !s.follows && !s.body;
}

inline bool layerIn(const Collider& c, int mask) {
    return (mask & (1 << c.layer())) != 0;
}

// A ball of radius r around world point p against a box, as GJK would see it: the box's core
// grown by its margin.
inline bool ballTouchesBox(const btVector3& p, float r, const btBoxShape& box, const btTransform& tb) {
    const btVector3 local = tb.invXform(p);
    const btVector3& core = box.getHalfExtentsWithoutMargin();
    const btVector3 out(std::max(std::fabs(local.x()) - core.x(), 0.f),
                        std::max(std::fabs(local.y()) - core.y(), 0.f),
                        std::max(std::fabs(local.z()) - core.z(), 0.f));
    const float reach = r + box.getMargin() - 1e-5f;
    return out.length2() < reach * reach;
}

// The common trigger pairs without GJK: a sphere against a box is decided here; a capsule with an
// end ball in the box overlaps it; anything else is left to GJK (no answer).
inline std::optional<bool> ballsAgainstBox(const btCollisionShape* a, const btTransform& ta,
                                           const btBoxShape& box, const btTransform& tb) {
    if (a->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return ballTouchesBox(ta.getOrigin(), static_cast<const btSphereShape*>(a)->getRadius(), box, tb);
    if (a->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
    auto* capsule = static_cast<const btCapsuleShape*>(a);
    btVector3 axis(0, 0, 0);
    axis[capsule->getUpAxis()] = capsule->getHalfHeight();
    const btVector3 tip = ta.getBasis() * axis;
    const float r = capsule->getRadius();
    if (ballTouchesBox(ta.getOrigin() + tip, r, box, tb) || ballTouchesBox(ta.getOrigin() - tip, r, box, tb))
        return true;
    return std::nullopt;
}

// Do two convex shapes overlap? GJK on their cores, then their margins (a sphere is a point with a
// margin of its radius): no contact points, no penetration depth, so no EPA.
inline bool convexOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                          const btTransform& tb) {
    std::optional<bool> known;
    if (a->getShapeType() == BOX_SHAPE_PROXYTYPE)
        known = ballsAgainstBox(b, tb, *static_cast<const btBoxShape*>(a), ta);
    else if (b->getShapeType() == BOX_SHAPE_PROXYTYPE)
        known = ballsAgainstBox(a, ta, *static_cast<const btBoxShape*>(b), tb);
    if (known) return *known;
    btGjkEpaSolver2::sResults r;
    auto* ca = static_cast<const btConvexShape*>(a);
    auto* cb = static_cast<const btConvexShape*>(b);
    if (!btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), r)) return true;
    return r.distance < ca->getMargin() + cb->getMargin() - 1e-5f;
}

struct Candidates : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit Candidates(std::vector<const btCollisionObject*>& o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

inline bool aabbOverlap(const btVector3& a0, const btVector3& a1, const btVector3& b0, const btVector3& b1) {
    return a0.x() <= b1.x() && b0.x() <= a1.x() && a0.y() <= b1.y() && b0.y() <= a1.y() && a0.z() <= b1.z() &&
           b0.z() <= a1.z();
}

// Calls fn(shape, worldTransform) for each collider shape of a Bullet object of ours.
template <class Fn>
void forEachShape(const btCollisionObject* o, Fn&& fn) {
    if (o->getUserIndex() == StandaloneObject) {
        auto* s = static_cast<const ColliderSlot*>(o->getUserPointer());
        fn(*s, o->getWorldTransform());
    } else if (o->getUserIndex() == BodyObject) {
        auto* b = static_cast<const BodySlot*>(o->getUserPointer());
        const btTransform& tb = o->getWorldTransform();
        for (std::size_t i = 0; i < b->children.size(); ++i)
            fn(*b->children[i], b->compound ? tb * b->compound->getChildTransform(static_cast<int>(i)) : tb);
    }
}

inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 toVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace physics_detail

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    static physics_detail::ColliderSlot* slotOf(const Collider& c) { return c.slot_; }

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<physics_detail::ColliderSlot>> colliders; // in id order
    std::vector<std::unique_ptr<physics_detail::BodySlot>> bodies;        // in id order
    std::uint32_t nextId = 1;
    bool dirty = false;
    // Moves on whenever a collider or body joins, leaves or is rebuilt: a character's memo of
    // what it met holds only while this stays.
    std::uint64_t membership = 0;
    std::vector<physics_detail::Pair> contacts; // sorted
    // The trigger pass's working lists, kept so that a step allocates nothing.
    std::vector<physics_detail::Pair> passNow, passEnters, passStays, passExits;
    std::vector<const btCollisionObject*> passCandidates, passMovers;
    std::uint64_t moversMembership = ~std::uint64_t{0}; // `membership` when passMovers was made
    bool moversStale = true;                            // a collider has moved for the first time
    std::vector<physics_detail::CharacterMemo::Seen> memoScratch;
    std::uint64_t passListenerEpoch = ~std::uint64_t{0}; // GameObject::triggerListenerEpoch() then
    // The slots whose transform, or an ancestor's, has changed since their pose was last read.
    std::vector<physics_detail::ColliderSlot*> movedColliders;
    std::vector<physics_detail::BodySlot*> movedBodies;
    // Shapes of colliders that left, kept until the bodies that used them are rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> graveyard;
    std::vector<std::unique_ptr<btCompoundShape>> graveyardCompounds;
    unsigned long long syncedFrame = ~0ull;
    double syncedFixedTime = -1;

    void createWorld();
    void destroyWorld();
    void resetWorld();

    // Membership.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void triggerChanged(Collider& c);
    void addBody(Rigidbody& r);
    void removeBody(Rigidbody& r);
    void bodySettingsChanged(Rigidbody& r);
    void flush();

    // Each step.
    void step(float dt);
    void syncFromObjects();
    void syncStandalone(physics_detail::ColliderSlot& s);
    void writeBack();
    void updateContacts();
    void gatherOverlaps(bool everyPair);
    const std::vector<const btCollisionObject*>& movers();
    void deliver(const std::vector<physics_detail::Pair>& list, Callback kind);
    bool sendTo(const physics_detail::ColliderSlot* self, const physics_detail::ColliderSlot* other,
                Callback kind);
    void syncIfStale();
    // Reads the poses of the listed colliders that `which` picks, in join order; the rest stay.
    template <class Which>
    void syncMovedColliders(Which which);
    void queuePose(physics_detail::ColliderSlot& s);
    void queuePose(physics_detail::BodySlot& b);
    // Watches its object's transform and the ancestors', as they stand now, for the slot.
    void watchPose(physics_detail::ColliderSlot& s);
    void watchPose(physics_detail::BodySlot& b);

    // Queries.
    physics_detail::ColliderSlot* slotById(std::uint32_t id) const;
    int moveCharacter(CharacterController& cc, Vec3 displacement);

    // Helpers.
    void buildShape(physics_detail::ColliderSlot& s);
    void home(physics_detail::ColliderSlot& s);
    void placeStandalone(physics_detail::ColliderSlot& s);
    void removeStandalone(physics_detail::ColliderSlot& s);
    void rebuildBody(physics_detail::BodySlot& b);
    void addBodyToWorld(physics_detail::BodySlot& b);
    void removeBodyFromWorld(physics_detail::BodySlot& b);
    void readPose(const physics_detail::ColliderSlot& s, Vec3& pos, Quat& rot, Vec3& scale) const;
    btTransform colliderWorldTransform(const physics_detail::ColliderSlot& s) const;
    void purgeContacts(std::uint32_t id);
};

} // namespace engine
