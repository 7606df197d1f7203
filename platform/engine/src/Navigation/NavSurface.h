#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Navigation/NavTileCache.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::Nav {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T> using DetourPtr = std::unique_ptr<T, DetourDeleter>;

// A filter of an area mask with one cost per area.
struct AreaFilter {
    unsigned short flags = 0xFFFF;
    std::array<float, 32> costs{};

    dtQueryFilter Make() const;
    bool operator==(const AreaFilter&) const = default;
};

// Something that holds a place in a surface's crowd: an agent, or an obstacle that agents steer around.
// The crowd keeps `crowdIndex` right when it moves its members.
struct CrowdMember {
    int crowdIndex = -1;
};

// One added navigation data: its mesh, the tile cache that obstacles cut, a query of its own for
// searches and the crowd of the agents and obstacles on it.
class NavSurface {
public:
    NavSurface(int id, std::shared_ptr<NavMeshData> data, const std::shared_ptr<Object>& owner);
    ~NavSurface();
    NavSurface(const NavSurface&) = delete;
    NavSurface& operator=(const NavSurface&) = delete;

    int Id() const noexcept { return id_; }
    const NavMeshData& Data() const noexcept { return *data_; }
    int AgentTypeID() const noexcept { return data_->Settings.agentTypeID; }
    std::shared_ptr<Object> Owner() const { return owner_.lock(); }
    dtNavMesh& Mesh() const noexcept { return *mesh_; }
    dtNavMeshQuery& Query() const noexcept { return *query_; }
    dtTileCache& Cache() const noexcept { return *cache_; }
    // The half extents within which a point counts as on this mesh.
    const float* QueryExtents() const noexcept { return extents_; }

    // Nearest polygon within the half extents; 0 when none.
    dtPolyRef Nearest(const Vector3& point, const float* halfExtents, const dtQueryFilter& filter,
                      float* nearest) const;

    // The crowd, made on first use; it grows as members join.
    int AddMember(CrowdMember& member, const float* position, const dtCrowdAgentParams& params);
    void RemoveMember(CrowdMember& member);
    dtCrowdAgent* Agent(const CrowdMember& member) const;
    dtCrowd* Crowd() const noexcept { return crowd_.get(); }
    // The crowd's filter slot for a filter, shared by members with the same one.
    unsigned char FilterSlot(const AreaFilter& filter);
    void SetAvoidanceHorizon(float seconds);

    // Obstacles cut in the tile cache; the mesh follows at the next UpdateCache.
    dtObstacleRef AddCylinder(const Vector3& bottom, float radius, float height);
    dtObstacleRef AddBox(const Vector3& center, const Vector3& halfExtents, float yRadians);
    void RemoveObstacle(dtObstacleRef ref);
    void UpdateCache();

private:
    void MakeCrowd(int capacity);
    void SubmitObstacle(const std::function<dtStatus()>& request);

    int id_;
    std::shared_ptr<NavMeshData> data_;
    std::weak_ptr<Object> owner_;
    PlainCompressor compressor_;
    dtTileCacheAlloc alloc_;
    std::unique_ptr<MeshProcess> process_;
    DetourPtr<dtNavMesh> mesh_;
    DetourPtr<dtTileCache> cache_;
    DetourPtr<dtNavMeshQuery> query_;
    DetourPtr<dtCrowd> crowd_;
    std::vector<CrowdMember*> members_;
    std::vector<AreaFilter> filters_;
    float horizon_ = 2.0f;
    float extents_[3];
};

} // namespace Engine::Nav
