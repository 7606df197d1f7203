#pragma once

#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class ReflectionProbe;

// One reflection probe that lights a renderer, and how much of its light the renderer takes.
struct ReflectionProbeBlendInfo {
    std::shared_ptr<ReflectionProbe> probe;
    float weight = 0.0f;

    bool operator==(const ReflectionProbeBlendInfo&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::ReflectionProbeBlendInfo);
