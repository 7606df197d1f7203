/*
 * Keeps child objects in sibling order and stores in each child its own slot (siblingSlot_), so
 * membership tests and removal need no search. Remove leaves a null hole instead of shifting the
 * later children, and holes_ counts those holes. Calls that need real positions, IndexOf and an
 * Insert before the end, first squeeze the holes out through Compact, which also renumbers the
 * children.
 */
#include "Engine/Scene/ChildList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneStructure.h"

#include <algorithm>
#include <utility>

namespace Engine {

ChildList::ChildList(ChildList&& other) noexcept
    : items_(std::move(other.items_)), holes_(std::exchange(other.holes_, 0)) {
    other.items_.clear();
}

ChildList& ChildList::operator=(ChildList&& other) noexcept {
    if (this != &other) {
        items_ = std::move(other.items_);
        holes_ = std::exchange(other.holes_, 0);
        other.items_.clear();
    }
    return *this;
}

// A slot number left over from another list fails the pointer comparison.
bool ChildList::Contains(const GameObject& child) const {
    const size_t slot = child.siblingSlot_;
    return slot < items_.size() && items_[slot].get() == &child;
}

size_t ChildList::IndexOf(const GameObject& child) const {
    if (holes_ > 0)
        Compact();
    return child.siblingSlot_;
}

void ChildList::Insert(std::shared_ptr<GameObject> child, size_t at) {
    SceneStructure::Changed();
    if (at >= Count()) {
        // Appending leaves the holes before it where they are.
        child->siblingSlot_ = items_.size();
        items_.push_back(std::move(child));
        return;
    }
    if (holes_ > 0)
        Compact();
    // With the holes gone, a position equals a slot, so `at` can index items_ directly.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    Renumber(at);
}

// Returns null for a non-member. With four children, removing slot 0 leaves one hole (2 < 4);
// removing slot 1 makes two (4 >= 4), so the list compacts.
std::shared_ptr<GameObject> ChildList::Remove(const GameObject& child) {
    if (!Contains(child))
        return nullptr;
    SceneStructure::Changed();
    const size_t slot = child.siblingSlot_;
    std::shared_ptr<GameObject> taken = std::move(items_[slot]);
    if (slot + 1 == items_.size())
        items_.pop_back();
    else
        ++holes_;
    // A list that only loses and gains objects while nobody reads it still stays within twice its size.
    if (holes_ > 0 && holes_ * 2 >= items_.size())
        Compact();
    return taken;
}

void ChildList::Clear() {
    SceneStructure::Changed();
    items_.clear();
    holes_ = 0;
}

void ChildList::Compact() const {
    std::erase(items_, nullptr);
    holes_ = 0;
    Renumber(0);
}

void ChildList::Renumber(size_t from) const {
    for (size_t i = from; i < items_.size(); ++i)
        items_[i]->siblingSlot_ = i;
}

} // namespace Engine
