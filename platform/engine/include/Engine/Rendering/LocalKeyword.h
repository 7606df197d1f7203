#pragma once

#include "Runtime/Type.h"

#include <string>

namespace Engine {

// A keyword of one material's own keyword space, as `Material::get_enabledKeywords` gives them.
struct LocalKeyword {
    std::string name;

    bool operator==(const LocalKeyword&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::LocalKeyword);
