#include "Navigation/NavSurface.h"

#include "Engine/Navigation/NavMesh.h"
#include "Runtime/Exception.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::Nav {

namespace {

constexpr int MAX_OBSTACLES = 1024;
constexpr int LAYERS_PER_TILE = 4;
constexpr int FIRST_CROWD_CAPACITY = 32;
// Agents and obstacles wider than this still move, but see their neighbours only this far.
constexpr float MAX_MEMBER_RADIUS = 4.0f;

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int Log2(int v) {
    int r = 0;
    while ((1 << r) < v)
        ++r;
    return r;
}

[[noreturn]] void OutOfMemory() {
    throw Runtime::Exception("Out of memory for the navigation mesh");
}

// Avoidance qualities low to high: finer sampling at each step.
dtObstacleAvoidanceParams AvoidanceParams(int quality, float horizon) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = horizon;
    p.gridSize = 33;
    static constexpr unsigned char DIVS[] = {5, 5, 7, 7};
    static constexpr unsigned char RINGS[] = {2, 2, 2, 3};
    static constexpr unsigned char DEPTH[] = {1, 2, 3, 3};
    p.adaptiveDivs = DIVS[quality];
    p.adaptiveRings = RINGS[quality];
    p.adaptiveDepth = DEPTH[quality];
    return p;
}

} // namespace

dtQueryFilter AreaFilter::Make() const {
    dtQueryFilter filter;
    filter.setIncludeFlags(flags);
    filter.setExcludeFlags(0);
    for (int i = 0; i < NavMesh::AREA_COUNT; ++i)
        filter.setAreaCost(i, costs[static_cast<size_t>(i)]);
    return filter;
}

NavSurface::NavSurface(int id, std::shared_ptr<NavMeshData> data, const std::shared_ptr<Object>& owner)
    : id_(id), data_(std::move(data)), owner_(owner), process_(std::make_unique<MeshProcess>(data_->Links)) {
    const NavMeshBuildSettings& s = data_->Settings;
    const float cs = s.voxelSize;
    const float ch = s.voxelSize * 0.5f;
    extents_[0] = std::max(1.0f, s.agentRadius * 2.0f);
    extents_[1] = s.agentHeight;
    extents_[2] = extents_[0];

    // Room for the layers the data has and for as many again per tile when obstacles cut it.
    int tiles = std::max(
        {1, data_->TilesX * data_->TilesZ * LAYERS_PER_TILE, static_cast<int>(data_->Layers.size())});
    dtTileCacheParams tc{};
    dtVcopy(tc.orig, &data_->Origin.x);
    tc.cs = cs;
    tc.ch = ch;
    tc.width = s.tileSize;
    tc.height = s.tileSize;
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.agentClimb;
    tc.maxSimplificationError = 1.3f;
    tc.maxTiles = tiles;
    tc.maxObstacles = MAX_OBSTACLES;
    cache_.reset(dtAllocTileCache());
    if (!cache_ || dtStatusFailed(cache_->init(&tc, &alloc_, &compressor_, process_.get())))
        OutOfMemory();

    // Poly refs are 32 bits: the tile and polygon bits share what the salt leaves.
    int tileBits = std::min(Log2(NextPowerOfTwo(tiles)), 14);
    dtNavMeshParams mp{};
    dtVcopy(mp.orig, &data_->Origin.x);
    mp.tileWidth = static_cast<float>(s.tileSize) * cs;
    mp.tileHeight = mp.tileWidth;
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << (22 - tileBits);
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&mp)))
        OutOfMemory();

    for (const auto& layer : data_->Layers) {
        // The cache frees what it is given, so it gets its own copy of the kept bytes.
        auto size = static_cast<int>(layer.Bytes.size());
        auto* bytes = static_cast<unsigned char*>(dtAlloc(layer.Bytes.size(), DT_ALLOC_PERM));
        if (!bytes)
            OutOfMemory();
        std::memcpy(bytes, layer.Bytes.data(), layer.Bytes.size());
        if (dtStatusFailed(cache_->addTile(bytes, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(bytes);
            OutOfMemory();
        }
    }
    for (int z = 0; z < data_->TilesZ; ++z)
        for (int x = 0; x < data_->TilesX; ++x)
            cache_->buildNavMeshTilesAt(x, z, mesh_.get());

    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 4096)))
        OutOfMemory();
}

NavSurface::~NavSurface() {
    for (CrowdMember* member : members_)
        if (member)
            member->crowdIndex = -1;
}

dtPolyRef NavSurface::Nearest(const Vector3& point, const float* halfExtents, const dtQueryFilter& filter,
                              float* nearest) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(&point.x, halfExtents, &filter, &ref, nearest)))
        return 0;
    return ref;
}

void NavSurface::MakeCrowd(int capacity) {
    DetourPtr<dtCrowd> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, MAX_MEMBER_RADIUS, mesh_.get()))
        OutOfMemory();
    for (int q = 0; q < 4; ++q) {
        auto params = AvoidanceParams(q, horizon_);
        crowd->setObstacleAvoidanceParams(q, &params);
    }
    for (size_t i = 0; i < filters_.size(); ++i)
        *crowd->getEditableFilter(static_cast<int>(i)) = filters_[i].Make();

    // Members move over with their paths and velocities, in their old order.
    std::vector<CrowdMember*> moved(static_cast<size_t>(capacity), nullptr);
    if (crowd_) {
        for (size_t i = 0; i < members_.size(); ++i) {
            CrowdMember* member = members_[i];
            if (!member)
                continue;
            const dtCrowdAgent* old = crowd_->getAgent(static_cast<int>(i));
            int index = crowd->addAgent(old->npos, &old->params);
            dtCrowdAgent* fresh = crowd->getEditableAgent(index);
            fresh->corridor.reset(old->corridor.getFirstPoly(), old->npos);
            fresh->corridor.setCorridor(old->corridor.getTarget(), old->corridor.getPath(),
                                        old->corridor.getPathCount());
            fresh->state = old->state;
            fresh->partial = old->partial;
            fresh->targetState = old->targetState;
            fresh->targetRef = old->targetRef;
            dtVcopy(fresh->targetPos, old->targetPos);
            dtVcopy(fresh->vel, old->vel);
            member->crowdIndex = index;
            moved[static_cast<size_t>(index)] = member;
        }
    }
    crowd_ = std::move(crowd);
    members_ = std::move(moved);
}

int NavSurface::AddMember(CrowdMember& member, const float* position, const dtCrowdAgentParams& params) {
    if (!crowd_)
        MakeCrowd(FIRST_CROWD_CAPACITY);
    int index = crowd_->addAgent(position, &params);
    if (index < 0) {
        MakeCrowd(static_cast<int>(members_.size()) * 2);
        index = crowd_->addAgent(position, &params);
        if (index < 0)
            OutOfMemory();
    }
    members_[static_cast<size_t>(index)] = &member;
    member.crowdIndex = index;
    return index;
}

void NavSurface::RemoveMember(CrowdMember& member) {
    int index = member.crowdIndex;
    if (crowd_ && index >= 0 && static_cast<size_t>(index) < members_.size() &&
        members_[static_cast<size_t>(index)] == &member) {
        crowd_->removeAgent(index);
        members_[static_cast<size_t>(index)] = nullptr;
    }
    member.crowdIndex = -1;
}

dtCrowdAgent* NavSurface::Agent(const CrowdMember& member) const {
    if (!crowd_ || member.crowdIndex < 0)
        return nullptr;
    return crowd_->getEditableAgent(member.crowdIndex);
}

unsigned char NavSurface::FilterSlot(const AreaFilter& filter) {
    auto it = std::find(filters_.begin(), filters_.end(), filter);
    if (it != filters_.end())
        return static_cast<unsigned char>(it - filters_.begin());
    // The crowd has 16 slots; past them, the oldest slot is given the new filter.
    size_t slot = filters_.size();
    if (slot < DT_CROWD_MAX_QUERY_FILTER_TYPE)
        filters_.push_back(filter);
    else
        filters_[slot = DT_CROWD_MAX_QUERY_FILTER_TYPE - 1] = filter;
    if (crowd_)
        *crowd_->getEditableFilter(static_cast<int>(slot)) = filter.Make();
    return static_cast<unsigned char>(slot);
}

void NavSurface::SetAvoidanceHorizon(float seconds) {
    if (horizon_ == seconds)
        return;
    horizon_ = seconds;
    if (!crowd_)
        return;
    for (int q = 0; q < 4; ++q) {
        auto params = AvoidanceParams(q, horizon_);
        crowd_->setObstacleAvoidanceParams(q, &params);
    }
}

void NavSurface::SubmitObstacle(const std::function<dtStatus()>& request) {
    dtStatus status = request();
    // The cache queues a limited number of requests; it takes more once the queue is worked off.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateCache();
        status = request();
    }
    if (dtStatusFailed(status))
        throw Runtime::Exception("Too many carving obstacles on one navigation mesh",
                                 Runtime::ExceptionKind::InvalidOperation);
}

dtObstacleRef NavSurface::AddCylinder(const Vector3& bottom, float radius, float height) {
    dtObstacleRef ref = 0;
    SubmitObstacle([&] { return cache_->addObstacle(&bottom.x, radius, height, &ref); });
    return ref;
}

dtObstacleRef NavSurface::AddBox(const Vector3& center, const Vector3& halfExtents, float yRadians) {
    dtObstacleRef ref = 0;
    SubmitObstacle([&] { return cache_->addBoxObstacle(&center.x, &halfExtents.x, yRadians, &ref); });
    return ref;
}

void NavSurface::RemoveObstacle(dtObstacleRef ref) {
    if (ref)
        SubmitObstacle([&] { return cache_->removeObstacle(ref); });
}

void NavSurface::UpdateCache() {
    // Each update rebuilds one touched tile; the mesh is brought fully up to date before agents move.
    bool upToDate = false;
    for (int i = 0; i < 4096 && !upToDate; ++i)
        if (dtStatusFailed(cache_->update(0, mesh_.get(), &upToDate)))
            break;
}

} // namespace Engine::Nav
