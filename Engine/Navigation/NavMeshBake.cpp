// Baked meshes: the key of a build, the registry the application fills at start, and starting a
// mesh from a registered bake.
#include <cstring>
#include <limits>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshImpl.h"

namespace engine {

namespace {

// Raised whenever the build changes what it makes from the same inputs.
constexpr std::uint32_t kBakeFormat = 1;

// 64-bit FNV-1a.
struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    template <class T>
    void addAll(const std::vector<T>& v) {
        add(v.size());
        bytes(v.data(), v.size() * sizeof(T));
    }
};

std::vector<BakedNavMesh>& registry() {
    static std::vector<BakedNavMesh> bakes;
    return bakes;
}

// Whether `size` bytes hold the tile their header describes, laid out as Detour reads them: Detour
// trusts the header's counts and would read past the end of a shorter blob.
bool holdsItsTile(const unsigned char* data, std::size_t size) {
    if (!data || size < sizeof(dtMeshHeader)) return false;
    dtMeshHeader h;
    std::memcpy(&h, data, sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
    const long long counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                                h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (long long c : counts)
        if (c < 0 || c > (1 << 24)) return false;
    auto part = [](long long bytes) { return (bytes + 3) & ~3ll; };
    const long long need = part(sizeof(dtMeshHeader)) + part(12ll * h.vertCount) +
                           part(static_cast<long long>(sizeof(dtPoly)) * h.polyCount) +
                           part(static_cast<long long>(sizeof(dtLink)) * h.maxLinkCount) +
                           part(static_cast<long long>(sizeof(dtPolyDetail)) * h.detailMeshCount) +
                           part(12ll * h.detailVertCount) + part(4ll * h.detailTriCount) +
                           part(static_cast<long long>(sizeof(dtBVNode)) * h.bvNodeCount) +
                           part(static_cast<long long>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
    return need == static_cast<long long>(size);
}

} // namespace

std::uint64_t NavMesh::buildKeyOf(const std::vector<float>& verts, const std::vector<int>& tris,
                                  const NavMeshBuildSettings& s) {
    const rcConfig cfg = nav_detail::recastConfig(s, verts);
    Fnv f;
    f.add(kBakeFormat);
    f.add(DT_NAVMESH_MAGIC);
    f.add(DT_NAVMESH_VERSION);
    f.add(nav_detail::kWalkFlag);
    f.addAll(verts);
    f.addAll(tris);
    // Field by field: the structs' padding is not part of the key.
    for (int v :
         {cfg.width, cfg.height, cfg.tileSize, cfg.borderSize, cfg.walkableHeight, cfg.walkableClimb,
          cfg.walkableRadius, cfg.maxEdgeLen, cfg.minRegionArea, cfg.mergeRegionArea, cfg.maxVertsPerPoly})
        f.add(v);
    for (float v :
         {cfg.cs, cfg.ch, cfg.bmin[0], cfg.bmin[1], cfg.bmin[2], cfg.bmax[0], cfg.bmax[1], cfg.bmax[2],
          cfg.walkableSlopeAngle, cfg.maxSimplificationError, cfg.detailSampleDist, cfg.detailSampleMaxError})
        f.add(v);
    // The agent's size goes into the tile as it is; maxAgents only sizes the crowd.
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight})
        f.add(v);
    f.add(s.layerMask);
    return f.h;
}

std::uint64_t NavMesh::checksumOf(const unsigned char* data, std::size_t size) {
    Fnv f;
    f.add(size);
    f.bytes(data, size);
    return f.h;
}

void NavMesh::registerBaked(const BakedNavMesh& bake) {
    for (BakedNavMesh& b : registry())
        if (b.key == bake.key) {
            b = bake;
            return;
        }
    registry().push_back(bake);
}

void NavMesh::clearBaked() {
    registry().clear();
}

std::vector<unsigned char> NavMesh::tileData() const {
    const dtNavMesh* mesh = impl_->mesh;
    const dtMeshTile* tile = mesh ? mesh->getTileAt(0, 0, 0) : nullptr;
    if (!tile || !tile->data) return {};
    return {tile->data, tile->data + tile->dataSize};
}

bool NavMesh::Impl::startBaked(const NavMeshBuildSettings& s, std::string_view scene) {
    const std::string name = scene.empty() ? std::string("the scene") : std::string(scene);
    const BakedNavMesh* bake = nullptr;
    for (const BakedNavMesh& b : registry())
        if (b.key == key) bake = &b;
    if (!bake) {
        Log::info("navigation: no baked mesh for " + name + "; building it");
        return false;
    }
    const bool sound =
        bake->data && bake->size <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
        NavMesh::checksumOf(bake->data, bake->size) == bake->checksum && holdsItsTile(bake->data, bake->size);
    if (sound) {
        // Detour frees the tile data with the mesh: it gets a copy of its own.
        auto* copy = static_cast<unsigned char*>(dtAlloc(bake->size, DT_ALLOC_PERM));
        if (copy) std::memcpy(copy, bake->data, bake->size);
        if (copy && start(copy, static_cast<int>(bake->size), s)) {
            polys = static_cast<const dtNavMesh*>(mesh)->getTileAt(0, 0, 0)->header->polyCount;
            baked = true;
            return true;
        }
    }
    Log::error("navigation: the baked mesh for " + name + " is damaged; building it");
    return false;
}

} // namespace engine
