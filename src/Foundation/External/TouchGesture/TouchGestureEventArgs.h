#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/Object.h"

#include <memory>

namespace Orrin {

// One finger's gesture, as the scripts read it. Each single-touch processor owns one and reuses it for
// every touch it handles, reading its own state back from it: a script that writes a field changes the
// gesture, and one that keeps the object sees the next touch's values.
class TouchGestureEventArgs : public Runtime::Object {
    ORRIN_OBJECT_TYPE(TouchGestureEventArgs)
public:
    int FingerId = 0;
    Engine::Vector2 InitPosition;
    Engine::Vector2 Position;
    Engine::Vector2 DeltaPosition;
    // Real time since start-up at the begin, and seconds since then.
    float InitTime = 0.0f;
    float ActionTime = 0.0f;
    std::shared_ptr<Engine::GameObject> RaycastObject;
    int TapCount = 0;
    bool IsDragging = false;
    bool IsLongTap = false;
};

} // namespace Orrin
