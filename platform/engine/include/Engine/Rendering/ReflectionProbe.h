#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A probe of the scene's reflections that renderers within its reach blend. The headless engine bakes
// none; the type names what a renderer's blend records refer to.
class ReflectionProbe : public Behaviour {
    ORRIN_OBJECT_TYPE(ReflectionProbe)

public:
    ReflectionProbe() = default;
    ReflectionProbe(const ReflectionProbe& other) = default;
};

} // namespace Engine
