#pragma once

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

// Normal follows the game's scaled time, UnscaledTime the real frame time.
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

} // namespace Engine
