#include "Scene/SceneRegistry.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

struct RegistryState {
    ChildList roots;
    std::vector<MonoBehaviour*> enabled;
    std::vector<std::weak_ptr<Runtime::Object>> pendingStart;
    std::vector<std::shared_ptr<void>> retired;
    int walking = 0;
    size_t holes = 0;

    // Objects still in the scene when the process ends go first, while the lists their destructors
    // update still exist.
    ~RegistryState() {
        ChildList leftover = std::move(roots);
        leftover.Clear();
    }
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

} // namespace

void SceneRegistry::Compact() {
    auto& s = State();
    if (s.walking > 0 || s.holes == 0)
        return;
    std::erase(s.enabled, nullptr);
    for (size_t i = 0; i < s.enabled.size(); ++i)
        s.enabled[i]->enabledIndex_ = static_cast<int>(i);
    s.holes = 0;
}

SceneRegistry::Walk::Walk() {
    ++State().walking;
}

SceneRegistry::Walk::~Walk() {
    auto& s = State();
    if (--s.walking > 0)
        return;
    Compact();
    // Releasing may run destructors that walk again; release a moved-out list.
    auto retired = std::move(s.retired);
    s.retired.clear();
}

void SceneRegistry::Retire(std::shared_ptr<void> object) {
    auto& s = State();
    if (s.walking > 0)
        s.retired.push_back(std::move(object));
}

ChildList& SceneRegistry::Roots() {
    return State().roots;
}

std::vector<MonoBehaviour*>& SceneRegistry::Enabled() {
    return State().enabled;
}

bool SceneRegistry::IsStarted(const MonoBehaviour* behaviour) {
    return behaviour->started_;
}

const std::vector<std::shared_ptr<GameObject>>& SceneRegistry::ChildrenOf(const GameObject& object) {
    return object.transform_->children_.Items();
}

void SceneRegistry::AddEnabled(MonoBehaviour* behaviour) {
    if (behaviour->enabledIndex_ >= 0)
        return;
    auto& s = State();
    behaviour->enabledIndex_ = static_cast<int>(s.enabled.size());
    s.enabled.push_back(behaviour);
}

void SceneRegistry::RemoveEnabled(MonoBehaviour* behaviour) {
    int index = behaviour->enabledIndex_;
    if (index < 0)
        return;
    auto& s = State();
    s.enabled[static_cast<size_t>(index)] = nullptr;
    behaviour->enabledIndex_ = -1;
    // Closing the holes walks the whole list, so removals outside a walk close them only once they are
    // half of it: tearing down a scene of many components stays linear. Walks skip the holes.
    if (++s.holes * 2 > s.enabled.size())
        Compact();
}

void SceneRegistry::AddPendingStart(MonoBehaviour* behaviour) {
    State().pendingStart.push_back(behaviour->weak_from_this());
}

void SceneRegistry::RunPendingStarts() {
    auto& s = State();
    // Starts may enable further components; those wait for the next frame.
    auto pending = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& weak : pending) {
        auto strong = std::static_pointer_cast<MonoBehaviour>(weak.lock());
        if (!strong || strong->started_ || !strong->get_isActiveAndEnabled())
            continue;
        strong->started_ = true;
        try {
            strong->Start();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void SceneRegistry::Clear() {
    auto& s = State();
    s.roots.Clear();
    for (auto* b : s.enabled) {
        if (b)
            b->enabledIndex_ = -1;
    }
    s.enabled.clear();
    s.pendingStart.clear();
    s.holes = 0;
}

} // namespace Engine
