#pragma once

#include <cstdint>

namespace Orrin {

class Sandbox;

// The engine layer and the depths of a map's views. Terrain layer i lies at render order i of the
// "Terrain" band and the border one order nearer than the last layer, so a higher layer index draws in
// front and the border in front of every layer; nothing else orders them.
class SandboxConst {
public:
    SandboxConst() = delete;

    // The engine layer named "Terrain".
    static int32_t Layer();
    // The map is not used: every map's layer i shares one depth.
    static float GetTerrainRendererDepth(const Sandbox& sandbox, int index);
    static float GetBorderRendererDepth(const Sandbox& sandbox);
};

} // namespace Orrin
