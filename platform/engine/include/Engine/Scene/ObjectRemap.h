#pragma once

#include "Engine/Scene/Object.h"

#include <memory>
#include <unordered_map>

namespace Engine {

// While a tree is cloned: from each object of the original tree to its copy. Components whose fields
// refer to objects point them into the clone through Remap; references to anything outside the tree stay.
// The same pass, with ReleaseAll, drops a destroyed component's references, so that objects referring to
// each other do not keep each other alive.
class ObjectRemap {
public:
    static const ObjectRemap& ReleaseAll() {
        static const ObjectRemap release(true);
        return release;
    }

    ObjectRemap() = default;

    void Add(const Object* original, std::shared_ptr<Object> copy) { map_[original] = std::move(copy); }

    std::shared_ptr<Object> Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

    template <class T> void Remap(std::shared_ptr<T>& reference) const {
        if (releaseAll_) {
            reference.reset();
            return;
        }
        if (!reference)
            return;
        if (auto copy = Find(reference.get())) {
            if (auto typed = std::dynamic_pointer_cast<T>(copy))
                reference = std::move(typed);
        }
    }

    template <class T> void Remap(std::weak_ptr<T>& reference) const {
        auto strong = reference.lock();
        Remap(strong);
        reference = strong;
    }

private:
    explicit ObjectRemap(bool releaseAll) : releaseAll_(releaseAll) {}

    bool releaseAll_ = false;
    std::unordered_map<const Object*, std::shared_ptr<Object>> map_;
};

} // namespace Engine
