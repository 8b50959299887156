// Temporary: navigation lands next.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace engine {

struct NavMesh::Impl {};

NavMesh::NavMesh(World& w) : Service(w), impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;
NavMesh& NavMesh::current() { return World::current().service<NavMesh>(); }
void NavMesh::sceneUnloading() {}
void NavMesh::sceneBuilt() {}
void NavMesh::beforeUpdate(float) {}
bool NavMesh::build() { return false; }
bool NavMesh::isBuilt() const { return false; }
int NavMesh::polygonCount() const { return 0; }
bool NavMesh::samplePosition(Vec3, Vec3&, float) const { return false; }
std::vector<Vec3> NavMesh::calculatePath(Vec3, Vec3) const { return {}; }
void NavMesh::update(float) {}

NavMeshAgent::~NavMeshAgent() = default;
void NavMeshAgent::setDestination(Vec3 t) { destination_ = t; hasDestination_ = true; }
void NavMeshAgent::resetPath() { hasDestination_ = false; }
void NavMeshAgent::setSpeed(float s) { speed_ = s; }
void NavMeshAgent::setAcceleration(float a) { acceleration_ = a; }
void NavMeshAgent::setRadius(float r) { radius_ = r; }
void NavMeshAgent::setHeight(float h) { height_ = h; }
void NavMeshAgent::setStopped(bool on) { stopped_ = on; }
float NavMeshAgent::remainingDistance() const { return 0; }
Vec3 NavMeshAgent::velocity() const { return {}; }
bool NavMeshAgent::isOnNavMesh() const { return false; }
bool NavMeshAgent::warp(Vec3 p) { transform().setPosition(p); return true; }
void NavMeshAgent::onActivated() {}
void NavMeshAgent::onDeactivated() {}
void NavMeshAgent::onRemoved() {}

} // namespace engine
