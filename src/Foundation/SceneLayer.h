#pragma once

#include <cstdint>

namespace Orrin {

// The depth bands of the world's renderers, one per layer: render order 0 lies at the layer's far depth,
// each higher order DEPTH_PRECISION nearer, down to far - DEPTH_BETWEEN_LAYER at MAX_RENDER_ORDER.
// The table (Terrain 900, Character 800) is built on first use; when the two layers resolve to the same
// number it cannot be built, and every operation raises the duplicate-key failure.
class SceneLayer {
public:
    static constexpr float INVALID_DEPTH = -1.0f;
    static constexpr float DEPTH_BETWEEN_LAYER = 99.999f;
    static constexpr float DEPTH_PRECISION = 0.001f;
    static constexpr int32_t MAX_RENDER_ORDER = 99999;

    SceneLayer() = delete;

    // The layer's far depth, or INVALID_DEPTH for a layer without a band.
    static float GetFarDepth(int32_t layer);
    // The depth of MAX_RENDER_ORDER, or INVALID_DEPTH.
    static float GetNearDepth(int32_t layer);
    // far + renderOrder * -DEPTH_PRECISION in single precision; INVALID_DEPTH for an order outside
    // 0..MAX_RENDER_ORDER or a layer without a band.
    static float GetDepth(int32_t layer, int32_t renderOrder);

    // Builds the table again at next use, from the layer numbers of that time.
    static void Reset();
};

} // namespace Orrin
