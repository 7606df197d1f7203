#pragma once

#include "Engine/Scene/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class LightmapData;
class LightProbes;

// The baked lighting of the loaded scene: its lightmaps and its light probes. Static state, as the scene
// has one of each; ResetEngine clears both.
class LightmapSettings : public Object {
    ORRIN_OBJECT_TYPE(LightmapSettings)

public:
    LightmapSettings() = delete;

    // The lightmaps, by the index renderers use; an entry may be empty.
    static const std::vector<std::shared_ptr<LightmapData>>& get_lightmaps();
    static void set_lightmaps(std::vector<std::shared_ptr<LightmapData>> lightmaps);
    static const std::shared_ptr<LightProbes>& get_lightProbes();
    static void set_lightProbes(std::shared_ptr<LightProbes> probes);

    static void Reset();
};

} // namespace Engine
