#pragma once
// Private to Engine/Navigation: the Detour side of the navigation service.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace engine {

class PhysicsWorld;

namespace nav_detail {
constexpr unsigned short kWalkFlag = 1;
// Half extents of the box in which an agent or a destination looks for the mesh.
constexpr float kPlaceExtents[3] = {3.f, 4.f, 3.f};
// A destination that moved less than this, and stayed in its polygon, keeps the current path.
constexpr float kRetargetDistance = 0.2f;

// The Recast grid for the geometry's vertices (x, y, z each) and the settings.
rcConfig recastConfig(const NavMeshBuildSettings& s, const std::vector<float>& verts);

} // namespace nav_detail

struct NavMesh::Impl {
    rcContext ctx{false};
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    std::vector<NavMeshAgent*> agents; // active agents, in the order they came
    bool attempted = false;            // a build was tried for this scene
    int polys = 0;
    std::uint64_t key = 0; // of the last build; a failed start keeps it
    bool baked = false;    // the mesh came from a bake
    float extents[3] = {nav_detail::kPlaceExtents[0], nav_detail::kPlaceExtents[1],
                        nav_detail::kPlaceExtents[2]};

    ~Impl() { clear(); }

    void clear() {
        for (NavMeshAgent* a : agents)
            a->index_ = -1;
        if (crowd) dtFreeCrowd(crowd);
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
        polys = 0;
        baked = false;
    }

    // Starts the mesh from the bake registered under `key`, if there is one whose bytes are sound
    // (NavMeshBake.cpp); otherwise the caller builds, and `scene` names what is built in the log.
    bool startBaked(const NavMeshBuildSettings& s, std::string_view scene);

    // Each frame, before the crowd moves: an agent moved by hand is placed again, and its
    // parameters, destination and hold reach the crowd.
    void feedCrowd(NavMeshAgent& a);
    // After the crowd moved: the agent's object takes the crowd's position, on the floor, and turns
    // towards where it walks.
    void followCrowd(NavMeshAgent& a, const NavMeshBuildSettings& s, float dt);
    // The floor the agent stands on: the nearest static solid below it on the mesh's layers.
    void probeFloor(NavMeshAgent& a, Vec3 pos, float climb, int layerMask);
    // Returns whether the object holds the rotation it was last turned to; `kept` tells that it
    // did before.
    bool turnToWalk(NavMeshAgent& a, Vec3 velocity, float dt, bool kept);
    // The world's physics, for the floor probes: looked up until it exists.
    PhysicsWorld* physics(World& world);
    PhysicsWorld* physics_ = nullptr;

    // Takes the built tile data (and its ownership): the mesh, its query, the crowd, and every
    // agent placed on it.
    bool start(unsigned char* navData, int navDataSize, const NavMeshBuildSettings& s) {
        mesh = dtAllocNavMesh();
        if (dtStatusFailed(mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
            dtFree(navData);
            clear();
            return false;
        }
        query = dtAllocNavMeshQuery();
        query->init(mesh, 2048);
        crowd = dtAllocCrowd();
        float maxRadius = s.agentRadius;
        for (NavMeshAgent* a : agents)
            maxRadius = std::max(maxRadius, a->radius_);
        crowd->init(std::max(s.maxAgents, 1), std::max(maxRadius, 0.1f) * 2.f, mesh);
        // Fewer velocity samples than Detour's defaults: enemies in a level do not need finer.
        dtObstacleAvoidanceParams oa = *crowd->getObstacleAvoidanceParams(0);
        oa.velBias = 0.5f;
        oa.adaptiveDivs = 5;
        oa.adaptiveRings = 2;
        oa.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &oa);
        crowd->getEditableFilter(0)->setIncludeFlags(nav_detail::kWalkFlag);
        crowd->getEditableFilter(0)->setExcludeFlags(0);
        for (NavMeshAgent* a : agents)
            place(*a);
        return true;
    }

    bool nearest(Vec3 p, unsigned long long& ref, Vec3& out) const {
        if (!query) return false;
        float pt[3] = {p.x, p.y, p.z}, near[3];
        dtQueryFilter filter;
        filter.setIncludeFlags(nav_detail::kWalkFlag);
        dtPolyRef r = 0;
        if (dtStatusFailed(query->findNearestPoly(pt, extents, &filter, &r, near)) || !r) return false;
        ref = r;
        out = {near[0], near[1], near[2]};
        return true;
    }

    dtCrowdAgentParams paramsOf(const NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = a.radius_;
        p.height = a.height_;
        p.maxAcceleration = a.acceleration_;
        p.maxSpeed = std::max(a.speed_, 0.f);
        p.collisionQueryRange = a.radius_ * 12.f;
        p.pathOptimizationRange = a.radius_ * 30.f;
        p.separationWeight = 2.f;
        // Velocity sampling only pays when other agents are near; the corridor keeps it off walls.
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                        (a.avoid_ ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        p.userData = const_cast<NavMeshAgent*>(&a);
        return p;
    }

    // Puts an agent into the crowd at its object's position; off the mesh it waits outside.
    bool place(NavMeshAgent& a) {
        if (!crowd) return false;
        unsigned long long ref;
        Vec3 p;
        if (!nearest(a.transform().position(), ref, p)) return false;
        dtCrowdAgentParams params = paramsOf(a);
        float pos[3] = {p.x, p.y, p.z};
        a.index_ = crowd->addAgent(pos, &params);
        if (a.index_ < 0) return false;
        a.paramsDirty_ = false;
        a.requested_ = false;
        a.held_ = p;
        a.wasHolding_ = a.holding();
        a.written_ = a.transform().position();
        return true;
    }

    void unplace(NavMeshAgent& a) {
        if (crowd && a.index_ >= 0) crowd->removeAgent(a.index_);
        a.index_ = -1;
        a.requested_ = false;
        a.floorKnown_ = false;
    }

    void retarget(NavMeshAgent& a) {
        if (!a.hasDestination_) {
            if (a.requested_) crowd->resetMoveTarget(a.index_);
            a.requested_ = false;
            return;
        }
        // The same destination as last frame needs no look-up at all.
        if (a.requested_ && a.destination_ == a.lookedUp_) return;
        unsigned long long ref;
        Vec3 p;
        if (!nearest(a.destination_, ref, p)) return;
        a.lookedUp_ = a.destination_;
        bool moved = !a.requested_ || ref != a.targetRef_ ||
                     Vec3::distance(p, a.targetPoint_) > nav_detail::kRetargetDistance;
        if (!moved) return;
        float pos[3] = {p.x, p.y, p.z};
        if (crowd->requestMoveTarget(a.index_, static_cast<dtPolyRef>(ref), pos)) {
            a.requested_ = true;
            a.arrived_ = false;
            ++a.pathRequests_;
            a.targetRef_ = ref;
            a.targetPoint_ = p;
        }
    }
};

} // namespace engine
