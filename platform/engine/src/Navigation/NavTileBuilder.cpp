/*
 * Turns triangle geometry into the tile layers of a navigation mesh by voxelising it with Recast.
 * BuildTiles validates the settings through MakeConfig, derives the origin and tile grid from the
 * geometry's bounds, and rates the triangles by slope once. One TileRasteriser then sorts the
 * triangles into tiles, and its Build is called for each tile in turn, appending that tile's
 * layers to the result. The helpers share one numbering: triangle i owns three entries of tris
 * from i * 3 and one entry of areas, so these arrays must stay in step.
 */
#include "Navigation/NavTileBuilder.h"

#include "Engine/Navigation/NavMesh.h"
#include "Navigation/NavTileCache.h"
#include "Runtime/Exception.h"

#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine::Nav {

namespace {

// One deleter overloaded for the three Recast types, so each is released by its own Recast
// function, also when Build throws or returns early.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

struct TileConfig {
    rcConfig cfg{};
    float tileWorld = 0;
};

TileConfig MakeConfig(const NavMeshBuildSettings& s) {
    // Written as !(x > 0), the tests also reject NaN. The limit of 255 matters to Build, which
    // stores a layer's width and height in single bytes.
    if (!(s.voxelSize > 0) || s.tileSize < 16 || s.tileSize > 255 || !(s.agentHeight > 0) ||
        s.agentRadius < 0)
        throw Runtime::Exception("Navigation build settings out of range", Runtime::ExceptionKind::Argument);
    TileConfig t;
    rcConfig& c = t.cfg;
    c.cs = s.voxelSize;
    c.ch = s.voxelSize * 0.5f;
    c.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or a
    // better climber than the real one.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
    c.mergeRegionArea = c.minRegionArea * 4;
    c.maxVertsPerPoly = 6;
    c.tileSize = s.tileSize;
    // Erosion eats inwards from the edge of the voxel field as well, so the border has to be at
    // least the radius wide, or tiles would come out with gaps along their seams.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    t.tileWorld = static_cast<float>(c.tileSize) * c.cs;
    return t;
}

// Ground no steeper than the agent's slope is walkable in its area; the rest blocks. Either side of a
// triangle may face up: the top of what is rasterised is what agents stand on.
std::vector<unsigned char> TriangleAreas(const NavGeometry& g, float slopeDegrees) {
    // The up part of a unit normal is the cosine of the slope, so a larger value means flatter
    // ground. For a limit of 45 degrees minUp is about 0.707, and a 30 degree face with 0.866
    // passes.
    const float minUp = std::cos(slopeDegrees * 3.14159265f / 180.0f);
    size_t n = g.tris.size() / 3;
    // Triangles skipped or refused below keep RC_NULL_AREA. Build still rasterises them, so they
    // block space instead of vanishing.
    std::vector<unsigned char> areas(n, RC_NULL_AREA);
    for (size_t i = 0; i < n; ++i) {
        if (g.areas[i] == NavMesh::NOT_WALKABLE)
            continue;
        const float* a = &g.verts[g.tris[i * 3] * 3];
        const float* b = &g.verts[g.tris[i * 3 + 1] * 3];
        const float* c = &g.verts[g.tris[i * 3 + 2] * 3];
        float e0[3], e1[3], normal[3];
        dtVsub(e0, b, a);
        dtVsub(e1, c, a);
        dtVcross(normal, e0, e1);
        float len = dtVlen(normal);
        // The length test comes first, since a triangle with no area has a zero normal and would
        // divide by zero.
        if (len > 0 && std::fabs(normal[1]) / len > minUp)
            areas[i] = LayerAreaOf(g.areas[i]);
    }
    return areas;
}

// Sorts the triangles into tiles once, then voxelises one tile per Build call. It holds references
// to the geometry and the config, so both must outlive it, and its buffers are reused between
// calls, so calls must not overlap.
class TileRasteriser {
public:
    TileRasteriser(const NavGeometry& g, const TileConfig& t, const Vector3& origin, int tilesX, int tilesZ)
        : geometry_(g), config_(t), origin_(origin), tilesX_(tilesX), tilesZ_(tilesZ),
          bins_(static_cast<size_t>(tilesX * tilesZ)) {
        // Each triangle goes to the tiles its footprint, grown by the border, touches.
        const float border = static_cast<float>(t.cfg.borderSize) * t.cfg.cs;
        // Growing the footprint gives a tile the ground just outside it. With tileWorld 16, a
        // border of 1.25 and the origin at 0, a triangle from x 17 to 18 spans 15.75 to 19.25, so
        // it goes to tile 0 as well as tile 1.
        for (size_t i = 0; i < g.tris.size() / 3; ++i) {
            float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const float* v = &g.verts[g.tris[i * 3 + k] * 3];
                minX = std::min(minX, v[0]);
                maxX = std::max(maxX, v[0]);
                minZ = std::min(minZ, v[2]);
                maxZ = std::max(maxZ, v[2]);
            }
            // The border can push triangles at the rim to column -1 or tilesX, so the range is
            // clamped to the grid before it is used as an index.
            int x0 = std::max(0, static_cast<int>(std::floor((minX - border - origin.x) / t.tileWorld)));
            int x1 =
                std::min(tilesX - 1, static_cast<int>(std::floor((maxX + border - origin.x) / t.tileWorld)));
            int z0 = std::max(0, static_cast<int>(std::floor((minZ - border - origin.z) / t.tileWorld)));
            int z1 =
                std::min(tilesZ - 1, static_cast<int>(std::floor((maxZ + border - origin.z) / t.tileWorld)));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x)
                    bins_[static_cast<size_t>(z * tilesX + x)].push_back(static_cast<int>(i));
        }
    }

    // Runs the Recast stages for one tile: solid spans, filters, compact field, erosion, layers.
    // `areas` is indexed by triangle number over the whole geometry, not by place in the bin. A
    // tile that no triangle touches adds nothing to `out`.
    void Build(int tx, int tz, const std::vector<unsigned char>& areas, float minY, float maxY,
               std::vector<NavMeshData::Layer>& out) {
        const auto& bin = bins_[static_cast<size_t>(tz * tilesX_ + tx)];
        if (bin.empty())
            return;
        // A copy, because the bounds differ per tile while the config is shared by all of them.
        rcConfig cfg = config_.cfg;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // The bounds include the border and have to span exactly cfg.width cells. For tile 1 in
        // the example at MakeConfig they run from 14.75 to 33.25, which is 18.5 units or 74 cells
        // of 0.25.
        cfg.bmin[0] = origin_.x + static_cast<float>(tx) * config_.tileWorld - border;
        cfg.bmin[1] = minY;
        cfg.bmin[2] = origin_.z + static_cast<float>(tz) * config_.tileWorld - border;
        cfg.bmax[0] = origin_.x + static_cast<float>(tx + 1) * config_.tileWorld + border;
        cfg.bmax[1] = maxY;
        cfg.bmax[2] = origin_.z + static_cast<float>(tz + 1) * config_.tileWorld + border;

        tris_.clear();
        triAreas_.clear();
        for (int i : bin) {
            // Only the indices are gathered per tile. They still point into the full vertex array,
            // which is why that array is passed whole to the rasteriser.
            tris_.insert(tris_.end(), &geometry_.tris[static_cast<size_t>(i) * 3],
                         &geometry_.tris[static_cast<size_t>(i) * 3] + 3);
            triAreas_.push_back(areas[static_cast<size_t>(i)]);
        }
        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!solid ||
            !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            throw Runtime::Exception("Out of memory building the navigation mesh");
        rcRasterizeTriangles(&ctx_, geometry_.verts.data(), static_cast<int>(geometry_.verts.size() / 3),
                             tris_.data(), triAreas_.data(), static_cast<int>(triAreas_.size()), *solid,
                             cfg.walkableClimb);
        // The order matters: the first filter can make spans walkable, while the next two only
        // take walkability away. Run last, it could bring back ledges and low gaps they had ruled
        // out.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);

        RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
            throw Runtime::Exception("Out of memory building the navigation mesh");
        // The later stages need only the compact form, so the solid one is freed before they
        // allocate.
        solid.reset();
        // Pulls walkable ground back from walls and drops by the agent's radius, so a path can
        // treat the agent as a point.
        if (cfg.walkableRadius > 0)
            rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf);
        // Floors above one another, such as a bridge over a road, are split into separate layers,
        // since a layer holds one height per cell. The border is cut off here, leaving tileSize
        // cells a side.
        RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&ctx_, *chf, cfg.borderSize, cfg.walkableHeight, *layers))
            return;
        for (int i = 0; i < layers->nlayers; ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            // Detour names the second grid axis y; here it runs along world z. The same goes for
            // miny and maxy below.
            header.ty = tz;
            header.tlayer = i;
            dtVcopy(header.bmin, layer.bmin);
            dtVcopy(header.bmax, layer.bmax);
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int size = 0;
            if (dtStatusFailed(dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas,
                                                     layer.cons, &data, &size)))
                throw Runtime::Exception("Out of memory building the navigation mesh");
            // Copied into a vector the result owns, since `data` comes from Detour's allocator and
            // must go back through dtFree.
            out.push_back({tx, tz, std::vector<uint8_t>(data, data + size)});
            dtFree(data);
        }
    }

private:
    const NavGeometry& geometry_;
    const TileConfig& config_;
    Vector3 origin_;
    int tilesX_, tilesZ_;
    // Triangle numbers per tile, at z * tilesX_ + x. A triangle near a seam appears in several
    // bins.
    std::vector<std::vector<int>> bins_;
    std::vector<int> tris_;
    std::vector<unsigned char> triAreas_;
    // False turns off Recast's logging and timers.
    rcContext ctx_{false};
    PlainCompressor compressor_;
};

} // namespace

// Vertices are not shared between triangles: the first call adds indices 0, 1, 2 and the second 3,
// 4, 5. The base has to be read before the vertices are appended.
void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    int base = static_cast<int>(verts.size() / 3);
    verts.insert(verts.end(), {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
    tris.insert(tris.end(), {base, base + 1, base + 2});
    areas.push_back(area);
}

// Throws on settings out of range even when there is no geometry. Empty geometry gives data that
// carries the settings and links but no layers.
std::shared_ptr<NavMeshData> BuildTiles(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                        std::vector<NavMeshLinkData> links) {
    TileConfig config = MakeConfig(settings);
    auto data = std::make_shared<NavMeshData>();
    data->Settings = settings;
    data->Links = std::move(links);
    // rcCalcBounds reads the first vertex unconditionally, so it must not be reached without one.
    if (geometry.tris.empty())
        return data;

    float bmin[3], bmax[3];
    rcCalcBounds(geometry.verts.data(), static_cast<int>(geometry.verts.size() / 3), bmin, bmax);
    data->SourceBounds =
        Bounds({(bmin[0] + bmax[0]) * 0.5f, (bmin[1] + bmax[1]) * 0.5f, (bmin[2] + bmax[2]) * 0.5f},
               {bmax[0] - bmin[0], bmax[1] - bmin[1], bmax[2] - bmin[2]});
    data->Origin = {bmin[0], bmin[1], bmin[2]};
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, config.cfg.cs, &gw, &gh);
    // Rounds up so that a partly filled tile counts: 130 cells with tileSize 64 give (130 + 63) /
    // 64 = 3 tiles, and 128 cells give 2.
    data->TilesX = (gw + settings.tileSize - 1) / settings.tileSize;
    data->TilesZ = (gh + settings.tileSize - 1) / settings.tileSize;

    // Rated once for the whole geometry, as a triangle may be rasterised in several tiles.
    std::vector<unsigned char> areas = TriangleAreas(geometry, settings.agentSlope);
    TileRasteriser rasteriser(geometry, config, data->Origin, data->TilesX, data->TilesZ);
    // Room above the highest ground for the agent to stand.
    float maxY = bmax[1] + settings.agentHeight;
    for (int z = 0; z < data->TilesZ; ++z)
        for (int x = 0; x < data->TilesX; ++x)
            rasteriser.Build(x, z, areas, bmin[1], maxY, data->Layers);
    return data;
}

} // namespace Engine::Nav
