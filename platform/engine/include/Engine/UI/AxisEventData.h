#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystemEnums.h"

#include <memory>

namespace Engine {

// What travels with a move event: the direction the user pressed, as a vector and as the nearest of the
// four directions.
class AxisEventData : public BaseEventData {
    ORRIN_OBJECT_TYPE(AxisEventData)

public:
    explicit AxisEventData(std::shared_ptr<EventSystem> eventSystem)
        : BaseEventData(std::move(eventSystem)) {}

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace Engine
