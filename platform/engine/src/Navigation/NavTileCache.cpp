/*
 * Supplies the two hooks the tile cache calls: a compressor that copies bytes unchanged, and a
 * mesh process that restores areas, sets filter flags and hands over the links of a rebuilt tile.
 * The link arrays are filled once in the constructor and lent to Detour by pointer, so a
 * MeshProcess must outlive the tile builds that use it.
 */
#include "Navigation/NavTileCache.h"

#include <DetourNavMeshBuilder.h>

#include <cstring>

namespace Engine::Nav {

dtStatus PlainCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                   unsigned char* compressed, const int maxCompressedSize,
                                   int* compressedSize) {
    // Checked before copying, so a failure leaves the output and its size untouched.
    if (bufferSize > maxCompressedSize)
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                     unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize)
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

MeshProcess::MeshProcess(const std::vector<NavMeshLinkData>& links) {
    unsigned int id = 1;
    for (const auto& link : links) {
        const Vector3& a = link.startPosition;
        const Vector3& b = link.endPosition;
        // The arrays run in parallel: link i owns six floats here and one entry in each of the
        // others, and gets id i + 1.
        verts_.insert(verts_.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        radii_.push_back(link.width * 0.5f);
        directions_.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        areas_.push_back(static_cast<unsigned char>(link.area));
        flags_.push_back(FlagOfArea(link.area));
        ids_.push_back(id++);
    }
}

void MeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                          unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Undoes LayerAreaOf: a stored 3 becomes area 2 with flag 4. Detour's own walkable value
        // is taken as area 0 and not shifted.
        int area = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? 0 : polyAreas[i] - 1;
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = FlagOfArea(area);
    }
    // Detour keeps the links whose start lies in this tile.
    params->offMeshConVerts = verts_.data();
    params->offMeshConRad = radii_.data();
    params->offMeshConDir = directions_.data();
    params->offMeshConAreas = areas_.data();
    params->offMeshConFlags = flags_.data();
    params->offMeshConUserID = ids_.data();
    params->offMeshConCount = static_cast<int>(ids_.size());
}

} // namespace Engine::Nav
