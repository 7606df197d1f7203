#pragma once

#include "Engine/Math/Vector2.h"
#include "Runtime/Type.h"

namespace Engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType : int { Direct = 0, Indirect = 1, Stylus = 2 };

// One contact of a finger or stylus in a frame; a plain record, copied freely.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    TouchType type = TouchType::Direct;
    float altitudeAngle = 0.0f;
    float azimuthAngle = 0.0f;
    float radius = 0.0f;
    float radiusVariance = 0.0f;

    bool operator==(const Touch&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::Touch);
ORRIN_DECLARE_TYPE(Engine::TouchPhase);
ORRIN_DECLARE_TYPE(Engine::TouchType);
