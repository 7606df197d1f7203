#pragma once

#include "Runtime/Type.h"

#include <string>

namespace Engine {

// A keyword of the process-wide keyword space that shaders declare and `Shader::EnableKeyword` switches.
struct GlobalKeyword {
    std::string name;

    bool operator==(const GlobalKeyword&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::GlobalKeyword);
