/*
 * Holds the list of animators to evaluate and walks it on request. An animator stores its own
 * position in the list, so removal needs no search. Outside a walk the last entry moves into the
 * gap; during one the slot is only set to null, and the outermost walk closes the gaps.
 */
#include "Animation/AnimatorRegistry.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Debug.h"

#include <algorithm>

namespace Engine {

namespace {

// Depth of walks in progress; a nested one must not shift entries under the outer one.
int walking = 0;
bool holes = false;

} // namespace

std::vector<Animator*>& AnimatorRegistry::List() {
    static std::vector<Animator*> list;
    return list;
}

void AnimatorRegistry::Add(Animator* animator, int& index) {
    if (index >= 0)
        return;
    index = static_cast<int>(List().size());
    List().push_back(animator);
}

void AnimatorRegistry::Remove(int& index) {
    if (index < 0)
        return;
    auto& list = List();
    const auto at = static_cast<size_t>(index);
    index = -1;
    if (walking > 0) {
        list[at] = nullptr;
        holes = true;
        return;
    }
    list[at] = list.back();
    list.pop_back();
    if (at < list.size())
        list[at]->registryIndex_ = static_cast<int>(at);
}

void AnimatorRegistry::EvaluateAll(float scaledDelta, float unscaledDelta) {
    auto& list = List();
    ++walking;
    // Animators enabled by an event wait for the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = list[i];
        if (!animator)
            continue;
        // Keeps the animator alive if its own evaluation drops the last other reference.
        auto keep = animator->shared_from_this();
        try {
            animator->EvaluateFrame(scaledDelta, unscaledDelta);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // Erasing shifts entries, so the stored indices are rewritten.
    if (--walking == 0 && holes) {
        holes = false;
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->registryIndex_ = static_cast<int>(i);
    }
}

} // namespace Engine
