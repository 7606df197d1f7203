#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// The objects directly below one parent, or at the top of the scene, in sibling order; the list owns them.
// Each object remembers its slot, so taking one out leaves a hole instead of searching and shifting the
// list. Holes are closed in one pass the next time the order is read (or once they are half the list), so
// destroying many siblings one after another costs one pass rather than one per sibling. Readers never
// see a hole.
class ChildList {
public:
    ChildList() = default;
    ChildList(ChildList&& other) noexcept;
    ChildList& operator=(ChildList&& other) noexcept;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    // The objects in sibling order.
    const std::vector<std::shared_ptr<GameObject>>& Items() const {
        if (holes_ > 0)
            Compact();
        return items_;
    }
    size_t Count() const { return items_.size() - holes_; }
    bool Contains(const GameObject& child) const;
    // The object's place in sibling order; the object must be in the list.
    size_t IndexOf(const GameObject& child) const;

    // Puts the object at sibling index at, or last when at is past the end.
    void Insert(std::shared_ptr<GameObject> child, size_t at);
    // Takes the object out and hands back the list's reference, which may be its last owner; none when the
    // object is not in the list.
    std::shared_ptr<GameObject> Remove(const GameObject& child);
    void Clear();

    // The entries as stored, holes (empty entries) included: for teardown, which must not reorder.
    const std::vector<std::shared_ptr<GameObject>>& Slots() const { return items_; }

private:
    void Compact() const;
    void Renumber(size_t from) const;

    mutable std::vector<std::shared_ptr<GameObject>> items_;
    mutable size_t holes_ = 0;
};

} // namespace Engine
