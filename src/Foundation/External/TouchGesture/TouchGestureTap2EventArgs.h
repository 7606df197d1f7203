#pragma once

#include "Engine/Math/Vector2.h"
#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"
#include "Runtime/Object.h"

#include <memory>

namespace Orrin {

// The two-finger gesture, owned and reused by the double-touch processor, which reads its fingers, its
// offset and its start time back from it.
class TouchGestureTap2EventArgs : public Runtime::Object {
    ORRIN_OBJECT_TYPE(TouchGestureTap2EventArgs)
public:
    std::shared_ptr<TouchGestureEventArgs> eventArgs0_;
    std::shared_ptr<TouchGestureEventArgs> eventArgs1_;
    float InitTime = 0.0f;
    float ActionTime = 0.0f;
    // First finger's position minus the second's, at the begin and at the latest update.
    Engine::Vector2 InitOffset;
    Engine::Vector2 Offset;
    // The change of the offset's length (pixels) and of its direction (degrees, counter-clockwise
    // positive) at the latest update.
    float DeltaPinch = 0.0f;
    float DeltaAngle = 0.0f;
};

} // namespace Orrin
