#pragma once

#include <vector>

namespace Engine {

class Animator;

// The animators the frame loop evaluates: every enabled one on an active object. Removal during the
// walk leaves a hole that is closed once the walk ends, so events may enable, disable and destroy.
class AnimatorRegistry {
public:
    static void Add(Animator* animator, int& index);
    static void Remove(int& index);
    // The loop's animation step.
    static void EvaluateAll(float scaledDelta, float unscaledDelta);

private:
    static std::vector<Animator*>& List();
};

} // namespace Engine
