#include "Engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsImpl.h"

namespace engine {

using namespace physics_detail;

void CharacterController::setRadius(float r) {
    radius_ = std::max(r, 0.001f);
    shapeChanged();
}

void CharacterController::setHeight(float h) {
    height_ = std::max(h, 0.f);
    shapeChanged();
}

int CharacterController::move(Vec3 displacement) {
    Vec3 start = transform().position();
    if (inWorld()) {
        flags_ = PhysicsWorld::current().impl().moveCharacter(*this, displacement);
    } else {
        transform().setPosition(start + displacement);
        flags_ = CollidedNone;
    }
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (transform().position() - start) / dt : Vec3::zero();
    return flags_;
}

namespace {

// What blocks a character: solid colliders and bodies, never triggers nor itself.
bool blocksCharacter(const btCollisionObject* o, const btCollisionObject* self,
                     const btCollisionShape* empty) {
    if (o == self) return false;
    if (o->getUserIndex() == BodyObject) return o->getCollisionShape() != empty;
    if (o->getUserIndex() != StandaloneObject) return false;
    auto* s = static_cast<const ColliderSlot*>(o->getUserPointer());
    return s->isCharacter || !s->collider->isTrigger();
}

struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const btCollisionShape* empty;
    btVector3 dir;
    Sweep(const btVector3& from, const btVector3& to, const btCollisionObject* me, const btCollisionShape* e)
        : ClosestConvexResultCallback(from, to), self(me), empty(e), dir(to - from) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksCharacter(static_cast<btCollisionObject*>(proxy->m_clientObject), self, empty);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move away from (or along) do not stop us.
        if (n.dot(dir) >= -1e-6f * dir.length()) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

// One move of a character's capsule, in the steps the header names. `pos` is the capsule's
// centre as it goes; the Bullet object is placed there whenever a step needs the world to see it.
class CharacterMove {
public:
    CharacterMove(PhysicsWorld::Impl& world, btCollisionObject& obj, btConvexShape& shape,
                  const CharacterController& cc)
        : world_(world), obj_(obj), shape_(shape), skin_(cc.skinWidth()),
          cosSlope_(std::cos(cc.slopeLimit() * kDeg2Rad)) {
        pos = cc.transform().position() + cc.center();
        place();
    }

    Vec3 pos{};
    int flags = CollidedNone;
    // The box every query of the move looked into.
    btVector3 reachMin{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 reachMax{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

    void place() { obj_.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos))); }

    // Out of anything the capsule starts inside (a body that moved into it, a teleport into a
    // wall): pushed out along the deepest penetration, a few times over.
    void depenetrate() {
        std::vector<const btCollisionObject*> cands;
        for (int i = 0; i < 4; ++i) {
            btVector3 push;
            const float deepest = deepestPenetration(cands, push);
            if (deepest <= 1e-4f) break;
            pos += toVec(push) * (deepest + 1e-3f);
            place();
        }
    }

    // Up by `amount`, stopping short of a ceiling; returns how far it got. A jump that is stopped
    // counts as touching above.
    float rise(float amount, bool jumping) {
        float dist;
        Vec3 n;
        float moved = amount;
        if (sweep(Vec3{0, amount, 0}, dist, n)) {
            moved = std::max(dist - skin_, 0.f);
            if (jumping && moved < amount) flags |= CollidedAbove;
        }
        pos.y += moved;
        return moved;
    }

    // Collide and slide along what is hit, a few times over: along walkable ground, or sideways
    // only along a surface too steep to walk (never up it).
    void slide(Vec3 rest) {
        for (int i = 0; i < 4 && rest.sqrLength() > 1e-12f; ++i) {
            float dist;
            Vec3 n;
            if (!sweep(rest, dist, n)) {
                pos += rest;
                break;
            }
            float len = rest.length();
            Vec3 dir = rest / len;
            float moved = std::max(dist - skin_, 0.f);
            pos += dir * moved;
            rest = dir * (len - moved);
            if (n.y > cosSlope_) {
                flags |= CollidedBelow;
                rest -= n * Vec3::dot(rest, n);
            } else {
                flags |= n.y < -0.05f ? CollidedAbove : CollidedSides;
                Vec3 nh{n.x, 0, n.z};
                if (nh.sqrLength() < 1e-8f) break;
                nh = nh.normalized();
                rest -= nh * Vec3::dot(rest, nh);
                rest.y = 0;
            }
        }
    }

    // Down by `wanted`; a probe a little further finds the ground under the capsule.
    void settle(float wanted) {
        const float probe = wanted + 2 * skin_;
        float dist;
        Vec3 n;
        float moved = wanted;
        if (sweep(Vec3{0, -probe, 0}, dist, n)) {
            moved = std::min(wanted, std::max(dist - skin_, 0.f));
            flags |= n.y > 0.05f ? CollidedBelow : CollidedSides;
        }
        pos.y -= moved;
    }

private:
    // The deepest penetration into any blocking shape at the capsule's place, and the direction
    // out of it.
    float deepestPenetration(std::vector<const btCollisionObject*>& cands, btVector3& push) {
        const btTransform& T = obj_.getWorldTransform();
        btVector3 mn, mx;
        shape_.getAabb(T, mn, mx);
        reach(mn, mx);
        cands.clear();
        Candidates found(cands);
        world_.broadphase->aabbTest(mn, mx, found);
        float deepest = 0;
        push = btVector3(0, 0, 0);
        for (const btCollisionObject* o : cands) {
            if (!blocksCharacter(o, &obj_, &world_.emptyShape)) continue;
            forEachShape(o, [&](const ColliderSlot& other, const btTransform& t) {
                if (!convexOverlap(&shape_, T, other.shape.get(), t)) return;
                btGjkEpaSolver2::sResults r;
                auto* cs = static_cast<const btConvexShape*>(other.shape.get());
                if (!btGjkEpaSolver2::Penetration(&shape_, T, cs, t, t.getOrigin() - T.getOrigin(), r))
                    return;
                btVector3 v = r.witnesses[1] - r.witnesses[0];
                float depth = v.length();
                if (depth > deepest) {
                    deepest = depth;
                    push = v / depth;
                }
            });
        }
        return deepest;
    }

    void reach(const btVector3& mn, const btVector3& mx) {
        reachMin.setMin(mn);
        reachMax.setMax(mx);
    }

    // Distance to the first blocking surface along `delta` from `pos` (with its normal), or false.
    bool sweep(Vec3 delta, float& dist, Vec3& normal) {
        float len = delta.length();
        if (len < 1e-7f) return false;
        btTransform a(btQuaternion::getIdentity(), bt(pos)), b(btQuaternion::getIdentity(), bt(pos + delta));
        btVector3 mn, mx;
        shape_.getAabb(a, mn, mx);
        reach(mn, mx);
        shape_.getAabb(b, mn, mx);
        reach(mn, mx);
        Sweep cb(a.getOrigin(), b.getOrigin(), &obj_, &world_.emptyShape);
        world_.dynamics->convexSweepTest(&shape_, a, b, cb);
        if (!cb.hasHit()) return false;
        dist = cb.m_closestHitFraction * len;
        normal = toVec(cb.m_hitNormalWorld).normalized();
        return true;
    }

    PhysicsWorld::Impl& world_;
    btCollisionObject& obj_;
    btConvexShape& shape_;
    const float skin_;
    const float cosSlope_;
};

} // namespace

namespace {

// Everything in the box but the character itself, as it stands now.
void lookInto(PhysicsWorld::Impl& world, const btCollisionObject& self, const btVector3& mn,
              const btVector3& mx, std::vector<CharacterMemo::Seen>& out) {
    std::vector<const btCollisionObject*>& cands = world.passCandidates;
    cands.clear();
    Candidates found(cands);
    world.broadphase->aabbTest(mn, mx, found);
    out.clear();
    for (const btCollisionObject* o : cands)
        if (o != &self)
            out.push_back({o, o->getCollisionShape(), o->getWorldTransform(),
                           blocksCharacter(o, &self, &world.emptyShape)});
}

bool sameTransform(const btTransform& a, const btTransform& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.getBasis()[i][j] != b.getBasis()[i][j]) return false;
    return a.getOrigin().x() == b.getOrigin().x() && a.getOrigin().y() == b.getOrigin().y() &&
           a.getOrigin().z() == b.getOrigin().z();
}

// Would the move the memo holds come out the same now: the same start, displacement and ground,
// and the same things, in the same places, in the box it looked into?
bool stillHolds(PhysicsWorld::Impl& world, const btCollisionObject& self, const CharacterMemo& m, Vec3 start,
                Vec3 d, bool wasGrounded, std::vector<CharacterMemo::Seen>& now) {
    if (!m.valid || m.membership != world.membership || !(m.start == start) || !(m.displacement == d) ||
        m.wasGrounded != wasGrounded)
        return false;
    lookInto(world, self, m.reachMin, m.reachMax, now);
    if (now.size() != m.seen.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const CharacterMemo::Seen &a = now[i], &b = m.seen[i];
        if (a.object != b.object || a.shape != b.shape || a.blocks != b.blocks ||
            !sameTransform(a.transform, b.transform))
            return false;
    }
    return true;
}

} // namespace

int PhysicsWorld::Impl::moveCharacter(CharacterController& cc, Vec3 d) {
    flush();
    ColliderSlot& s = *cc.slot_;
    if (!s.object || !s.objectInWorld) return CollidedNone;
    btCollisionObject& obj = *s.object;
    const bool wasGrounded = cc.isGrounded();
    if (!s.memo) s.memo = std::make_unique<CharacterMemo>();
    CharacterMemo& memo = *s.memo;
    const Vec3 start = cc.transform().position() + cc.center();
    Vec3 end;
    int flags;
    if (stillHolds(*this, obj, memo, start, d, wasGrounded, memoScratch)) {
        end = memo.end;
        flags = memo.flags;
    } else {
        CharacterMove move(*this, obj, *static_cast<btConvexShape*>(s.shape.get()), cc);
        move.depenetrate();

        const Vec3 horizontal{d.x, 0, d.z};
        const float up = std::max(d.y, 0.f), down = std::max(-d.y, 0.f);
        // Up: the rising part of the displacement, then the climb of a step when walking on
        // ground (what is not needed comes off again on the way down).
        const float step = wasGrounded && horizontal.sqrLength() > 1e-12f ? cc.stepOffset() : 0.f;
        float climbed = 0;
        if (up + step > 0) climbed = std::max(move.rise(up + step, up > 0) - up, 0.f);
        move.slide(horizontal);
        move.settle(climbed + down);
        end = move.pos;
        flags = move.flags;
        // Only a move that ends where it started can come again from the same place.
        memo.valid = end == start;
        if (memo.valid) {
            memo = CharacterMemo{true,          membership,          start, d,
                                 end,           wasGrounded,         flags, move.reachMin,
                                 move.reachMax, std::move(memo.seen)};
            lookInto(*this, obj, memo.reachMin, memo.reachMax, memo.seen);
        }
    }

    obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(end)));
    dynamics->updateSingleAabb(&obj);
    cc.transform().setPosition(end - cc.center());
    const Vec3 moved = cc.transform().position() + cc.center();
    if (!(moved == s.position)) s.stirred = true;
    s.position = moved;
    s.rotation = Quat::identity();
    return flags;
}

} // namespace engine
