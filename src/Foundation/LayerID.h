#pragma once

#include <cstdint>

namespace Orrin {

// The engine's layer numbers of the LayerName layers, looked up by name once, on first use. A name the
// engine does not know gets the engine's answer for it (-1).
class LayerID {
public:
    LayerID() = delete;

    static int32_t Default();
    static int32_t TransparentFx();
    static int32_t IgnoreRaycast();
    static int32_t Water();
    static int32_t UI();
    static int32_t Terrain();
    static int32_t Character();

    // Looks the numbers up again at next use (after the engine's layer table changed).
    static void Reset();
};

} // namespace Orrin
