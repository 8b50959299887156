// Temporary stubs so the headers link while the Bullet implementation lands.
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

// Empty but complete: make_unique and the unique_ptr's deleter need the full definition, which the
// header only declares.
struct PhysicsWorld::Impl {};
struct NavMesh::Impl {};

Collider::~Collider() = default;
// The collider setters store the value as given and do not call shapeChanged().
void Collider::setTrigger(bool on) { trigger_ = on; }
void Collider::setEnabled(bool on) { enabled_ = on; }
void Collider::setCenter(Vec3 c) { center_ = c; }
// Looked up on each call instead of being cached, so the answer follows the object when it gets a
// new parent.
Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }
int Collider::layer() const { return gameObject().layer(); }
// active_ follows activation alone; enabled_ is a separate flag that only setEnabled changes here.
void Collider::onActivated() { active_ = true; }
void Collider::onDeactivated() { active_ = false; }
void Collider::onRemoved() {}
void Collider::shapeChanged() {}
void Collider::join() {}
void Collider::leave() {}
void BoxCollider::setSize(Vec3 s) { size_ = s; }
void SphereCollider::setRadius(float r) { radius_ = r; }
void CapsuleCollider::setRadius(float r) { radius_ = r; }
void CapsuleCollider::setHeight(float h) { height_ = h; }
void CapsuleCollider::setDirection(int a) { direction_ = a; }

Rigidbody::~Rigidbody() = default;
// Nothing among these bodies divides by the mass, so it is kept as given, zero included.
void Rigidbody::setMass(float m) { mass_ = m; }
void Rigidbody::setUseGravity(bool on) { useGravity_ = on; }
void Rigidbody::setKinematic(bool on) { kinematic_ = on; }
void Rigidbody::setDrag(float d) { drag_ = d; }
void Rigidbody::setAngularDrag(float d) { angularDrag_ = d; }
void Rigidbody::setFreezeRotation(bool on) { freezeRotation_ = on; }
// Returns what setVelocity last stored, since neither a force nor a step changes it here.
Vec3 Rigidbody::velocity() const { return velocity_; }
void Rigidbody::setVelocity(Vec3 v) { velocity_ = v; }
Vec3 Rigidbody::angularVelocity() const { return angularVelocity_; }
void Rigidbody::setAngularVelocity(Vec3 v) { angularVelocity_ = v; }
// Read from the object's transform, so moving the object shows at once.
Vec3 Rigidbody::position() const { return transform().position(); }
bool Rigidbody::isSleeping() const { return false; }
void Rigidbody::wakeUp() {}
// Forces are ignored in every mode, so even an Impulse leaves velocity() as it was.
void Rigidbody::addForce(Vec3, ForceMode) {}
void Rigidbody::addExplosionForce(float, Vec3, float, float, ForceMode) {}
void Rigidbody::onActivated() {}
void Rigidbody::onDeactivated() {}
void Rigidbody::onRemoved() {}
void Rigidbody::pushSettings() {}

void CharacterController::setRadius(float r) { radius_ = r; }
void CharacterController::setHeight(float h) { height_ = h; }
// Applies the whole displacement without testing for obstacles: from (1,0,2), a move of (0,0,3)
// ends at (1,0,5). The returned flags_ are not changed by the call.
int CharacterController::move(Vec3 d) {
    transform().setPosition(transform().position() + d);
    return flags_;
}

// Follows the object pointer without a test, so it may be called only on a hit whose object is
// set.
Transform& RaycastHit::transform() const { return object->transform(); }
void LayerMask::setName(int, std::string) {}
std::string LayerMask::layerToName(int) { return {}; }
// Every name is unknown here. A caller must test for -1 before shifting by the result, as a
// negative shift is undefined in C++.
int LayerMask::nameToLayer(std::string_view) { return -1; }
// Zero has no layer bit set, so the mask selects no layer.
int LayerMask::getMask(std::initializer_list<std::string_view>) { return 0; }
// The hit argument is left untouched, so callers must test the result before reading it.
bool Physics::raycast(Vec3, Vec3, RaycastHit&, float, int, QueryTriggerInteraction) { return false; }
bool Physics::raycast(Vec3, Vec3, float, int, QueryTriggerInteraction) { return false; }
std::vector<RaycastHit> Physics::raycastAll(Vec3, Vec3, float, int, QueryTriggerInteraction) { return {}; }
std::vector<Collider*> Physics::overlapSphere(Vec3, float, int, QueryTriggerInteraction) { return {}; }
// This and the next three forward to the current world's service, so the settings belong to that
// world and not to the process.
bool Physics::queriesHitTriggers() { return PhysicsWorld::current().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool on) { PhysicsWorld::current().setQueriesHitTriggers(on); }
Vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
void Physics::setGravity(Vec3 g) { PhysicsWorld::current().setGravity(g); }

PhysicsWorld::PhysicsWorld(World& w) : Service(w), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
// Asks the current world on each call and keeps no copy, so a change of world takes effect at
// once.
PhysicsWorld& PhysicsWorld::current() { return World::current().service<PhysicsWorld>(); }
void PhysicsWorld::sceneUnloading() {}
void PhysicsWorld::sceneBuilt() {}
void PhysicsWorld::physicsStep(float) {}
void PhysicsWorld::endFrame() {}
void PhysicsWorld::step(float) {}
void PhysicsWorld::syncTransforms() {}
bool PhysicsWorld::raycast(Vec3, Vec3, RaycastHit&, float, int, QueryTriggerInteraction) { return false; }
std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3, Vec3, float, int, QueryTriggerInteraction) { return {}; }
std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3, float, int, QueryTriggerInteraction) { return {}; }
bool PhysicsWorld::raycastStatic(Vec3, Vec3, float, RaycastHit&) { return false; }
// Stored for gravity() to return; no body is told.
void PhysicsWorld::setGravity(Vec3 g) { gravity_ = g; }
int PhysicsWorld::colliderCount() const { return 0; }
int PhysicsWorld::bodyCount() const { return 0; }
int PhysicsWorld::awakeBodyCount() const { return 0; }
int PhysicsWorld::contactCount() const { return 0; }

NavMesh::NavMesh(World& w) : Service(w), impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;
NavMesh& NavMesh::current() { return World::current().service<NavMesh>(); }
void NavMesh::sceneUnloading() {}
void NavMesh::sceneBuilt() {}
void NavMesh::beforeUpdate(float) {}
// Agrees with isBuilt(), which also answers false, before and after a call.
bool NavMesh::build() { return false; }
bool NavMesh::isBuilt() const { return false; }
int NavMesh::polygonCount() const { return 0; }
// Leaves the output point unwritten, so it means nothing after the call.
bool NavMesh::samplePosition(Vec3, Vec3&, float) const { return false; }
std::vector<Vec3> NavMesh::calculatePath(Vec3, Vec3) const { return {}; }
void NavMesh::update(float) {}

NavMeshAgent::~NavMeshAgent() = default;
// hasDestination_ tells whether destination_ counts. resetPath() clears only the flag, and the old
// point stays stored until the next call here.
void NavMeshAgent::setDestination(Vec3 t) { destination_ = t; hasDestination_ = true; }
void NavMeshAgent::resetPath() { hasDestination_ = false; }
void NavMeshAgent::setSpeed(float s) { speed_ = s; }
void NavMeshAgent::setAcceleration(float a) { acceleration_ = a; }
void NavMeshAgent::setRadius(float r) { radius_ = r; }
void NavMeshAgent::setHeight(float h) { height_ = h; }
void NavMeshAgent::setStopped(bool on) { stopped_ = on; }
// Zero whatever the destination, so a caller that takes zero for arrival sees the agent arrive as
// soon as it has set one.
float NavMeshAgent::remainingDistance() const { return 0; }
Vec3 NavMeshAgent::velocity() const { return {}; }
bool NavMeshAgent::isOnNavMesh() const { return false; }
// Takes the point as it is, without moving it onto a mesh, and reports success even though
// isOnNavMesh() answers false.
bool NavMeshAgent::warp(Vec3 p) { transform().setPosition(p); return true; }
void NavMeshAgent::onActivated() {}
void NavMeshAgent::onDeactivated() {}
void NavMeshAgent::onRemoved() {}

} // namespace engine
