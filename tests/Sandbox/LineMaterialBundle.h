#pragma once

#include "TempDirectory.h"

#include <filesystem>

namespace Orrin {

// The resource manager as the host has it after start-up, with one bundle on disk that holds the
// border's line material and the sample map's sprite. Made once per process; the destructor takes the bundle
// and the tables away.
class LineMaterialBundle {
public:
    static constexpr const char* MATERIAL_NAME = "Material/LineRenderMaterial.mat";
    static constexpr const char* SPRITE_NAME = "Texture/Map/Grass.png";

    LineMaterialBundle();
    ~LineMaterialBundle();
    LineMaterialBundle(const LineMaterialBundle&) = delete;
    LineMaterialBundle& operator=(const LineMaterialBundle&) = delete;

    // The resource manager without its bundles, so that the material's bundle is not loaded; Install
    // loads it again.
    static void TakeAway();
    static void Install();

private:
    TempDirectory temp_;
    // Where the static operations find the bundle.
    static inline std::filesystem::path directory_;
};

} // namespace Orrin
