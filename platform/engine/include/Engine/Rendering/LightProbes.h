#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/SphericalHarmonicsL2.h"
#include "Engine/Scene/Object.h"

#include <vector>

namespace Engine {

// A scene's baked light probes: where each probe sits and the light baked at it, with the cells of the
// tetrahedral structure built over the positions. The static queries work on the probes of the scene's
// lightmap settings.
class LightProbes : public Object {
    ORRIN_OBJECT_TYPE(LightProbes)

public:
    LightProbes() = default;
    // Baked probes: one light value per position (else an argument failure), and the structure's cells.
    LightProbes(std::vector<Vector3> positions, std::vector<SphericalHarmonicsL2> bakedProbes,
                int cellCount = 0);

    const std::vector<Vector3>& get_positions() const { return positions_; }
    const std::vector<SphericalHarmonicsL2>& get_bakedProbes() const { return bakedProbes_; }
    // One value per probe; another count is refused and the baked values stay.
    void set_bakedProbes(std::vector<SphericalHarmonicsL2> probes);
    int get_count() const { return static_cast<int>(positions_.size()); }
    int get_cellCount() const { return cellCount_; }

    // Rebuilds the tetrahedral structure after probes were added or removed. The headless engine keeps
    // the structure baked with the probes and interpolates without it, so there is nothing to rebuild.
    static void Tetrahedralize() {}
    static void TetrahedralizeAsync() {}

    // The light and the occlusion of mixed lights at each position, one of each per position, written
    // into `lightProbes` and `occlusionProbes` in place of what they held. The light blends the scene's
    // probes by inverse squared distance, so at a probe's position it is that probe's; without probes it
    // is black. No mixed lights are baked headless, so every occlusion is 0.
    static void CalculateInterpolatedLightAndOcclusionProbes(const std::vector<Vector3>& positions,
                                                             std::vector<SphericalHarmonicsL2>& lightProbes,
                                                             std::vector<Vector4>& occlusionProbes);

private:
    std::vector<Vector3> positions_;
    std::vector<SphericalHarmonicsL2> bakedProbes_;
    int cellCount_ = 0;
};

} // namespace Engine
