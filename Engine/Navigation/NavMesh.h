#pragma once
// The navigation service of a world (World::service<NavMesh>()), on Recast/Detour/DetourCrowd.
// The mesh is built from the scene's static solid colliders (no rigid body, not a trigger,
// enabled, object active, not on an object that carries a navigation agent, layer in the settings'
// mask) when a scene has been built; outside scenes (tests) it is built the first time an agent
// needs it, or by build(). Agents walk in one crowd that keeps them apart; the crowd advances once
// per frame, before the frame callbacks, by the frame's game time (not while paused).
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

namespace engine {

class NavMeshAgent;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f; // highest step an agent walks up
    float agentSlope = 45.f; // steepest walkable slope, degrees
    float cellSize = 0.f;    // 0: half the agent radius
    float cellHeight = 0.f;  // 0: half the cell size
    int layerMask = ~0;      // layers of the colliders that make up the mesh
    int maxAgents = 64;
};

class NavMesh : public Service {
public:
    explicit NavMesh(World& world);
    ~NavMesh() override;

    static NavMesh& current();

    void sceneUnloading() override;
    void sceneBuilt() override;
    void beforeUpdate(float dt) override;

    const NavMeshBuildSettings& settings() const { return settings_; }
    // Builds now from the colliders in the scene; agents in the crowd are placed again.
    bool build();
    bool isBuilt() const;
    int polygonCount() const;

    // The nearest point on the mesh within `maxDistance` of `p` (horizontally and vertically).
    bool samplePosition(Vec3 p, Vec3& out, float maxDistance) const;
    // Corner points of the path from `from` to `to` on the mesh, both ends included; empty if none.
    std::vector<Vec3> calculatePath(Vec3 from, Vec3 to) const;
    // Advances the crowd by dt (the frame loop does this itself).
    void update(float dt);

    struct Impl;

private:
    friend class NavMeshAgent;
    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
};

} // namespace engine
