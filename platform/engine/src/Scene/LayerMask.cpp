/*
 * Translates between layer names and layer numbers and builds bit masks from names. All calls
 * share one table of 32 names, which can be edited and reset to its defaults.
 */
#include "Engine/Scene/LayerMask.h"
#include "Runtime/Exception.h"

#include <array>

ORRIN_DEFINE_TYPE(Engine::LayerMask, "LayerMask", Runtime::TypeKind::Struct)

namespace Engine {

namespace {

// Slots not set here stay empty and count as unnamed.
std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Terrain";
    names[9] = "Character";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}

} // namespace

// Without the empty check, an empty name would match the first unnamed slot. If two layers share a
// name, the lower number wins.
int LayerMask::NameToLayer(std::string_view layerName) {
    if (layerName.empty())
        return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<size_t>(i)] == layerName)
            return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31)
        return {};
    return Names()[static_cast<size_t>(layer)];
}

// "Default" and "Water" are layers 0 and 4, giving 1 | 16 = 17. Unknown names add nothing.
int LayerMask::GetMask(const std::vector<std::string>& layerNames) {
    unsigned mask = 0;
    for (const auto& name : layerNames) {
        int layer = NameToLayer(name);
        // The unsigned shift keeps layer 31 well defined.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31)
        throw Runtime::Exception("A layer must be in the range [0...31]", Runtime::ExceptionKind::Argument);
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = Defaults();
}

} // namespace Engine
