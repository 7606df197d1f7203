#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A jump or a ladder between two points of the mesh that agents may take: an off-mesh link.
struct NavMeshLinkData {
    Vector3 startPosition;
    Vector3 endPosition;
    float width = 0.5f;
    bool bidirectional = true;
    int area = 2;
};

// Built navigation data: the layers of each tile as the tile cache keeps them, so that obstacles can cut
// them at run time, with the links and the settings they were built with. Added to the navigation
// through NavMesh::AddNavMeshData; one data may be added several times.
class NavMeshData : public Object {
    ORRIN_OBJECT_TYPE(NavMeshData)

public:
    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = default;

    // The data as the bytes a bundle carries ("NavMeshData" assets), and back; bytes that are not such
    // data, or are cut short, raise an argument failure.
    std::string Serialize() const;
    static std::shared_ptr<NavMeshData> Deserialize(std::string_view bytes);

    const NavMeshBuildSettings& get_buildSettings() const { return Settings; }
    const Bounds& get_sourceBounds() const { return SourceBounds; }

    // One tile-cache layer of the tile at (TileX, TileZ), as the builder compressed it.
    struct Layer {
        int TileX = 0;
        int TileZ = 0;
        std::vector<uint8_t> Bytes;
    };

    NavMeshBuildSettings Settings;
    Bounds SourceBounds;
    // The corner of tile (0, 0) and the number of tiles along x and z.
    Vector3 Origin;
    int TilesX = 0;
    int TilesZ = 0;
    std::vector<Layer> Layers;
    std::vector<NavMeshLinkData> Links;
};

} // namespace Engine
