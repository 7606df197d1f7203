#pragma once

#include "Engine/Scene/ChildList.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class MonoBehaviour;

// The scene's bookkeeping: the top-level scene objects (which own everything below them) and the script
// components whose hooks the frame calls. Removal during a walk leaves a hole that is closed once no walk
// is running, so hooks may enable, disable and destroy freely.
class SceneRegistry {
public:
    static ChildList& Roots();

    static void AddEnabled(MonoBehaviour* behaviour);
    static void RemoveEnabled(MonoBehaviour* behaviour);
    static void AddPendingStart(MonoBehaviour* behaviour);

    // Calls f for each enabled script component that has started, including ones enabled during the walk.
    template <class F> static void ForEachStarted(F&& f);
    // Calls f for each enabled script component, started or not.
    template <class F> static void ForEachEnabled(F&& f);
    // Runs Start for every component waiting for it that is still active and enabled.
    static void RunPendingStarts();

    // Every scene object depth first, the tops in scene order.
    template <class F> static void ForEachObject(F&& f);

    // Holds an object that was just destroyed until no walk is running, so a hook that destroys its own
    // component or object at once never runs on freed memory.
    static void Retire(std::shared_ptr<void> object);

    static void Clear();

private:
    struct Walk {
        Walk();
        ~Walk();
    };
    static std::vector<MonoBehaviour*>& Enabled();
    static void Compact();
    static bool IsStarted(const MonoBehaviour* behaviour);
    template <class F> static void ForEachBelow(const std::shared_ptr<GameObject>& object, F& f);
    static const std::vector<std::shared_ptr<GameObject>>& ChildrenOf(const GameObject& object);
};

template <class F> void SceneRegistry::ForEachStarted(F&& f) {
    Walk walk;
    auto& list = Enabled();
    for (size_t i = 0; i < list.size(); ++i) {
        MonoBehaviour* b = list[i];
        if (b && IsStarted(b))
            f(*b);
    }
}

template <class F> void SceneRegistry::ForEachEnabled(F&& f) {
    Walk walk;
    auto& list = Enabled();
    for (size_t i = 0; i < list.size(); ++i) {
        if (MonoBehaviour* b = list[i])
            f(*b);
    }
}

template <class F> void SceneRegistry::ForEachObject(F&& f) {
    // A copy of the tops, since f may create or destroy objects.
    auto roots = Roots().Items();
    for (const auto& root : roots)
        ForEachBelow(root, f);
}

template <class F> void SceneRegistry::ForEachBelow(const std::shared_ptr<GameObject>& object, F& f) {
    f(object);
    auto children = ChildrenOf(*object);
    for (const auto& child : children)
        ForEachBelow(child, f);
}

} // namespace Engine
