/*
 * Ties an agent's membership in the navigation crowd to its component's life and answers queries
 * from the crowd's state. Setters only store values and raise flags; they don't touch the crowd.
 * Being active and being in the crowd are separate: an active agent stays listed with index_ at -1
 * while no mesh is found near it.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshImpl.h"

namespace engine {

NavMeshAgent::NavMeshAgent() {
    if (World* w = World::currentOrNull()) w->service<NavMesh>();
}

NavMeshAgent::~NavMeshAgent() {
    leave();
}

void NavMeshAgent::onActivated() {
    if (active_) return;
    active_ = true;
    mesh_ = &gameObject().world().service<NavMesh>();
    mesh_->impl_->agents.push_back(this);
    mesh_->impl_->place(*this);
}

void NavMeshAgent::leave() {
    // Deactivation, removal and destruction all end here, so only the first call after an
    // activation does the work.
    if (!active_) return;
    active_ = false;
    if (mesh_) {
        mesh_->impl_->unplace(*this);
        std::erase(mesh_->impl_->agents, this);
    }
}

void NavMeshAgent::onDeactivated() {
    leave();
}
void NavMeshAgent::onRemoved() {
    leave();
}

void NavMeshAgent::setDestination(Vec3 target) {
    destination_ = target;
    hasDestination_ = true;
}

void NavMeshAgent::setSpeed(float s) {
    if (speed_ == s) return;
    speed_ = s;
    paramsDirty_ = true;
}

void NavMeshAgent::setAcceleration(float a) {
    acceleration_ = a;
    paramsDirty_ = true;
}

void NavMeshAgent::setRadius(float r) {
    radius_ = std::max(r, 0.01f);
    paramsDirty_ = true;
}

void NavMeshAgent::setHeight(float h) {
    height_ = std::max(h, 0.01f);
    paramsDirty_ = true;
}

bool NavMeshAgent::isOnNavMesh() const {
    return index_ >= 0;
}

Vec3 NavMeshAgent::velocity() const {
    if (!mesh_ || index_ < 0 || holding()) return {};
    const dtCrowdAgent* ag = mesh_->impl_->crowd->getAgent(index_);
    return {ag->vel[0], ag->vel[1], ag->vel[2]};
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    // No path requested yet: the straight line from the object stands in.
    if (!mesh_ || index_ < 0 || !requested_) return Vec3::distance(transform().position(), destination_);
    const dtCrowdAgent* ag = mesh_->impl_->crowd->getAgent(index_);
    Vec3 at{ag->npos[0], ag->npos[1], ag->npos[2]};
    if (ag->ncorners == 0) return Vec3::distance(at, targetPoint_);
    float d = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 c{ag->cornerVerts[3 * i], ag->cornerVerts[3 * i + 1], ag->cornerVerts[3 * i + 2]};
        d += Vec3::distance(at, c);
        at = c;
    }
    // The known corners may stop short of the target. With the agent at x = 0, corners at 3 and 7
    // and the target at 12, this adds 5 to 3 + 4.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) d += Vec3::distance(at, targetPoint_);
    return d;
}

bool NavMeshAgent::warp(Vec3 p) {
    transform().setPosition(p);
    if (!mesh_ || !active_) return false;
    // place() reads the position set above and overwrites index_, so the old crowd entry must go
    // first.
    mesh_->impl_->unplace(*this);
    return mesh_->impl_->place(*this);
}

} // namespace engine
