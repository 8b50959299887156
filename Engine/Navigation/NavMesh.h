#pragma once
// The navigation service of a world (World::service<NavMesh>()), on Recast/Detour/DetourCrowd.
// The mesh is built from the scene's static solid colliders (no rigid body, not a trigger,
// enabled, object active, not on an object that carries a navigation agent, layer in the settings'
// mask) when a scene has been built; outside scenes (tests) it is built the first time an agent
// needs it, or by build(). Agents walk in one crowd that keeps them apart; the crowd advances once
// per frame, before the frame callbacks, by the frame's game time (not while paused).
// A build whose geometry and settings have a baked mesh registered starts from a copy of its bytes
// instead of running Recast; any other build runs Recast, with the same result.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"

namespace engine {

class NavMeshAgent;

// Detour tile data made ahead of time for one build key (NavMesh::buildKey()). The bytes are not
// copied at registration: they must outlive every build (the application's static data).
struct BakedNavMesh {
    std::uint64_t key = 0;
    std::uint64_t checksum = 0; // NavMesh::checksumOf(data, size): damaged bytes are built again
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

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
    // The settings every navigation service starts with: the game's own, set once before its
    // first world (agents' floor probes follow their layers too).
    static void setDefaultSettings(const NavMeshBuildSettings& s);
    // Builds now from the colliders in the scene; agents in the crowd are placed again.
    bool build();
    bool isBuilt() const;
    int polygonCount() const;

    // The key of the last build's geometry and settings (0 before one, or without geometry), and
    // whether its mesh came from a bake.
    std::uint64_t buildKey() const;
    bool isBaked() const;
    // The mesh's Detour tile data, as a bake of it holds it; empty without a mesh.
    std::vector<unsigned char> tileData() const;

    // A registered key replaces an earlier bake of the same key; clearBaked() forgets them all.
    static void registerBaked(const BakedNavMesh& bake);
    static void clearBaked();
    static std::uint64_t checksumOf(const unsigned char* data, std::size_t size);
    // The build key of geometry (x, y, z per vertex; three vertex indexes per triangle) with
    // settings: every input that shapes the tile data, with the format of the build.
    static std::uint64_t buildKeyOf(const std::vector<float>& verts, const std::vector<int>& tris,
                                    const NavMeshBuildSettings& s);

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
