/*
 * Estimates baked lighting at arbitrary positions from the light probes currently held by
 * LightmapSettings. Each result is an average of all probes, weighted by inverse squared distance.
 * Positions and baked values are parallel arrays, so the constructor and the setter both refuse
 * counts that differ.
 */
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/LightmapSettings.h"
#include "Runtime/Exception.h"

#include <string>

ORRIN_DEFINE_OBJECT_TYPE(Engine::LightProbes, "LightProbes", Engine::Object)
ORRIN_DEFINE_TYPE(Engine::SphericalHarmonicsL2, "SphericalHarmonicsL2", Runtime::TypeKind::Struct)

namespace Engine {

namespace {

void CheckProbeCount(size_t positions, size_t probes) {
    if (positions != probes)
        throw Runtime::Exception("The light probes hold " + std::to_string(positions) + " probes, not " +
                                     std::to_string(probes),
                                 Runtime::ExceptionKind::Argument);
}

SphericalHarmonicsL2 Interpolate(const LightProbes* probes, const Vector3& at) {
    SphericalHarmonicsL2 light;
    if (probes == nullptr || probes->get_count() == 0)
        return light;
    const auto& positions = probes->get_positions();
    const auto& baked = probes->get_bakedProbes();
    float total = 0.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float distance = Vector3::SqrMagnitude(positions[i] - at);
        // A point exactly on a probe takes that probe's value, which also avoids dividing by zero
        // below.
        if (distance == 0.0f)
            return baked[i];
        const float weight = 1.0f / distance;
        light += baked[i] * weight;
        total += weight;
    }
    // Dividing by the total makes the weights add up to 1: probes at distances 1 and 2 weigh 1 and
    // 0.25, so they contribute 0.8 and 0.2.
    return light * (1.0f / total);
}

} // namespace

LightProbes::LightProbes(std::vector<Vector3> positions, std::vector<SphericalHarmonicsL2> bakedProbes,
                         int cellCount)
    : positions_(std::move(positions)), bakedProbes_(std::move(bakedProbes)), cellCount_(cellCount) {
    CheckProbeCount(positions_.size(), bakedProbes_.size());
}

void LightProbes::set_bakedProbes(std::vector<SphericalHarmonicsL2> probes) {
    CheckAlive();
    // Checked before the move, so a refused array leaves the old probes in place.
    CheckProbeCount(positions_.size(), probes.size());
    bakedProbes_ = std::move(probes);
}

void LightProbes::CalculateInterpolatedLightAndOcclusionProbes(const std::vector<Vector3>& positions,
                                                               std::vector<SphericalHarmonicsL2>& lightProbes,
                                                               std::vector<Vector4>& occlusionProbes) {
    const LightProbes* probes = LightmapSettings::get_lightProbes().get();
    // Destroyed probes are treated like missing ones, and each position then gets default
    // harmonics.
    if (!Object::IsAlive(probes))
        probes = nullptr;
    std::vector<SphericalHarmonicsL2> light;
    light.reserve(positions.size());
    for (const Vector3& position : positions)
        light.push_back(Interpolate(probes, position));
    lightProbes = std::move(light);
    // Occlusion is not interpolated: each position receives a default Vector4, replacing whatever
    // the buffer held.
    occlusionProbes.assign(positions.size(), Vector4());
}

} // namespace Engine
