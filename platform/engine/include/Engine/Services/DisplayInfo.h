#pragma once

#include "Engine/Math/RectInt.h"
#include "Runtime/Type.h"

#include <string>

namespace Engine {

// One display of the layout the screen reports.
struct DisplayInfo {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    RectInt workArea;
    std::string name;

    bool operator==(const DisplayInfo&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::DisplayInfo);
