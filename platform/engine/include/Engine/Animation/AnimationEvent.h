#pragma once

#include <string>

namespace Engine {

// A call that a clip makes on its object's script components when its playback passes `time`.
struct AnimationEvent {
    enum class Argument { None, Float, Int, String };

    float time = 0;
    std::string functionName;
    Argument argument = Argument::None;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

} // namespace Engine
