#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Services/Touch.h"

#include <vector>

namespace Orrin {

// Where the gestures' touches come from.
class TouchInput {
public:
    virtual ~TouchInput() = default;
    // This frame's touches, positions limited to the screen.
    virtual std::vector<Engine::Touch> GetTouches() = 0;
    // x limited to 0..screen width, y to 0..screen height, in pixels.
    static Engine::Vector2 CorrectPosition(const Engine::Vector2& position);
};

} // namespace Orrin
