#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsImpl.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Queries longer than this are cut: a level is far smaller, and Bullet's rays lose precision.
constexpr float kMaxQueryDistance = 10000.f;

float absMax3(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

bool isTriggerSlot(const ColliderSlot& s) {
    return s.collider->isTrigger() && !s.isCharacter;
}

// A standalone object that is neither a trigger, nor a character, nor riding on a body: scenery.
bool isStaticSolid(const ColliderSlot& s) {
    return !isTriggerSlot(s) && !s.isCharacter && !s.follows && !s.body;
}

bool layerIn(const Collider& c, int mask) {
    return (mask & (1 << c.layer())) != 0;
}

} // namespace

// ---------------------------------------------------------------- the Bullet world

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    createWorld();
}

PhysicsWorld::Impl::~Impl() {
    // Components may outlive the service only in a world that is being torn down; cut them loose.
    for (auto& s : colliders) {
        removeStandalone(*s);
        s->collider->slot_ = nullptr;
        s->collider->world_ = nullptr;
    }
    for (auto& b : bodies) {
        removeBodyFromWorld(*b);
        b->body->slot_ = nullptr;
        b->body->world_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
    destroyWorld();
}

void PhysicsWorld::Impl::createWorld() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         config.get());
    dynamics->setGravity(bt(owner.gravity_));
    // Static scenery and triggers update their bounds by hand when their objects move.
    dynamics->setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Impl::destroyWorld() {
    dynamics.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
}

void PhysicsWorld::Impl::resetWorld() {
    for (auto& s : colliders) {
        if (s->object && s->objectInWorld) dynamics->removeCollisionObject(s->object.get());
        s->objectInWorld = false;
        s->homeDirty = true;
    }
    for (auto& b : bodies) {
        removeBodyFromWorld(*b);
        b->dirty = true;
    }
    destroyWorld();
    createWorld();
    dirty = true;
}

// ---------------------------------------------------------------- membership

ColliderSlot* PhysicsWorld::Impl::slotById(std::uint32_t id) const {
    auto it =
        std::lower_bound(colliders.begin(), colliders.end(), id,
                         [](const std::unique_ptr<ColliderSlot>& s, std::uint32_t v) { return s->id < v; });
    return it != colliders.end() && (*it)->id == id ? it->get() : nullptr;
}

void PhysicsWorld::Impl::addCollider(Collider& c) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    slot->id = nextId++;
    slot->isCharacter = dynamic_cast<CharacterController*>(&c) != nullptr;
    readPose(*slot, slot->position, slot->rotation, slot->scale);
    buildShape(*slot);
    c.slot_ = slot.get();
    colliders.push_back(std::move(slot));
    dirty = true;
}

void PhysicsWorld::Impl::removeCollider(Collider& c) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    purgeContacts(s->id);
    if (s->body) {
        std::erase(s->body->children, s);
        s->body->dirty = true;
        dirty = true;
    }
    removeStandalone(*s);
    // A body may still point at the shape until its rebuild at the next flush.
    graveyard.push_back(std::move(s->shape));
    c.slot_ = nullptr;
    std::uint32_t id = s->id;
    auto it =
        std::lower_bound(colliders.begin(), colliders.end(), id,
                         [](const std::unique_ptr<ColliderSlot>& x, std::uint32_t v) { return x->id < v; });
    if (it != colliders.end() && (*it)->id == id) colliders.erase(it);
    if (!dirty) graveyard.clear();
}

void PhysicsWorld::Impl::triggerChanged(Collider& c) {
    if (!c.slot_) return;
    c.slot_->homeDirty = true;
    dirty = true;
}

void PhysicsWorld::Impl::addBody(Rigidbody& r) {
    auto slot = std::make_unique<BodySlot>();
    slot->body = &r;
    slot->id = nextId++;
    slot->position = r.transform().position();
    slot->rotation = r.transform().rotation();
    r.slot_ = slot.get();
    bodies.push_back(std::move(slot));
    for (auto& s : colliders)
        if (s->collider->attachedRigidbody() == &r) s->homeDirty = true;
    dirty = true;
}

void PhysicsWorld::Impl::removeBody(Rigidbody& r) {
    BodySlot* b = r.slot_;
    if (!b) return;
    if (b->rb) {
        r.velocity_ = toVec(b->rb->getLinearVelocity());
        r.angularVelocity_ = toVec(b->rb->getAngularVelocity());
    }
    removeBodyFromWorld(*b);
    for (ColliderSlot* s : b->children) {
        s->body = nullptr;
        s->homeDirty = true;
    }
    for (auto& s : colliders)
        if (s->follows == b) {
            s->follows = nullptr;
            s->homeDirty = true;
        }
    r.slot_ = nullptr;
    if (b->compound) graveyardCompounds.push_back(std::move(b->compound));
    std::erase_if(bodies, [b](const std::unique_ptr<BodySlot>& x) { return x.get() == b; });
    dirty = true;
}

void PhysicsWorld::Impl::bodySettingsChanged(Rigidbody& r) {
    if (!r.slot_) return;
    r.slot_->dirty = true;
    dirty = true;
}

void PhysicsWorld::Impl::flush() {
    if (!dirty) return;
    dirty = false;
    for (auto& s : colliders)
        if (s->shapeDirty) {
            s->shapeDirty = false;
            readPose(*s, s->position, s->rotation, s->scale);
            graveyard.push_back(std::move(s->shape));
            buildShape(*s);
            if (s->body)
                s->body->dirty = true;
            else
                s->homeDirty = true;
        }
    for (auto& s : colliders)
        if (s->homeDirty) {
            s->homeDirty = false;
            home(*s);
        }
    for (auto& b : bodies)
        if (b->dirty) rebuildBody(*b);
    graveyard.clear();
    graveyardCompounds.clear();
}

void PhysicsWorld::Impl::readPose(const ColliderSlot& s, Vec3& pos, Quat& rot, Vec3& scale) const {
    const Transform& t = s.collider->transform();
    if (s.isCharacter) {
        pos = t.position() + s.collider->center();
        rot = Quat::identity();
        scale = Vec3::one();
        return;
    }
    Vec3 p = t.position();
    rot = t.rotation();
    scale = t.lossyScale();
    Vec3 c = s.collider->center();
    pos = c == Vec3::zero() ? p : p + rot * Vec3::scale(c, scale);
}

btTransform PhysicsWorld::Impl::colliderWorldTransform(const ColliderSlot& s) const {
    return btTransform(bt(s.rotation), bt(s.position));
}

void PhysicsWorld::Impl::buildShape(ColliderSlot& s) {
    Collider& c = *s.collider;
    Vec3 sc = s.scale;
    Vec3 a{std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)};
    std::unique_ptr<btCollisionShape> shape;
    if (s.isCharacter) {
        auto& cc = static_cast<CharacterController&>(c);
        float r = std::max(cc.radius(), 0.001f);
        shape = std::make_unique<btCapsuleShape>(r, std::max(cc.height() - 2 * r, 0.f));
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        Vec3 size = box->size();
        btVector3 half(std::max(std::fabs(size.x * a.x) * 0.5f, 0.001f),
                       std::max(std::fabs(size.y * a.y) * 0.5f, 0.001f),
                       std::max(std::fabs(size.z * a.z) * 0.5f, 0.001f));
        auto b = std::make_unique<btBoxShape>(half);
        // Bullet keeps the margin inside the box; small boxes need a smaller one.
        b->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
        shape = std::move(b);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        shape = std::make_unique<btSphereShape>(std::max(sphere->radius() * absMax3(sc), 0.001f));
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
        int axis = std::clamp(cap->direction(), 0, 2);
        float along = axis == 0 ? a.x : (axis == 1 ? a.y : a.z);
        float across = axis == 0 ? std::max(a.y, a.z) : (axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y));
        float r = std::max(cap->radius() * across, 0.001f);
        float h = std::max(cap->height() * along - 2 * r, 0.f);
        if (axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(r, h);
        else if (axis == 2)
            shape = std::make_unique<btCapsuleShapeZ>(r, h);
        else
            shape = std::make_unique<btCapsuleShape>(r, h);
    } else {
        shape = std::make_unique<btSphereShape>(0.001f);
    }
    shape->setUserPointer(&c);
    s.shape = std::move(shape);
}

void PhysicsWorld::Impl::home(ColliderSlot& s) {
    Collider& c = *s.collider;
    Rigidbody* rb = s.isCharacter ? nullptr : c.attachedRigidbody();
    BodySlot* owner = rb ? rb->slot_ : nullptr;
    BodySlot* want = owner && !c.isTrigger() ? owner : nullptr;
    if (s.body != want) {
        if (s.body) {
            std::erase(s.body->children, &s);
            s.body->dirty = true;
        }
        s.body = want;
        if (want) {
            auto it = std::lower_bound(want->children.begin(), want->children.end(), s.id,
                                       [](const ColliderSlot* x, std::uint32_t v) { return x->id < v; });
            want->children.insert(it, &s);
            want->dirty = true;
        }
    }
    s.follows = want ? nullptr : owner;
    if (want)
        removeStandalone(s);
    else
        placeStandalone(s);
}

void PhysicsWorld::Impl::placeStandalone(ColliderSlot& s) {
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(&s);
        s.object->setUserIndex(StandaloneObject);
    }
    btCollisionObject& o = *s.object;
    if (s.objectInWorld) {
        dynamics->removeCollisionObject(&o);
        s.objectInWorld = false;
    }
    readPose(s, s.position, s.rotation, s.scale);
    o.setCollisionShape(s.shape.get());
    o.setWorldTransform(colliderWorldTransform(s));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_KINEMATIC_OBJECT);
    int group = StaticGroup, mask = DynamicGroup;
    if (s.isCharacter) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = CharacterGroup;
        mask = DynamicGroup;
    } else if (isTriggerSlot(s)) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT;
        group = TriggerGroup;
        mask = 0;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    o.setCollisionFlags(flags);
    dynamics->addCollisionObject(&o, group, mask);
    // Only bodies take part in islands; the rest update their bounds when their objects move.
    o.forceActivationState(s.isCharacter ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.objectInWorld = true;
}

void PhysicsWorld::Impl::removeStandalone(ColliderSlot& s) {
    if (s.object && s.objectInWorld) dynamics->removeCollisionObject(s.object.get());
    s.objectInWorld = false;
    s.object.reset();
}

void PhysicsWorld::Impl::removeBodyFromWorld(BodySlot& b) {
    if (b.rb && b.inWorld) dynamics->removeRigidBody(b.rb.get());
    b.inWorld = false;
}

void PhysicsWorld::Impl::rebuildBody(BodySlot& b) {
    b.dirty = false;
    removeBodyFromWorld(b);
    Rigidbody& r = *b.body;
    Transform& t = r.transform();
    b.position = t.position();
    b.rotation = t.rotation();
    btTransform bodyT(bt(b.rotation), bt(b.position));

    if (b.compound) graveyardCompounds.push_back(std::move(b.compound));
    btCollisionShape* shape = &emptyShape;
    if (b.children.size() == 1 && &b.children[0]->collider->gameObject() == &r.gameObject() &&
        b.children[0]->collider->center() == Vec3::zero()) {
        shape = b.children[0]->shape.get();
    } else if (!b.children.empty()) {
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
        btTransform inv = bodyT.inverse();
        for (ColliderSlot* c : b.children) {
            readPose(*c, c->position, c->rotation, c->scale);
            b.compound->addChildShape(inv * colliderWorldTransform(*c), c->shape.get());
        }
        shape = b.compound.get();
    }

    float mass = std::max(r.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (shape == &emptyShape)
        inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    else
        shape->calculateLocalInertia(mass, inertia);

    bool fresh = !b.rb;
    if (fresh) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        b.rb = std::make_unique<btRigidBody>(info);
        b.rb->setUserPointer(&b);
        b.rb->setUserIndex(BodyObject);
        b.rb->setWorldTransform(bodyT);
        b.rb->setInterpolationWorldTransform(bodyT);
    } else {
        b.rb->setCollisionShape(shape);
        b.rb->setWorldTransform(bodyT);
    }
    btRigidBody& rb = *b.rb;
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (r.kinematic_) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_STATIC_OBJECT);
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb.setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
        rb.setMassProps(mass, inertia);
        if (fresh || b.builtKinematic) {
            rb.setLinearVelocity(bt(r.velocity_));
            rb.setAngularVelocity(bt(r.angularVelocity_));
        }
    }
    rb.updateInertiaTensor();
    b.builtKinematic = r.kinematic_;
    rb.setDamping(1.f - std::exp(-std::max(r.drag_, 0.f)), 1.f - std::exp(-std::max(r.angularDrag_, 0.f)));
    addBodyToWorld(b);
}

void PhysicsWorld::Impl::addBodyToWorld(BodySlot& b) {
    btRigidBody& rb = *b.rb;
    bool kinematic = b.body->kinematic_;
    int group = kinematic ? KinematicGroup : DynamicGroup;
    int mask = kinematic ? DynamicGroup : (StaticGroup | DynamicGroup | KinematicGroup | CharacterGroup);
    if (rb.getCollisionShape() == &emptyShape) mask = 0;
    dynamics->addRigidBody(&rb, group, mask);
    // Per-body gravity only holds once the body is in the world.
    rb.setGravity(b.body->useGravity_ && !kinematic ? bt(owner.gravity_) : btVector3(0, 0, 0));
    rb.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    b.inWorld = true;
}

// ---------------------------------------------------------------- each step

void PhysicsWorld::Impl::syncStandalone(ColliderSlot& s) {
    if (!s.object || !s.objectInWorld) return;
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
            if (o->getUserIndex() == StandaloneObject) {
                auto* other = static_cast<const ColliderSlot*>(o->getUserPointer());
                // Two triggers: the one that joined first does the test.
                if (isTriggerSlot(*other) && other->id < s.id) continue;
                if (!slotMoves(s) && !slotMoves(*other)) continue;
                if (convexOverlap(s.shape.get(), ts, other->shape.get(), o->getWorldTransform()))
                    now.push_back(s.id < other->id ? Pair{s.id, other->id} : Pair{other->id, s.id});
            } else if (o->getUserIndex() == BodyObject) {
                auto* b = static_cast<const BodySlot*>(o->getUserPointer());
                const btTransform& tb = o->getWorldTransform();
                for (std::size_t i = 0; i < b->children.size(); ++i) {
                    const ColliderSlot& child = *b->children[i];
                    btTransform tc =
                        b->compound ? tb * b->compound->getChildTransform(static_cast<int>(i)) : tb;
                    btVector3 c0, c1;
                    child.shape->getAabb(tc, c0, c1);
                    if (!aabbOverlap(mn, mx, c0, c1)) continue;
                    if (convexOverlap(s.shape.get(), ts, child.shape.get(), tc))
                        now.push_back(s.id < child.id ? Pair{s.id, child.id} : Pair{child.id, s.id});
                }
            }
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
        for (std::size_t i = 0; i < obj->components().size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(obj->components()[i].get());
            if (!b || !b->overrides(kind) || !b->isActiveAndEnabled()) continue;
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
        if (!sendTo(p.a, p.b, kind)) continue;
        sendTo(p.b, p.a, kind);
    }
}

// ---------------------------------------------------------------- queries

namespace {

struct QueryFilter {
    int mask = ~0;
    bool hitTriggers = true;
    bool staticOnly = false;
    const GameObject* ignore = nullptr;

    bool accepts(const ColliderSlot& s) const {
        if (!layerIn(*s.collider, mask)) return false;
        if (ignore)
            for (const GameObject* o = &s.collider->gameObject(); o; o = o->parent())
                if (o == ignore) return false;
        if (isTriggerSlot(s) && !hitTriggers) return false;
        if (staticOnly && !isStaticSolid(s)) return false;
        return true;
    }
    bool acceptsObject(const btCollisionObject* o) const {
        if (o->getUserIndex() == BodyObject) return !staticOnly;
        if (o->getUserIndex() != StandaloneObject) return false;
        return accepts(*static_cast<const ColliderSlot*>(o->getUserPointer()));
    }
};

// Where a ray (unit direction, in the shape's own frame) enters a shape, from outside only: a ray
// that starts inside a shape does not hit it. Returns the distance and the outward normal.
bool rayEnterSphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t,
                    btVector3& n) {
    btVector3 oc = o - c;
    float b = oc.dot(d), cc = oc.length2() - r * r;
    if (cc <= 0) return false; // inside
    float disc = b * b - cc;
    if (b > 0 || disc < 0) return false;
    t = -b - std::sqrt(disc);
    n = (oc + d * t) / r;
    return true;
}

bool rayEnterBox(const btVector3& o, const btVector3& d, const btVector3& h, float& t, btVector3& n) {
    float tmin = -BT_LARGE_FLOAT, tmax = BT_LARGE_FLOAT;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        float t0 = (-h[i] - o[i]) * inv, t1 = (h[i] - o[i]) * inv;
        float s = -1.f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.f;
        }
        if (t0 > tmin) {
            tmin = t0;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0) return false; // inside, or behind
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool rayEnterCapsule(const btVector3& o, const btVector3& d, int k, float r, float hh, float& t,
                     btVector3& n) {
    // Inside when nearer the core segment than the radius.
    btVector3 onAxis(0, 0, 0);
    onAxis[k] = std::clamp(static_cast<float>(o[k]), -hh, hh);
    if ((o - onAxis).length2() <= r * r) return false;
    bool hit = false;
    float best = BT_LARGE_FLOAT;
    btVector3 op = o, dp = d;
    op[k] = 0;
    dp[k] = 0;
    float a = dp.length2();
    if (a > 1e-12f) {
        float b = op.dot(dp), c = op.length2() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float tc = (-b - std::sqrt(disc)) / a;
            float along = o[k] + d[k] * tc;
            if (tc >= 0 && along >= -hh && along <= hh) {
                best = tc;
                n = (op + dp * tc) / r;
                hit = true;
            }
        }
    }
    for (float end : {-hh, hh}) {
        btVector3 c(0, 0, 0);
        c[k] = end;
        float ts;
        btVector3 ns;
        if (rayEnterSphere(o, d, c, r, ts, ns) && ts < best) {
            best = ts;
            n = ns;
            hit = true;
        }
    }
    t = best;
    return hit;
}

// A ray against one collider's shape placed at `tr`; distance along the unit direction.
bool rayShape(const btCollisionShape* shape, const btTransform& tr, const btVector3& from,
              const btVector3& dir, float& t, btVector3& normal) {
    btVector3 o = tr.invXform(from);
    btVector3 d = tr.getBasis().transpose() * dir;
    btVector3 n;
    bool hit = false;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        hit = rayEnterBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = rayEnterSphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(),
                             t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* c = static_cast<const btCapsuleShape*>(shape);
        hit = rayEnterCapsule(o, d, c->getUpAxis(), c->getRadius(), c->getHalfHeight(), t, n);
        break;
    }
    default:
        break;
    }
    if (hit) normal = tr.getBasis() * n;
    return hit;
}

// Walks Bullet's broadphase along the ray and tests the shapes it meets exactly.
struct RayHits : btBroadphaseRayCallback {
    QueryFilter filter;
    btVector3 from, dir;
    float length;
    struct Hit {
        float fraction;
        btVector3 normal;
        Collider* collider;
    };
    std::vector<Hit> hits;
    float closest;

    RayHits(QueryFilter f, btVector3 a, btVector3 unitDir, float len)
        : filter(f), from(a), dir(unitDir), length(len), closest(len) {
        for (int i = 0; i < 3; ++i) {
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
        if (t < closest || hits.empty()) {
            closest = t;
            hits.assign(1, {t / length, n, s.collider});
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.acceptsObject(o)) return true;
        if (o->getUserIndex() == StandaloneObject) {
            consider(*static_cast<const ColliderSlot*>(o->getUserPointer()), o->getWorldTransform());
        } else {
            auto* b = static_cast<const BodySlot*>(o->getUserPointer());
            const btTransform& tb = o->getWorldTransform();
            for (std::size_t i = 0; i < b->children.size(); ++i)
                consider(*b->children[i],
                         b->compound ? tb * b->compound->getChildTransform(static_cast<int>(i)) : tb);
        }
        return true;
    }
};

RaycastHit makeHit(Vec3 origin, Vec3 dir, float length, const RayHits::Hit& h) {
    RaycastHit out;
    out.distance = h.fraction * length;
    out.point = origin + dir * out.distance;
    out.normal = toVec(h.normal);
    out.collider = h.collider;
    out.rigidbody = h.collider->attachedRigidbody();
    out.object = out.rigidbody ? &out.rigidbody->gameObject() : &h.collider->gameObject();
    return out;
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<Collider*> found;
    OverlapCollector(const btCollisionObject* p, QueryFilter f) : probe(p), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.acceptsObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (c && PhysicsWorld::Impl::slotOf(*c) && filter.accepts(*PhysicsWorld::Impl::slotOf(*c)))
            found.push_back(c);
        return 0;
    }
};

bool prepareRay(Vec3 direction, float maxDistance, Vec3& dir, float& length) {
    float len = direction.length();
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    dir = direction / len;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

} // namespace

} // namespace engine

// The rest of the service: the public face of the Impl above.
namespace engine {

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

namespace {
bool nearestHit(PhysicsWorld::Impl& impl, Vec3 origin, Vec3 direction, float maxDistance,
                const QueryFilter& filter, RaycastHit& hit) {
    Vec3 dir;
    float length;
    if (!prepareRay(direction, maxDistance, dir, length)) return false;
    impl.syncIfStale();
    RayHits cb(filter, bt(origin), bt(dir), length);
    impl.broadphase->rayTest(cb.from, cb.from + cb.dir * cb.length, cb);
    if (cb.hits.empty()) return false;
    hit = makeHit(origin, dir, length, cb.hits.front());
    return true;
}
} // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                           ? queriesHitTriggers_
                           : triggers == QueryTriggerInteraction::Collide;
    return nearestHit(*impl_, origin, direction, maxDistance, QueryFilter{layerMask, hitTriggers}, hit);
}

bool PhysicsWorld::raycastStatic(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                                 const GameObject* ignore) {
    return nearestHit(*impl_, origin, direction, maxDistance, QueryFilter{~0, false, true, ignore}, hit);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->syncIfStale();
    btSphereShape sphere(std::max(radius, 0.0001f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    QueryFilter f{layerMask, triggers == QueryTriggerInteraction::UseGlobal
                                 ? queriesHitTriggers_
                                 : triggers == QueryTriggerInteraction::Collide};
    OverlapCollector cb(&probe, f);
    impl_->dynamics->contactTest(&probe, cb);
    std::vector<Collider*>& found = cb.found;
    std::sort(found.begin(), found.end(),
              [](Collider* x, Collider* y) { return x->slot_->id < y->slot_->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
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
