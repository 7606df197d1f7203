#pragma once

#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class AnimationClip;

// A clip in play in a state and its share of the state's pose.
struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::AnimatorClipInfo);
