#pragma once

#include "Runtime/Type.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A set of layers as bits, and the project's table of layer names (0..31).
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    // Explicit, so that a mask boxes as a mask and not as the integer it converts to.
    explicit constexpr operator int() const { return value; }

    int get_value() const { return value; }
    void set_value(int mask) { value = mask; }

    // The layer's number, or -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& layerNames);

    // The table: by default "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5,
    // "Terrain" 8 and "Character" 9. A layer outside 0..31 raises an argument failure.
    static void SetLayerName(int layer, std::string name);
    static void ResetLayerNames();

    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::LayerMask);
