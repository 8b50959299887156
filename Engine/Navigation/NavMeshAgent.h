#pragma once
// A navigation agent: walks its object over the navigation mesh towards a destination, around
// obstacles and apart from other agents, moving the object's position on every frame (standing on
// the floor below the mesh point) and turning it towards where it walks.
//
// setDestination() may be called on every frame: the path is searched again only when the
// destination has moved noticeably or into another polygon. Speed 0 holds the agent where it is.
// Within stoppingDistance of the destination the agent stops. An agent whose object is deactivated
// leaves the crowd; when activated again it comes back at its object's position then. Moving the
// object by hand while active (or warp()) places the agent there.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMesh.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    // Makes sure the world has its navigation service, so that a scene whose agents all start
    // parked still gets its mesh built when the scene starts.
    NavMeshAgent();
    ~NavMeshAgent() override;

    void setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }

    float speed() const { return speed_; }
    void setSpeed(float s);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float a);
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);

    // Path length left to the destination (straight-line past the corners known); 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const;
    // In the crowd, on the mesh.
    bool isOnNavMesh() const;
    // Places the agent (and its object) at `p` on the mesh.
    bool warp(Vec3 p);
    // How many path searches it has asked the crowd for (tests).
    int pathRequestCount() const { return pathRequests_; }

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    friend class NavMesh;
    friend struct NavMesh::Impl;
    void leave();
    bool holding() const { return speed_ <= 0.f; }
    static constexpr float kTurnSpeed = 120.f; // degrees per second
    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;
    bool hasDestination_ = false;
    bool active_ = false;
    Vec3 destination_{};
    int index_ = -1; // crowd agent index, -1 when not in the crowd
    bool paramsDirty_ = false;
    bool requested_ = false; // the crowd has a target for it
    bool arrived_ = false;   // stopped within the stopping distance of that target
    unsigned long long targetRef_ = 0;
    Vec3 targetPoint_{}; // the requested target, on the mesh
    Vec3 held_{};        // where speed 0 holds it
    bool wasHolding_ = false;
    int pathRequests_ = 0;
    bool avoid_ = false; // other agents were near at the last update
    Vec3 lookedUp_{};    // the destination last looked up on the mesh
    // The floor below the agent as last probed: where, and the floor's height over the mesh there.
    bool floorKnown_ = false;
    Vec3 floorProbe_{};
    float floorOffset_ = 0;
    // The rotation it was last turned to, and the yaw reached then (kTurning while still turning).
    static constexpr float kTurning = 1e9f;
    Quat facing_{0, 0, 0, 0};
    float facingYaw_ = kTurning;
    bool facingKept_ = false; // the object held that rotation when the crowd last moved it
    Vec3 written_{};          // the position last given to the object
    // The transform's change stamp once the crowd last moved it: unchanged, nobody else has moved
    // or turned it since.
    std::uint64_t writtenStamp_ = ~std::uint64_t{0};
    NavMesh* mesh_ = nullptr;
};

} // namespace engine
