#pragma once

#include "Engine/Navigation/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <vector>

namespace Engine::Nav {

// Tile layers are kept as they are: the layers are small and memory is cheaper than a codec here.
struct PlainCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Layers carry area + 1, since 0 means no walkable ground; polygons get the area back and a filter flag.
constexpr uint8_t LayerAreaOf(int area) {
    return static_cast<uint8_t>(area + 1);
}
// One filter bit per area below 15; the areas from 15 up share the last bit (Detour has 16).
constexpr unsigned short FlagOfArea(int area) {
    return static_cast<unsigned short>(1u << (area < 15 ? area : 15));
}
constexpr unsigned short FlagsOfMask(int areaMask) {
    auto mask = static_cast<uint32_t>(areaMask);
    return static_cast<unsigned short>((mask & 0x7FFFu) | ((mask >> 15) != 0 ? 0x8000u : 0u));
}

// Turns the rebuilt polygons of a tile into the navigation mesh's: areas and flags, and the links.
class MeshProcess : public dtTileCacheMeshProcess {
public:
    explicit MeshProcess(const std::vector<NavMeshLinkData>& links);
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

private:
    std::vector<float> verts_;
    std::vector<float> radii_;
    std::vector<unsigned char> directions_;
    std::vector<unsigned char> areas_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned int> ids_;
};

} // namespace Engine::Nav
