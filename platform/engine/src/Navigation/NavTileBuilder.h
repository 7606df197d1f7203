#pragma once

#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Navigation/NavMeshData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Nav {

// World-space triangles with the area of each (NavMesh::NOT_WALKABLE for ground agents cannot use).
struct NavGeometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<int> areas;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);
};

// Rasterises the geometry tile by tile with Recast into the layers the tile cache keeps.
std::shared_ptr<NavMeshData> BuildTiles(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                        std::vector<NavMeshLinkData> links);

} // namespace Engine::Nav
