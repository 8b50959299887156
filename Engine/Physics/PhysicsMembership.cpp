// The Bullet world of a physics service, and who is in it: colliders join as standalone objects
// (scenery, triggers, characters) or as children of their rigid body's shape; bodies are rebuilt
// when their colliders or settings change, at the next flush.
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

// A sphere cannot be stretched along one axis, so it takes the largest scale: (1, -3, 2) gives 3.
float absMax3(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

constexpr float kSecondsStillBeforeSleep = 0.5f;
// Below these a body counts as still (metres and radians per second).
constexpr float kStillSpeed = 0.4f;
constexpr float kStillSpin = 0.5f;

// A body that travels more than half its thinnest size in one step is swept along its motion, so
// that a piece thrown by a blast stops at a wall instead of passing through it.
void sweepWhenFast(btRigidBody& rb) {
    btVector3 mn, mx;
    // Measured at the identity pose, so the result does not depend on how the body is turned. Half
    // sizes 1, 0.5 and 0.1 give a threshold of 0.1 and a swept radius of 0.09. The floor matters
    // because Bullet takes a zero threshold as sweeping switched off.
    rb.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 half = (mx - mn) * 0.5f;
    const float thinnest = std::max(std::min({half.x(), half.y(), half.z()}), 0.005f);
    rb.setCcdMotionThreshold(thinnest);
    rb.setCcdSweptSphereRadius(thinnest * 0.9f);
}

} // namespace

// ---------------------------------------------------------------- the Bullet world

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    // Reads owner.gravity_, so the owner must have set it before it makes its Impl.
    createWorld();
}

PhysicsWorld::Impl::~Impl() {
    // Components may outlive the service only in a world that is being torn down; cut them loose.
    for (auto& s : colliders) {
        // Bullet objects leave the world before their slots are freed, and the world itself goes
        // last. Clearing the component's pointers makes a later leave() find no slot and do
        // nothing.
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
    // Bodies at rest sleep after half a second still (Bullet's own two seconds kept debris
    // awake, and paid for, long after it had settled). The setting is Bullet's, for the process.
    gDeactivationTime = kSecondsStillBeforeSleep;
    // Static scenery and triggers update their bounds by hand when their objects move.
    dynamics->setForceUpdateAllAabbs(false);
}

// Reverse order of creation: the dynamics world holds plain pointers to the other four and still
// uses them while it is destroyed.
void PhysicsWorld::Impl::destroyWorld() {
    dynamics.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
}

// Swaps in a new Bullet world while slots, ids and rigid bodies live on. Objects must come out
// first, since their broadphase proxies belong to the old world. Everything is marked dirty, so
// the next flush() puts it all into the new one; until then that world is empty.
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
    // Binary search relies on ids only growing and on new slots being appended. Bodies draw from
    // the same counter, so gaps are normal; an id whose collider has left gives null.
    auto it =
        std::lower_bound(colliders.begin(), colliders.end(), id,
                         [](const std::unique_ptr<ColliderSlot>& s, std::uint32_t v) { return s->id < v; });
    return it != colliders.end() && (*it)->id == id ? it->get() : nullptr;
}

// Joining does not touch the Bullet world yet: a new slot starts with homeDirty set, and the next
// flush() places it. The pose is read before the shape is built because buildShape() uses the
// slot's scale.
void PhysicsWorld::Impl::addCollider(Collider& c) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    slot->id = nextId++;
    slot->isCharacter = dynamic_cast<CharacterController*>(&c) != nullptr;
    readPose(*slot, slot->position, slot->rotation, slot->scale);
    buildShape(*slot);
    // The slot is on the heap, so this pointer stays good when the vector grows or shifts.
    c.slot_ = slot.get();
    watchPose(*slot);
    queuePose(*slot);
    colliders.push_back(std::move(slot));
    dirty = true;
    ++membership;
}

void PhysicsWorld::Impl::removeCollider(Collider& c) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    ++membership;
    // The list holds plain pointers, so the slot must be off it before it is freed.
    if (s->poseQueued) std::erase(movedColliders, s);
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
    std::erase_if(colliders, [s](const std::unique_ptr<ColliderSlot>& x) { return x.get() == s; });
    // With no flush pending, no body still uses the shape and it can go at once. Otherwise it
    // waits until flush() has rebuilt the bodies.
    if (!dirty) graveyard.clear();
}

// The shape is the same either way; only its home changes. A solid child of a body becomes a
// standalone object that follows the body, or the reverse, and a static one changes its collision
// group.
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
    watchPose(*slot);
    queuePose(*slot);
    bodies.push_back(std::move(slot));
    // Colliders that joined before this body, or that belonged to a body further up, now resolve
    // to it and need a new home. Those that join later start with homeDirty set.
    for (auto& s : colliders)
        if (s->collider->attachedRigidbody() == &r) s->homeDirty = true;
    dirty = true;
}

void PhysicsWorld::Impl::removeBody(Rigidbody& r) {
    BodySlot* b = r.slot_;
    if (!b) return;
    // The velocities live in the Bullet body, which is destroyed with the slot below. Saved in the
    // component, they are given to the fresh body if it joins again.
    if (b->rb) {
        r.velocity_ = toVec(b->rb->getLinearVelocity());
        r.angularVelocity_ = toVec(b->rb->getAngularVelocity());
    }
    removeBodyFromWorld(*b);
    if (b->poseQueued) std::erase(movedBodies, b);
    // The colliders stay in the world without this body. The next flush() gives them to another
    // ancestor's body or makes them standalone; the pointers are cleared now because the slot is
    // about to go.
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

// The order of the passes matters: a new shape can mark its body or its home, and finding a home
// can mark bodies, so bodies come last. Old shapes are freed only at the end, because Bullet
// objects point at them until they are placed or rebuilt. A resized child box, for example, gets
// its new shape in the first pass and its body takes it up in the third.
void PhysicsWorld::Impl::flush() {
    if (!dirty) return;
    dirty = false;
    ++membership;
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
    // A character ignores its object's rotation and scale, so its centre is added along the world
    // axes.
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
    // The centre is scaled first, then turned. With the object at (5, 0, 0), scale 2, a half turn
    // about y and centre (1, 0, 0), the offset becomes (-2, 0, 0) and the result (3, 0, 0).
    pos = c == Vec3::zero() ? p : p + rot * Vec3::scale(c, scale);
}

btTransform PhysicsWorld::Impl::colliderWorldTransform(const ColliderSlot& s) const {
    return btTransform(bt(s.rotation), bt(s.position));
}

void PhysicsWorld::Impl::buildShape(ColliderSlot& s) {
    Collider& c = *s.collider;
    Vec3 sc = s.scale;
    // Mirrored objects have negative scale, but lengths must be positive.
    Vec3 a{std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)};
    std::unique_ptr<btCollisionShape> shape;
    if (s.isCharacter) {
        auto& cc = static_cast<CharacterController&>(c);
        float r = std::max(cc.radius(), 0.001f);
        // Bullet's capsule height leaves out the caps: a height of 2 with radius 0.5 passes 1.
        // Anything shorter than two radii passes 0, which is a ball.
        shape = std::make_unique<btCapsuleShape>(r, std::max(cc.height() - 2 * r, 0.f));
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        Vec3 size = box->size();
        // The floor keeps a box with a zero edge from losing all its thickness. For the margin
        // below, a smallest half size of 0.1 gives 0.02, and 0.2 or more gives the full 0.04.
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
        // Scale along the axis stretches the length, and the larger of the other two widens the
        // radius. Upright with scale (2, 3, 1), radius 0.5 and height 2: r is 1 and h is 6 - 2 =
        // 4.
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
        // An unknown kind of collider gets a tiny ball, so that every slot has a shape.
        shape = std::make_unique<btSphereShape>(0.001f);
    }
    shape->setUserPointer(&c);
    s.shape = std::move(shape);
    s.stirred = true;
}

// Sorts a collider into one of three places: a solid one with a body becomes a child of that
// body's shape, a trigger with a body stays standalone and follows it, and the rest stand alone. A
// character is never attached. If the rigid body has no slot yet, the collider stands alone until
// addBody() marks it again.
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
            // Kept in id order whatever order colliders are homed in. forEachShape() pairs child i
            // with the compound's child i, so a change to this list must be followed by a rebuild
            // of the body.
            auto it = std::lower_bound(want->children.begin(), want->children.end(), s.id,
                                       [](const ColliderSlot* x, std::uint32_t v) { return x->id < v; });
            want->children.insert(it, &s);
            want->dirty = true;
        }
    }
    s.follows = want ? nullptr : owner;
    s.stirred = true;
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
    // Bullet fixes group and mask when an object is added, so a change of role means taking it out
    // and adding it again.
    if (s.objectInWorld) {
        dynamics->removeCollisionObject(&o);
        s.objectInWorld = false;
    }
    readPose(s, s.position, s.rotation, s.scale);
    o.setCollisionShape(s.shape.get());
    o.setWorldTransform(colliderWorldTransform(s));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // A new Bullet object starts out static and a reused one may have had another role, so the
    // role flags are cleared before the right ones are set.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_KINEMATIC_OBJECT);
    // A pair forms only when each side's mask accepts the other's group. Scenery and characters
    // therefore meet dynamic bodies and not each other, and a trigger's empty mask keeps it out of
    // every pair.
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
    // Shape and transform must be set by now, as adding computes the bounds from them. In each
    // step Bullet then refreshes the bounds of active objects only, which includes characters but
    // not sleeping scenery and triggers.
    dynamics->addCollisionObject(&o, group, mask);
    // Only bodies take part in islands; the rest update their bounds when their objects move.
    o.forceActivationState(s.isCharacter ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.objectInWorld = true;
}

// Does nothing for a slot without an object. Bullet keeps a plain pointer, so the object must be
// out of the world before it is freed.
void PhysicsWorld::Impl::removeStandalone(ColliderSlot& s) {
    if (s.object && s.objectInWorld) dynamics->removeCollisionObject(s.object.get());
    s.objectInWorld = false;
    s.object.reset();
}

// The Bullet body itself is kept, and its velocity with it, so a rebuild can put it back.
void PhysicsWorld::Impl::removeBodyFromWorld(BodySlot& b) {
    if (b.rb && b.inWorld) dynamics->removeRigidBody(b.rb.get());
    b.inWorld = false;
}

void PhysicsWorld::Impl::rebuildBody(BodySlot& b) {
    b.dirty = false;
    b.stirred = true;
    removeBodyFromWorld(b);
    Rigidbody& r = *b.body;
    Transform& t = r.transform();
    b.position = t.position();
    b.rotation = t.rotation();
    btTransform bodyT(bt(b.rotation), bt(b.position));

    // The Bullet body still points at the old compound until it gets its new shape below, so the
    // compound is set aside, not freed.
    if (b.compound) graveyardCompounds.push_back(std::move(b.compound));
    btCollisionShape* shape = &emptyShape;
    // A lone collider centred on the body's own object already shares the body's pose, so its
    // shape is used directly without a compound.
    if (b.children.size() == 1 && &b.children[0]->collider->gameObject() == &r.gameObject() &&
        b.children[0]->collider->center() == Vec3::zero()) {
        shape = b.children[0]->shape.get();
    } else if (!b.children.empty()) {
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
        btTransform inv = bodyT.inverse();
        for (ColliderSlot* c : b.children) {
            // The compound stores fixed offsets, so each child's pose is read afresh. With an
            // unturned body at (10, 0, 0), a child at (12, 1, 0) is stored at (2, 1, 0).
            readPose(*c, c->position, c->rotation, c->scale);
            b.compound->addChildShape(inv * colliderWorldTransform(*c), c->shape.get());
        }
        shape = b.compound.get();
    }

    // Bullet takes zero mass to mean immovable, so a dynamic body keeps at least a tiny one.
    float mass = std::max(r.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    // An empty shape has no volume to work an inertia from, so one is made up from the mass: 10
    // gives 1 about each axis.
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
    // Otherwise Bullet would overwrite the body's own gravity with the world's when it is added,
    // and useGravity_ would have no effect.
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
        // A body that was already dynamic keeps its current Bullet velocity, so changing a setting
        // in flight does not stop it. A new one, or one whose velocity was zeroed while kinematic,
        // takes the component's.
        if (fresh || b.builtKinematic) {
            rb.setLinearVelocity(bt(r.velocity_));
            rb.setAngularVelocity(bt(r.angularVelocity_));
        }
    }
    rb.updateInertiaTensor();
    rb.setSleepingThresholds(kStillSpeed, kStillSpin);
    if (shape != &emptyShape && !r.kinematic_) sweepWhenFast(rb);
    b.builtKinematic = r.kinematic_;
    // Bullet scales velocity by (1 - damping) to the power of the time step, so this form makes
    // speed fall as exp(-drag × time). A drag of 1 gives about 0.63, leaving 37% after a second;
    // no drag gives 0, and negative drag counts as none.
    rb.setDamping(1.f - std::exp(-std::max(r.drag_, 0.f)), 1.f - std::exp(-std::max(r.angularDrag_, 0.f)));
    addBodyToWorld(b);
}

void PhysicsWorld::Impl::addBodyToWorld(BodySlot& b) {
    btRigidBody& rb = *b.rb;
    bool kinematic = b.body->kinematic_;
    int group = kinematic ? KinematicGroup : DynamicGroup;
    int mask = kinematic ? DynamicGroup : (StaticGroup | DynamicGroup | KinematicGroup | CharacterGroup);
    // A body without colliders still moves and falls, but meets nothing.
    if (rb.getCollisionShape() == &emptyShape) mask = 0;
    dynamics->addRigidBody(&rb, group, mask);
    // Per-body gravity only holds once the body is in the world.
    rb.setGravity(b.body->useGravity_ && !kinematic ? bt(owner.gravity_) : btVector3(0, 0, 0));
    // A kinematic body must not fall asleep, since its object may move it at any time. A dynamic
    // one starts awake with its still time at zero, so after a rebuild it has to settle again.
    rb.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    b.inWorld = true;
}

} // namespace engine
