#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

// A behaviour attached to a controller state; each animator holds its own instances, named as the
// controller names them.
class StateMachineBehaviour : public Object {
    ORRIN_OBJECT_TYPE(StateMachineBehaviour)

public:
    StateMachineBehaviour() = default;
};

} // namespace Engine
