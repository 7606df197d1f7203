#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Type.h"

namespace Engine {

// One accelerometer reading with the time it covers.
struct AccelerationEvent {
    Vector3 acceleration;
    float deltaTime = 0.0f;

    bool operator==(const AccelerationEvent&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::AccelerationEvent);
