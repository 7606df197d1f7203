#pragma once

#include "Engine/Animation/AnimatorEnums.h"
#include "Runtime/Object.h"

#include <string>

namespace Engine {

// A controller parameter as the animator reports it: its name, type and default values.
class AnimatorControllerParameter : public Runtime::Object {
    ORRIN_OBJECT_TYPE(AnimatorControllerParameter)

public:
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    int get_nameHash() const;
};

} // namespace Engine
