/*
 * Builds a walkable mesh from the scene's colliders and moves a crowd of agents over it. A build
 * gathers the colliders as boxes, derives a key from them, tries a baked mesh, and otherwise runs
 * the Recast stages and passes the resulting Detour data to Impl::start. Each update feeds the
 * agents' changes into the crowd, advances it, then copies the results to the transforms. The
 * position and change stamp saved with that last write tell the next feed whether something else
 * has moved an agent since.
 */
#include "Engine/Navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshImpl.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

namespace {

// Squared so that it compares with horizontalDistanceSq without a root: 0.25 units of horizontal
// travel.
constexpr float kFloorProbeSpacing2 = 0.25f * 0.25f;

float horizontalDistanceSq(Vec3 a, Vec3 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

struct NavGeometry {
    std::vector<float> verts;
    std::vector<int> tris;
};

// Appends 8 corners and 12 triangles. Corners are scaled, rotated, then moved into world space,
// and base shifts the indexes past the vertices already in g.
void addBox(NavGeometry& g, const Transform& t, Vec3 centre, Vec3 half) {
    Vec3 scale = t.lossyScale();
    Quat rot = t.rotation();
    Vec3 origin = t.position();
    auto world = [&](Vec3 local) { return origin + rot * Vec3::scale(local, scale); };
    Vec3 mid = world(centre);
    int base = static_cast<int>(g.verts.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the signs of x, y and z: corner 5 is (+x, -y, +z).
        Vec3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        Vec3 p = world(centre + corner);
        g.verts.insert(g.verts.end(), {p.x, p.y, p.z});
    }
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                    {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces)
        for (int k = 0; k < 2; ++k) {
            // Splits the quad into two triangles that share its first corner: {0, 2, 3, 1} gives
            // 0-2-3 and 0-3-1.
            int a = base + f[0], b = base + f[1 + k], c = base + f[2 + k];
            // Recast takes a face as walkable from the winding of its vertices: make every face
            // wind so that its normal, as Recast computes it, points out of the box.
            auto v = [&](int i) { return Vec3{g.verts[3 * i], g.verts[3 * i + 1], g.verts[3 * i + 2]}; };
            Vec3 e0 = v(b) - v(a), e1 = v(c) - v(a);
            Vec3 n = Vec3::cross(e0, e1);
            // Measured on the world-space corners, so a negative scale that mirrors the box and
            // reverses its winding is handled too.
            Vec3 out = (v(a) + v(b) + v(c)) / 3.f - mid;
            if (Vec3::dot(n, out) < 0) std::swap(b, c);
            g.tris.insert(g.tris.end(), {a, b, c});
        }
}

bool isNavSource(const Collider& c, int layerMask) {
    if (dynamic_cast<const CharacterController*>(&c)) return false;
    if (!c.enabled() || c.isTrigger()) return false;
    if ((layerMask & (1 << c.layer())) == 0) return false;
    if (c.attachedRigidbody()) return false;
    // Looks up the parents as well, so a collider on an agent's child object stays out; built into
    // the mesh, it would remain as an obstacle after the agent had walked off.
    if (c.gameObject().getComponentInParent<NavMeshAgent>()) return false;
    return true;
}

// Spheres and capsules go in as their enclosing boxes, so the mesh keeps clear of their corners
// too. Colliders of other kinds add nothing.
NavGeometry gatherGeometry(World& world, int layerMask) {
    NavGeometry g;
    for (const auto& o : world.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& comp : o->components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (!c || !isNavSource(*c, layerMask)) continue;
            const Transform& t = o->transform();
            if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                addBox(g, t, c->center(), box->size() * 0.5f);
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
                float r = sphere->radius();
                addBox(g, t, c->center(), {r, r, r});
            } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
                // A capsule shorter than its diameter counts as a sphere: radius 0.5 and height
                // 0.6 give a half height of 0.5, not 0.3. The result goes on the axis that
                // direction selects: 0 is x, 1 is y, anything else z.
                float r = cap->radius(), h = std::max(cap->height() * 0.5f, r);
                Vec3 half{r, r, r};
                (cap->direction() == 0 ? half.x : cap->direction() == 1 ? half.y : half.z) = h;
                addBox(g, t, c->center(), half);
            }
        }
    }
    return g;
}

} // namespace

namespace {
NavMeshBuildSettings& defaultSettings() {
    static NavMeshBuildSettings s;
    return s;
}
} // namespace

NavMesh::NavMesh(World& w) : Service(w), impl_(std::make_unique<Impl>()), settings_(defaultSettings()) {}

// Each service copies the defaults when it is constructed, so a later call does not reach the ones
// that already exist.
void NavMesh::setDefaultSettings(const NavMeshBuildSettings& s) {
    defaultSettings() = s;
}

// An agent that outlives the service would otherwise keep a dangling mesh_ and an index into a
// crowd that is gone.
NavMesh::~NavMesh() {
    for (NavMeshAgent* a : impl_->agents) {
        a->index_ = -1;
        a->mesh_ = nullptr;
    }
}

NavMesh& NavMesh::current() {
    return World::current().service<NavMesh>();
}

void NavMesh::sceneUnloading() {
    impl_->clear();
    impl_->attempted = false;
    impl_->key = 0;
}

void NavMesh::sceneBuilt() {
    build();
}

bool NavMesh::isBuilt() const {
    return impl_->mesh != nullptr;
}
int NavMesh::polygonCount() const {
    return impl_->polys;
}
std::uint64_t NavMesh::buildKey() const {
    return impl_->key;
}
bool NavMesh::isBaked() const {
    return impl_->baked;
}

// The Recast grid for the scene's geometry: cells from the agent's size, bounds from the geometry.
rcConfig nav_detail::recastConfig(const NavMeshBuildSettings& s, const std::vector<float>& verts) {
    // Half the agent radius: the mesh is built as a level starts, and a third of it took twice as
    // long (most of the time to a level's first frame) for paths no enemy could tell apart.
    const float cs = s.cellSize > 0 ? s.cellSize : std::max(s.agentRadius / 2.f, 0.05f);
    const float ch = s.cellHeight > 0 ? s.cellHeight : cs * 0.5f;
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards less walkable
    // space. The default settings give cs 0.25 and ch 0.125, hence a height of 16 cells, a climb
    // of 3 (from 3.2) and a radius of 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells, so their real size follows cs: 64 cells cover 4 square units at a
    // cell size of 0.25, but only 1 at 0.125.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cs * 6.f;
    cfg.detailSampleMaxError = ch;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight; // room above the highest surface
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

namespace {

// Recast's intermediate results of one build, freed together.
struct RecastBuild {
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();

    RecastBuild() = default;
    // A copy would free the same five Recast objects twice.
    RecastBuild(const RecastBuild&) = delete;
    RecastBuild& operator=(const RecastBuild&) = delete;
    ~RecastBuild() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Rasterises the walkable triangles, filters what an agent cannot stand on or pass under, and
// builds the polygon mesh with its detail mesh.
bool buildPolygons(rcContext& ctx, const rcConfig& cfg, const NavGeometry& g, RecastBuild& r) {
    const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    if (!rcCreateHeightfield(&ctx, *r.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Only triangles within the slope limit are marked; steeper ones keep area 0 but are
    // rasterised all the same, so walls still block the space they fill.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nverts, g.tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), areas.data(), ntris, *r.hf,
                              cfg.walkableClimb))
        return false;
    // This filter can make spans walkable while the next two only take that away, so it goes
    // first; run last, it could bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.hf);
    // Each stage reads the result of an earlier one, and the chain stops at the first failure.
    // Erosion comes before the regions so that the mesh's edge already lies an agent radius from
    // the walls.
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf, *r.chf) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf) && rcBuildDistanceField(&ctx, *r.chf) &&
           rcBuildRegions(&ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset) &&
           rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh) &&
           rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *r.dmesh);
}

// Detour's tile data from the polygon mesh; every walkable polygon is marked walkable.
bool detourData(const rcConfig& cfg, const NavMeshBuildSettings& s, RecastBuild& r, unsigned char*& navData,
                int& navDataSize) {
    rcPolyMesh& pmesh = *r.pmesh;
    rcPolyMeshDetail& dmesh = *r.dmesh;
    // Detour finds no polygon whose flags are 0.
    for (int i = 0; i < pmesh.npolys; ++i)
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? nav_detail::kWalkFlag : 0;
    // Zeroed, so that inputs left unset below, such as off-mesh connections, count as absent.
    dtNavMeshCreateParams p{};
    p.verts = pmesh.verts;
    p.vertCount = pmesh.nverts;
    p.polys = pmesh.polys;
    p.polyAreas = pmesh.areas;
    p.polyFlags = pmesh.flags;
    p.polyCount = pmesh.npolys;
    p.nvp = pmesh.nvp;
    p.detailMeshes = dmesh.meshes;
    p.detailVerts = dmesh.verts;
    p.detailVertsCount = dmesh.nverts;
    p.detailTris = dmesh.tris;
    p.detailTriCount = dmesh.ntris;
    // These three are in world units, while cfg holds the same limits in cells.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, pmesh.bmin);
    rcVcopy(p.bmax, pmesh.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    return dtCreateNavMeshData(&p, &navData, &navDataSize);
}

} // namespace

bool NavMesh::build() {
    Impl& m = *impl_;
    m.clear();
    // Set before any return, so that update does not repeat an empty or failed build every frame;
    // sceneUnloading resets it.
    m.attempted = true;
    m.key = 0;
    const NavMeshBuildSettings& s = settings_;
    NavGeometry g = gatherGeometry(world(), s.layerMask);
    if (g.tris.empty()) return false;

    m.key = buildKeyOf(g.verts, g.tris, s);
    if (m.startBaked(s, world().activeScene().name)) return true;
    const rcConfig cfg = nav_detail::recastConfig(s, g.verts);
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    bool ok = false;
    {
        // The scope frees Recast's intermediates before the mesh is started; navData is a separate
        // allocation made by Detour and outlives them.
        RecastBuild r;
        // Recast can succeed and still yield no polygons, for example when every surface is too
        // steep. That counts as a failed build.
        if (buildPolygons(m.ctx, cfg, g, r) && r.pmesh->npolys > 0) {
            ok = detourData(cfg, s, r, navData, navDataSize);
            m.polys = r.pmesh->npolys;
        }
    }
    if (!ok) {
        m.polys = 0;
        Log::error("navigation: the mesh could not be built from the scene's colliders");
        return false;
    }
    return m.start(navData, navDataSize, s);
}

bool NavMesh::samplePosition(Vec3 p, Vec3& out, float maxDistance) const {
    if (!impl_->query) return false;
    float ext[3] = {maxDistance, maxDistance, maxDistance};
    float pt[3] = {p.x, p.y, p.z}, near[3];
    dtQueryFilter filter;
    filter.setIncludeFlags(nav_detail::kWalkFlag);
    dtPolyRef ref = 0;
    if (dtStatusFailed(impl_->query->findNearestPoly(pt, ext, &filter, &ref, near)) || !ref) return false;
    out = {near[0], near[1], near[2]};
    // The corner of the search box lies √3 times maxDistance from p, so a maxDistance of 2 accepts
    // points up to about 3.46 away. out is already written at this point and may have changed even
    // when the result is false.
    return Vec3::distance(out, p) <= maxDistance * 1.7321f;
}

std::vector<Vec3> NavMesh::calculatePath(Vec3 from, Vec3 to) const {
    std::vector<Vec3> out;
    Impl& m = *impl_;
    unsigned long long ra, rb;
    Vec3 pa, pb;
    if (!m.nearest(from, ra, pa) || !m.nearest(to, rb, pb)) return out;
    auto a = static_cast<dtPolyRef>(ra), b = static_cast<dtPolyRef>(rb);
    dtQueryFilter filter;
    filter.setIncludeFlags(nav_detail::kWalkFlag);
    dtPolyRef polys[256];
    int npolys = 0;
    float s[3] = {pa.x, pa.y, pa.z}, e[3] = {pb.x, pb.y, pb.z};
    if (dtStatusFailed(m.query->findPath(a, b, s, e, &filter, polys, &npolys, 256)) || npolys == 0)
        return out;
    float end[3] = {e[0], e[1], e[2]};
    // The corridor stops short of b when b cannot be reached or lies more than 256 polygons away.
    // The path then ends at the point of the last polygon nearest the goal instead of at the goal.
    if (polys[npolys - 1] != b) m.query->closestPointOnPoly(polys[npolys - 1], e, end, nullptr);
    float straight[256 * 3];
    int n = 0;
    // Pulls the polygon corridor tight into at most 256 corner points; if it fails and n stays 0,
    // the path is empty.
    m.query->findStraightPath(s, end, polys, npolys, straight, nullptr, nullptr, &n, 256);
    for (int i = 0; i < n; ++i)
        out.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
    return out;
}

void NavMesh::beforeUpdate(float dt) {
    update(dt);
}

void NavMesh::update(float dt) {
    Impl& m = *impl_;
    if (m.agents.empty()) return;
    if (!m.mesh && !m.attempted) build();
    if (!m.crowd) return;
    for (NavMeshAgent* a : m.agents)
        m.feedCrowd(*a);
    // Agents are fed even when no time passes, so placements and parameter changes made during a
    // pause are already in the crowd when it moves again.
    if (dt <= 0) return;
    m.crowd->update(dt, nullptr);
    // An agent that could not be placed has a negative index and keeps its transform as it is.
    for (NavMeshAgent* a : m.agents)
        if (a->index_ >= 0) m.followCrowd(*a, settings_, dt);
}

PhysicsWorld* NavMesh::Impl::physics(World& world) {
    // Only a service that was found is remembered; until there is one, each call looks again.
    if (!physics_) physics_ = world.findService<PhysicsWorld>();
    return physics_;
}

void NavMesh::Impl::feedCrowd(NavMeshAgent& a) {
    if (a.index_ >= 0 && a.transform().changeStamp() != a.writtenStamp_) {
        // Moved by hand (a spawner, a warp): the agent starts again from there.
        Vec3 p = a.transform().position();
        Vec3 d = p - a.written_;
        // The stamp changes for other writes too, so the distance decides: more than 0.001 units
        // horizontally or 0.5 vertically takes the agent out of its place, while a smaller nudge
        // is overwritten by the crowd's position.
        if (d.x * d.x + d.z * d.z > 1e-6f || std::fabs(d.y) > 0.5f) unplace(a);
    }
    // Placing is tried again on every update until it succeeds.
    if (a.index_ < 0 && !place(a)) return;
    if (a.paramsDirty_) {
        dtCrowdAgentParams p = paramsOf(a);
        crowd->updateAgentParameters(a.index_, &p);
        a.paramsDirty_ = false;
    }
    retarget(a);
    const dtCrowdAgent* ag = crowd->getAgent(a.index_);
    // Recorded only as holding begins. followCrowd puts the agent back on this point each frame,
    // so pushes from neighbours cannot add up.
    if (a.holding() && !a.wasHolding_) a.held_ = {ag->npos[0], ag->npos[1], ag->npos[2]};
    a.wasHolding_ = a.holding();
}

void NavMesh::Impl::followCrowd(NavMeshAgent& a, const NavMeshBuildSettings& s, float dt) {
    dtCrowdAgent* ag = crowd->getEditableAgent(a.index_);
    // Gaining the first neighbour or losing the last one marks the parameters dirty; feedCrowd
    // sends them on the next update, so the switch takes effect one step later.
    if ((ag->nneis > 0) != a.avoid_) {
        a.avoid_ = ag->nneis > 0;
        a.paramsDirty_ = true;
    }
    if (a.holding()) {
        // Speed 0 holds the agent where it was, whatever its neighbours do.
        dtVset(ag->npos, a.held_.x, a.held_.y, a.held_.z);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
    Vec3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
    // Within the stopping distance the agent stops until the destination moves on.
    if (a.requested_ && !a.arrived_ && a.stoppingDistance_ > 0 &&
        a.remainingDistance() <= a.stoppingDistance_) {
        crowd->resetMoveTarget(a.index_);
        a.arrived_ = true;
    }
    probeFloor(a, pos, s.agentClimb, s.layerMask);
    pos.y += a.floorOffset_;
    Transform& t = a.transform();
    // Untouched since the crowd last moved it: it still holds the rotation it was turned to then.
    const bool kept = a.facingKept_ && t.changeStamp() == a.writtenStamp_;
    // kept has to be worked out before this write, which changes the stamp it compares.
    t.setPosition(pos);
    a.written_ = pos;
    a.facingKept_ = turnToWalk(a, Vec3{ag->vel[0], 0, ag->vel[2]}, dt, kept);
    // Taken after both the position and the rotation are written; any earlier, the next update
    // would mistake the crowd's own write for an outside one.
    a.writtenStamp_ = t.changeStamp();
}

// Stand on the floor itself, not on the mesh a little above it. The floor is probed again once the
// agent has gone a little way; in between it keeps the offset found there.
void NavMesh::Impl::probeFloor(NavMeshAgent& a, Vec3 pos, float climb, int layerMask) {
    if (a.floorKnown_ && !(horizontalDistanceSq(pos, a.floorProbe_) > kFloorProbeSpacing2)) return;
    PhysicsWorld* world = physics(a.gameObject().world());
    if (!world) return;
    Vec3 floor;
    // With a climb of 0.4 the ray starts 0.5 above pos and is 1.2 long, so it reaches 0.7 below.
    float up = climb + 0.1f;
    a.floorKnown_ = true;
    a.floorProbe_ = pos;
    // Cleared before the cast, so a miss leaves the agent at mesh height instead of on an old
    // offset.
    a.floorOffset_ = 0;
    if (world->raycastStatic(pos + Vec3{0, up, 0}, Vec3::down(), up * 2.f + 0.2f, floor, layerMask,
                             &a.gameObject()))
        a.floorOffset_ = floor.y - pos.y;
}

// Turns about the vertical towards where the agent walks, at most kTurnSpeed × dt. Walking on in
// the direction already reached reads and builds no rotation; a turn of less than a step's worth
// from a direction reached before comes out at the new direction without measuring the angle
// between the two rotations (the slack covers that measure's rounding).
bool NavMesh::Impl::turnToWalk(NavMeshAgent& a, Vec3 v, float dt, bool kept) {
    constexpr float kAngleSlack = 0.05f; // degrees
    // Below a speed of 0.1 (0.01 squared) the velocity gives no dependable heading, so the
    // rotation is left alone and kept passes through unchanged.
    if (!(v.sqrLength() > 0.01f)) return kept;
    Transform& t = a.transform();
    // With x first, yaw is measured from +z: walking along +x gives 90 degrees.
    const float want = std::atan2(v.x, v.z) * kRad2Deg;
    const float off = std::fabs(mathf::deltaAngle(a.facingYaw_, want));
    const bool reached = !(off > 1e-3f);
    if (reached && kept) return true;
    const float stepDeg = NavMeshAgent::kTurnSpeed * dt;
    const Quat target = Quat::angleAxis(want, Vec3::up());
    // facingYaw_ holds kTurning while a turn is unfinished and is no real angle then, so this
    // shortcut is open only from a direction fully reached.
    bool arrives = kept && a.facingYaw_ < NavMeshAgent::kTurning && off < stepDeg - kAngleSlack;
    if (!arrives) {
        const Quat cur = kept ? a.facing_ : t.rotation();
        if (reached && cur == a.facing_) return true;
        const float angle = Quat::angle(cur, target);
        // The second test also keeps a near-zero angle out of the division below.
        arrives = angle <= stepDeg || angle < 1e-3f;
        // With 90 degrees left and a step of 30, this covers a third of the way.
        if (!arrives) t.setRotation(Quat::slerp(cur, target, stepDeg / angle));
    }
    if (arrives) t.setRotation(target);
    // Read back from the transform, so that later comparisons with facing_ use the value the
    // transform itself returns.
    a.facing_ = t.rotation();
    a.facingYaw_ = arrives ? want : NavMeshAgent::kTurning;
    return true;
}

} // namespace engine
