/*
 * Holds the process-wide list of lightmaps and the light probes behind static accessors. They
 * share one state object, made on first use, and the setters take over what they are given.
 */
#include "Engine/Rendering/LightmapSettings.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/LightmapData.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::LightmapSettings, "LightmapSettings", Engine::Object)

namespace Engine {

namespace {

struct LightmapState {
    std::vector<std::shared_ptr<LightmapData>> lightmaps;
    std::shared_ptr<LightProbes> lightProbes;
};

LightmapState& State() {
    static LightmapState state;
    return state;
}

} // namespace

// Returns a reference into the shared state, so a later set or Reset changes what the caller sees.
const std::vector<std::shared_ptr<LightmapData>>& LightmapSettings::get_lightmaps() {
    return State().lightmaps;
}

void LightmapSettings::set_lightmaps(std::vector<std::shared_ptr<LightmapData>> lightmaps) {
    State().lightmaps = std::move(lightmaps);
}

const std::shared_ptr<LightProbes>& LightmapSettings::get_lightProbes() {
    return State().lightProbes;
}

void LightmapSettings::set_lightProbes(std::shared_ptr<LightProbes> probes) {
    State().lightProbes = std::move(probes);
}

// Replacing the whole state also drops its shared references.
void LightmapSettings::Reset() {
    State() = LightmapState();
}

} // namespace Engine
