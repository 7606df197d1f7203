/*
 * Turns built navigation data into one string of bytes and back. Fields carry no names or tags, so
 * Serialize and Deserialize must go through them in exactly the same order, and a change to one
 * needs the same change in the other. Reader throws as soon as something is missing, and
 * Deserialize also refuses values out of range, malformed layers and leftover bytes, so a caller
 * gets a complete object or an exception.
 */
#include "Engine/Navigation/NavMeshData.h"

#include "Runtime/Exception.h"

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>
#include <type_traits>

// The bytes of built navigation data: the magic "ORNAV001", then little-endian fields in the order
// written below; each layer is a tile-cache layer as the builder keeps it (its header, then heights,
// areas and connections of width x height cells).
namespace Engine {

namespace {

// Eight characters without a closing zero, so it is compared by size and not as a C string.
constexpr char MAGIC[8] = {'O', 'R', 'N', 'A', 'V', '0', '0', '1'};

// Copies values as they lie in memory, so the little-endian format relies on the machine being
// little-endian.
class Writer {
public:
    template <class T> void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Preferred over the template for vectors, writing three separate components so that the
    // format doesn't depend on the layout of Vector3.
    void Put(const Vector3& v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    void Bytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }
    // Moves the buffer out, so it is the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Holds a view, not a copy, so the bytes must outlive the reader. at_ never passes the end, which
// Take relies on.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T> T Get() {
        T value;
        // Copied rather than cast, because a field may start at any offset, aligned or not.
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }
    Vector3 GetVector3() {
        // Declared one after another to fix the reading order; as arguments of a single call, the
        // three reads could happen in any order.
        float x = Get<float>(), y = Get<float>(), z = Get<float>();
        return {x, y, z};
    }
    const char* Take(size_t size) {
        // Compared with what is left, since at_ + size could overflow. With 10 bytes and at_ at 8,
        // asking for 4 fails because only 2 remain.
        if (size > bytes_.size() - at_)
            Fail("cut short");
        const char* p = bytes_.data() + at_;
        at_ += size;
        return p;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    [[noreturn]] static void Fail(const char* why) {
        throw Runtime::Exception(std::string("Bad navigation data: ") + why,
                                 Runtime::ExceptionKind::Argument);
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// A layer is exactly its header and three bytes per cell, for a tile inside the data.
void CheckLayer(const NavMeshData& data, const NavMeshData::Layer& layer) {
    if (layer.Bytes.size() < sizeof(dtTileCacheLayerHeader))
        Reader::Fail("a layer without its header");
    dtTileCacheLayerHeader header;
    std::memcpy(&header, layer.Bytes.data(), sizeof header);
    size_t cells = static_cast<size_t>(header.width) * header.height;
    // Rounds the header up to a multiple of four, where the cells begin: 54 would become 56.
    size_t headerSize = (sizeof(dtTileCacheLayerHeader) + 3) & ~size_t{3};
    // For 48 x 48 cells, exactly 3 x 2304 = 6912 bytes must follow the header. The tile must also
    // match the one stored beside the layer.
    if (header.magic != DT_TILECACHE_MAGIC || header.version != DT_TILECACHE_VERSION || cells == 0 ||
        layer.Bytes.size() != headerSize + cells * 3 || header.tx != layer.TileX ||
        header.ty != layer.TileZ || layer.TileX < 0 || layer.TileX >= data.TilesX || layer.TileZ < 0 ||
        layer.TileZ >= data.TilesZ)
        Reader::Fail("a malformed layer");
}

} // namespace

std::string NavMeshData::Serialize() const {
    Writer w;
    w.Bytes(MAGIC, sizeof MAGIC);
    // The braces fix the width at 32 bits and refuse to compile if the field ever becomes a wider
    // type.
    w.Put(int32_t{Settings.agentTypeID});
    w.Put(Settings.agentRadius);
    w.Put(Settings.agentHeight);
    w.Put(Settings.agentClimb);
    w.Put(Settings.agentSlope);
    w.Put(Settings.voxelSize);
    w.Put(int32_t{Settings.tileSize});
    w.Put(Settings.minRegionArea);
    w.Put(SourceBounds.center);
    w.Put(SourceBounds.extents);
    w.Put(Origin);
    w.Put(int32_t{TilesX});
    w.Put(int32_t{TilesZ});
    w.Put(static_cast<uint32_t>(Layers.size()));
    for (const Layer& layer : Layers) {
        w.Put(int32_t{layer.TileX});
        w.Put(int32_t{layer.TileZ});
        // The size goes first, as the reader has no other way to find where the layer ends.
        w.Put(static_cast<uint32_t>(layer.Bytes.size()));
        w.Bytes(layer.Bytes.data(), layer.Bytes.size());
    }
    w.Put(static_cast<uint32_t>(Links.size()));
    for (const NavMeshLinkData& link : Links) {
        w.Put(link.startPosition);
        w.Put(link.endPosition);
        w.Put(link.width);
        w.Put(uint8_t{link.bidirectional});
        w.Put(int32_t{link.area});
    }
    return w.Take();
}

std::shared_ptr<NavMeshData> NavMeshData::Deserialize(std::string_view bytes) {
    Reader r(bytes);
    if (std::memcmp(r.Take(sizeof MAGIC), MAGIC, sizeof MAGIC) != 0)
        Reader::Fail("not navigation data");
    auto data = std::make_shared<NavMeshData>();
    NavMeshBuildSettings& s = data->Settings;
    s.agentTypeID = r.Get<int32_t>();
    s.agentRadius = r.Get<float>();
    s.agentHeight = r.Get<float>();
    s.agentClimb = r.Get<float>();
    s.agentSlope = r.Get<float>();
    s.voxelSize = r.Get<float>();
    s.tileSize = r.Get<int32_t>();
    s.minRegionArea = r.Get<float>();
    data->SourceBounds.center = r.GetVector3();
    data->SourceBounds.extents = r.GetVector3();
    data->Origin = r.GetVector3();
    data->TilesX = r.Get<int32_t>();
    data->TilesZ = r.Get<int32_t>();
    // Written as negations so that NaN is refused too: every ordered comparison with NaN is false,
    // so !(NaN > 0) is true.
    if (!(s.voxelSize > 0) || s.tileSize < 16 || s.tileSize > 255 || !(s.agentHeight > 0) ||
        !(s.agentRadius >= 0) || !(s.agentClimb >= 0) || data->TilesX < 0 || data->TilesZ < 0 ||
        data->TilesX > 4096 || data->TilesZ > 4096)
        Reader::Fail("settings out of range");
    // Nothing is reserved from the count; one that is too large ends in an exception when the
    // bytes run out.
    auto layers = r.Get<uint32_t>();
    for (uint32_t i = 0; i < layers; ++i) {
        Layer layer;
        layer.TileX = r.Get<int32_t>();
        layer.TileZ = r.Get<int32_t>();
        auto size = r.Get<uint32_t>();
        // Take checks the size against the remaining bytes before any memory is allocated for the
        // layer.
        const char* body = r.Take(size);
        layer.Bytes.assign(body, body + size);
        // Needs TilesX and TilesZ, which is why they come before the layers in the format.
        CheckLayer(*data, layer);
        data->Layers.push_back(std::move(layer));
    }
    auto links = r.Get<uint32_t>();
    for (uint32_t i = 0; i < links; ++i) {
        NavMeshLinkData link;
        link.startPosition = r.GetVector3();
        link.endPosition = r.GetVector3();
        link.width = r.Get<float>();
        link.bidirectional = r.Get<uint8_t>() != 0;
        link.area = r.Get<int32_t>();
        if (link.area < 0 || link.area > 31)
            Reader::Fail("a link outside the 32 areas");
        data->Links.push_back(link);
    }
    if (!r.AtEnd())
        Reader::Fail("bytes after the end");
    return data;
}

} // namespace Engine
