/*
 * Answers depth queries from one table that maps a layer number to its far depth. Every query
 * fetches the table before testing its arguments, so a table that can't be built raises even for
 * an invalid render order. Near and per-order depths are derived from the far depth, and Reset
 * empties the cache.
 */
#include "Foundation/SceneLayer.h"

#include "Foundation/LayerID.h"
#include "Runtime/Exception.h"

#include <map>
#include <optional>

namespace Orrin {

namespace {

std::optional<std::map<int32_t, float>>& Cache() {
    static std::optional<std::map<int32_t, float>> table;
    return table;
}

const std::map<int32_t, float>& DepthRanges() {
    auto& table = Cache();
    if (!table) {
        // Filled locally and moved into the cache once complete, so a throw leaves the cache empty
        // and the next query tries again.
        std::map<int32_t, float> ranges;
        ranges.emplace(LayerID::Terrain(), 900.0f);
        if (!ranges.emplace(LayerID::Character(), 800.0f).second)
            throw Runtime::Exception("An item with the same key has already been added.",
                                     Runtime::ExceptionKind::Argument);
        table = std::move(ranges);
    }
    return *table;
}

} // namespace

float SceneLayer::GetFarDepth(int32_t layer) {
    const auto& ranges = DepthRanges();
    auto it = ranges.find(layer);
    return it == ranges.end() ? INVALID_DEPTH : it->second;
}

float SceneLayer::GetNearDepth(int32_t layer) {
    const auto& ranges = DepthRanges();
    auto it = ranges.find(layer);
    return it == ranges.end() ? INVALID_DEPTH : it->second - DEPTH_BETWEEN_LAYER;
}

float SceneLayer::GetDepth(int32_t layer, int32_t renderOrder) {
    const auto& ranges = DepthRanges();
    if (renderOrder < 0 || renderOrder > MAX_RENDER_ORDER)
        return INVALID_DEPTH;
    auto it = ranges.find(layer);
    if (it == ranges.end())
        return INVALID_DEPTH;
    // Two single-precision steps, never fused, so every platform gives the same depths.
    float offset = static_cast<float>(renderOrder) * -DEPTH_PRECISION;
    // Terrain at order 1000 gives 900 - 1 = 899; at 99999 about 800.001, still farther than
    // Character's 800.
    return it->second + offset;
}

void SceneLayer::Reset() {
    Cache().reset();
}

} // namespace Orrin
