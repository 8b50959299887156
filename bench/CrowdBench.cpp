// The crowd of a job's enemies, through the engine and straight on DetourCrowd: one frame of N
// agents (N = 4, a job's enemies at once, and 11, every enemy body of a level) on the same mesh
// with the same agents and parameters. As in a job, each enemy comes in at a spawn point, walks to
// the client, stands there attacking, falls and is parked, and comes in again; the enemies come
// to the client one after another, so a frame holds some walking and some standing. Crowd/bare
// does what the engine asks Detour for and nothing more; "same positions" is 1 while both crowds
// stand to the last bit alike.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
// The client, and the spawn points in the corners.
const Vec3 kClient{1, 0, 2};
const Vec3 kSpawns[4] = {{-17, 0, 17}, {17, 0, 17}, {17, 0, -17}, {-17, 0, -17}};
constexpr float kRadius = 0.4f, kHeight = 1.8f, kSpeed = 2.4f;

Vec3 spawnOf(std::size_t i) {
    return kSpawns[i % 4] + Vec3{0.9f * static_cast<float>(i / 4), 0, 0};
}

// An enemy's life in a job, the same for both crowds: it walks until it reaches the client (or
// gives up pushing through the others), stands attacking, falls and is parked for a while, and
// comes in again at its spawn point.
struct Life {
    enum Phase { Walking, Attacking, Parked };
    static constexpr float kReach = 2.2f;
    static constexpr int kLongestWalk = 900, kAttacking = 150, kParked = 90;
    Phase phase = Walking;
    int since = 0;

    // The phase it enters in `frame`, standing at `at`, or -1 for none.
    int turn(int frame, Vec3 at) {
        const int in = frame - since;
        const float dx = at.x - kClient.x, dz = at.z - kClient.z;
        int next = -1;
        if (phase == Walking && (dx * dx + dz * dz < kReach * kReach || in >= kLongestWalk))
            next = Attacking;
        else if (phase == Attacking && in >= kAttacking)
            next = Parked;
        else if (phase == Parked && in >= kParked)
            next = Walking;
        if (next >= 0) {
            phase = static_cast<Phase>(next);
            since = frame;
        }
        return next;
    }
};

// A level-sized floor with cover, and N enemies on it, each a capsule with its agent under one
// root, as the levels hold them.
struct CrowdLevel {
    World world;
    NavMesh& nav = world.service<NavMesh>();
    std::vector<NavMeshAgent*> agents;
    std::vector<Life> lives;
    int frame = 0;

    explicit CrowdLevel(int n) {
        auto box = [&](Vec3 p, Vec3 size, float yaw) {
            GameObject& o = world.createObject("Cover");
            o.transform().setPosition(p);
            o.transform().setEulerAngles({0, yaw, 0});
            o.addComponent<BoxCollider>().setSize(size);
        };
        box({0, -0.5f, 0}, {40, 1, 40}, 0);
        for (int i = 0; i < 12; ++i)
            box({-12 + 8.f * static_cast<float>(i % 4), 0.75f, -8 + 8.f * static_cast<float>(i / 4)},
                {2.f, 1.5f, 1.f}, 25.f * static_cast<float>(i));
        GameObject& root = world.createObject("Enemigos");
        for (int i = 0; i < n; ++i) {
            GameObject& e = world.createObject("Enemy", &root);
            e.transform().setPosition(spawnOf(static_cast<std::size_t>(i)));
            auto& cap = e.addComponent<CapsuleCollider>();
            cap.setRadius(kRadius);
            cap.setHeight(kHeight);
            cap.setCenter({0, kHeight / 2, 0});
            auto& agent = e.addComponent<NavMeshAgent>();
            agent.setRadius(kRadius);
            agent.setHeight(kHeight);
            agent.setSpeed(kSpeed);
            agents.push_back(&agent);
        }
        lives.resize(agents.size());
        world.stepFrame(0.f); // everything joins
        nav.build();
    }

    // As the enemies and the spawner do: speed 0 while attacking, parked by deactivation, placed
    // by hand and activated again; every active body's destination set every frame; then the
    // crowd's frame.
    void step() {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent& a = *agents[i];
            switch (lives[i].turn(frame, a.transform().position())) {
            case Life::Attacking:
                a.setSpeed(0);
                break;
            case Life::Parked:
                a.gameObject().setActive(false);
                break;
            case Life::Walking:
                a.transform().setPosition(spawnOf(i));
                a.setSpeed(kSpeed);
                a.gameObject().setActive(true);
                break;
            default:
                break;
            }
            if (lives[i].phase != Life::Parked) a.setDestination(kClient);
        }
        nav.update(kFrame);
        ++frame;
    }
};

// The same crowd straight on Detour: the engine's mesh bytes, its crowd settings and agent
// parameters, its placements and removals, its target requests (at every placement), its hold of
// an agent at speed 0 and its switch of obstacle avoidance with the neighbours.
struct BareCrowd {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    std::vector<int> ids;
    std::vector<bool> avoid;
    std::vector<Life> lives;
    std::vector<Vec3> held;
    dtQueryFilter filter;
    int frame = 0;

    explicit BareCrowd(const CrowdLevel& level) {
        const std::vector<unsigned char> bytes = level.nav.tileData();
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
        std::memcpy(data, bytes.data(), bytes.size());
        mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA);
        query->init(mesh, 2048);
        const NavMeshBuildSettings& s = level.nav.settings();
        crowd->init(s.maxAgents, std::max(s.agentRadius, kRadius) * 2.f, mesh);
        dtObstacleAvoidanceParams oa = *crowd->getObstacleAvoidanceParams(0);
        oa.velBias = 0.5f;
        oa.adaptiveDivs = 5;
        oa.adaptiveRings = 2;
        oa.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &oa);
        crowd->getEditableFilter(0)->setIncludeFlags(1);
        crowd->getEditableFilter(0)->setExcludeFlags(0);
        filter.setIncludeFlags(1);
        const std::size_t n = level.agents.size();
        ids.assign(n, -1);
        avoid.assign(n, false);
        lives.resize(n);
        held.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            comeIn(i);
    }
    ~BareCrowd() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    dtPolyRef nearest(Vec3 p, float out[3]) const {
        const float pt[3] = {p.x, p.y, p.z}, ext[3] = {3, 4, 3};
        dtPolyRef ref = 0;
        query->findNearestPoly(pt, ext, &filter, &ref, out);
        return ref;
    }

    dtCrowdAgentParams paramsOf(std::size_t i) const {
        dtCrowdAgentParams p{};
        p.radius = kRadius;
        p.height = kHeight;
        p.maxAcceleration = 8.f;
        p.maxSpeed = lives[i].phase == Life::Attacking ? 0.f : kSpeed;
        p.collisionQueryRange = kRadius * 12.f;
        p.pathOptimizationRange = kRadius * 30.f;
        p.separationWeight = 2.f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                        (avoid[i] ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
        return p;
    }

    // Into the crowd at its spawn point, on its way to the client.
    void comeIn(std::size_t i) {
        float pos[3], target[3];
        nearest(spawnOf(i), pos);
        const dtCrowdAgentParams params = paramsOf(i);
        ids[i] = crowd->addAgent(pos, &params);
        const dtPolyRef ref = nearest(kClient, target);
        crowd->requestMoveTarget(ids[i], ref, target);
    }

    Vec3 at(std::size_t i) const {
        const float* p = crowd->getAgent(ids[i])->npos;
        return {p[0], p[1], p[2]};
    }

    void step() {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Vec3 where = ids[i] >= 0 ? at(i) : Vec3{};
            switch (lives[i].turn(frame, where)) {
            case Life::Attacking: {
                const dtCrowdAgentParams p = paramsOf(i);
                crowd->updateAgentParameters(ids[i], &p);
                held[i] = where;
                break;
            }
            case Life::Parked:
                crowd->removeAgent(ids[i]);
                ids[i] = -1;
                break;
            case Life::Walking:
                comeIn(i);
                break;
            default:
                break;
            }
        }
        crowd->update(kFrame, nullptr);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] < 0) continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(ids[i]);
            if ((ag->nneis > 0) != avoid[i]) {
                avoid[i] = ag->nneis > 0;
                const dtCrowdAgentParams p = paramsOf(i);
                crowd->updateAgentParameters(ids[i], &p);
            }
            if (lives[i].phase == Life::Attacking) {
                dtVset(ag->npos, held[i].x, held[i].y, held[i].z);
                dtVset(ag->vel, 0, 0, 0);
                dtVset(ag->nvel, 0, 0, 0);
                dtVset(ag->dvel, 0, 0, 0);
            }
        }
        ++frame;
    }
};

bool samePositions(const CrowdLevel& level, const BareCrowd& bare) {
    for (std::size_t i = 0; i < bare.ids.size(); ++i) {
        if (bare.ids[i] < 0) continue;
        const Vec3 p = bare.at(i), at = level.agents[i]->transform().position();
        if (at.x != p.x || at.z != p.z) return false;
    }
    return true;
}

void BM_CrowdEngine(benchmark::State& state) {
    CrowdLevel level(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        level.step(); // under way
    for (auto _ : state)
        level.step();
}
BENCHMARK(BM_CrowdEngine)->Name("Crowd/engine")->Arg(4)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_CrowdBare(benchmark::State& state) {
    CrowdLevel level(static_cast<int>(state.range(0)));
    BareCrowd bare(level);
    for (int i = 0; i < 60; ++i)
        bare.step();
    for (auto _ : state)
        bare.step();
    // The same frames through the engine: do the two crowds still stand alike?
    while (level.frame < bare.frame)
        level.step();
    state.counters["same positions"] = samePositions(level, bare) ? 1 : 0;
}
BENCHMARK(BM_CrowdBare)->Name("Crowd/bare")->Arg(4)->Arg(11)->Unit(benchmark::kMicrosecond);

} // namespace
