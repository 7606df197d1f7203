/*
 * Runs layout over a tree of rectangles, either at once or collected for the next late update.
 * Marking climbs from a rectangle through the enabled layout groups above it, so that one rebuild
 * starts at the outermost group affected. The found roots wait in a shared list, and a single hook
 * rebuilds them together. Each rebuild measures and places horizontally, then does the same
 * vertically.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Exception.h"

#include <functional>
#include <vector>

namespace Engine {

namespace {

struct Pending {
    // Weak, so a waiting rebuild does not keep a rectangle alive.
    std::vector<std::weak_ptr<RectTransform>> roots;
    // The late-update hook that rebuilds the marked roots once, then removes itself; 0 when none waits.
    int hook = 0;
};

Pending& PendingState() {
    static Pending pending;
    return pending;
}

template <class T> std::vector<std::shared_ptr<T>> Enabled(const RectTransform& rect) {
    std::vector<std::shared_ptr<T>> result;
    GameObject* owner = rect.GetOwner();
    if (!owner)
        return result;
    for (const auto& c : owner->GetComponents(Runtime::TypeOf<T>())) {
        auto typed = std::static_pointer_cast<T>(c);
        if (typed->get_isActiveAndEnabled())
            result.push_back(std::move(typed));
    }
    return result;
}

std::vector<std::shared_ptr<RectTransform>> RectChildren(const RectTransform& rect) {
    std::vector<std::shared_ptr<RectTransform>> result;
    for (const auto& child : rect.GetChildren()) {
        if (auto childRect = std::dynamic_pointer_cast<RectTransform>(child->get_transform()))
            result.push_back(std::move(childRect));
    }
    return result;
}

// Sizes from the leaves up: a rectangle's children are measured before its own components, and only
// the children of a layout group take part.
void PerformLayoutCalculation(const RectTransform& rect, bool horizontal) {
    GameObject* owner = rect.GetOwner();
    if (!owner || !owner->get_activeInHierarchy())
        return;
    auto groups = Enabled<LayoutGroup>(rect);
    auto elements = Enabled<LayoutElement>(rect);
    // Ends the descent: rectangles below one without an enabled group or element are not measured
    // from here.
    if (groups.empty() && elements.empty())
        return;
    if (!groups.empty()) {
        for (const auto& child : RectChildren(rect))
            PerformLayoutCalculation(*child, horizontal);
    }
    for (const auto& group : groups)
        horizontal ? group->CalculateLayoutInputHorizontal() : group->CalculateLayoutInputVertical();
    for (const auto& element : elements)
        horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
}

// Placement from the root down: a fitter sizes its own rectangle before the groups place its children.
void PerformLayoutControl(const RectTransform& rect, bool horizontal) {
    GameObject* owner = rect.GetOwner();
    if (!owner || !owner->get_activeInHierarchy())
        return;
    auto fitters = Enabled<ContentSizeFitter>(rect);
    auto groups = Enabled<LayoutGroup>(rect);
    // Placement stops here as well, so a group beneath a plain rectangle is not reached from this
    // root and needs a root of its own.
    if (fitters.empty() && groups.empty())
        return;
    for (const auto& fitter : fitters)
        horizontal ? fitter->SetLayoutHorizontal() : fitter->SetLayoutVertical();
    for (const auto& group : groups)
        horizontal ? group->SetLayoutHorizontal() : group->SetLayoutVertical();
    for (const auto& child : RectChildren(rect))
        PerformLayoutControl(*child, horizontal);
}

bool HasEnabledGroup(const RectTransform& rect) {
    return !Enabled<LayoutGroup>(rect).empty();
}

bool IsController(const RectTransform& rect) {
    return HasEnabledGroup(rect) || !Enabled<ContentSizeFitter>(rect).empty();
}

// Widths are final before heights are measured, because a height may depend on the width, as with
// wrapped text. Within an axis, placement uses the totals that the calculation has just stored.
void RunLayout(const RectTransform& root) {
    PerformLayoutCalculation(root, true);
    PerformLayoutControl(root, true);
    PerformLayoutCalculation(root, false);
    PerformLayoutControl(root, false);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& layoutRoot) {
    if (!layoutRoot || layoutRoot->IsDestroyed())
        Runtime::ThrowNullReference();
    RunLayout(*layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(const std::shared_ptr<RectTransform>& rect) {
    if (!rect || rect->IsDestroyed())
        Runtime::ThrowNullReference();
    std::shared_ptr<RectTransform> layoutRoot = rect;
    // The climb ends at the first parent that is no RectTransform or has no enabled group. For a
    // rectangle in group B inside group A, the root is A.
    while (auto parent = std::dynamic_pointer_cast<RectTransform>(layoutRoot->get_parent())) {
        if (!HasEnabledGroup(*parent))
            break;
        layoutRoot = parent;
    }
    // With no group above and neither a group nor a fitter of its own, nothing would size or place
    // this rectangle.
    if (layoutRoot == rect && !IsController(*rect))
        return;

    Pending& pending = PendingState();
    // Several marks under the same root in one frame lead to one rebuild.
    for (const auto& marked : pending.roots) {
        if (marked.lock() == layoutRoot)
            return;
    }
    pending.roots.push_back(layoutRoot);
    if (pending.hook == 0) {
        pending.hook = PlayerLoop::AddHook(PlayerLoop::Phase::LateUpdate, [] {
            Pending& state = PendingState();
            // The hook is removed and cleared before the rebuild, so a mark made during it finds 0
            // and registers a new one. Clearing it later would lose the number of that new hook.
            PlayerLoop::RemoveHook(state.hook);
            state.hook = 0;
            RebuildPending();
        });
    }
}

void LayoutRebuilder::RebuildPending() {
    // Taken first: a rebuild that marks again schedules the next update.
    auto roots = std::move(PendingState().roots);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    PendingState().roots.clear();
    for (const auto& weak : roots) {
        // A root may have expired or been destroyed between marking and rebuilding; it is skipped.
        if (auto root = weak.lock(); root && !root->IsDestroyed())
            RunLayout(*root);
    }
}

int LayoutRebuilder::PendingCount() {
    return static_cast<int>(PendingState().roots.size());
}

void LayoutRebuilder::Reset() {
    // The engine's reset drops the hook itself.
    PendingState() = Pending{};
}

bool LayoutRebuilder::IsDestroyed() const {
    return !root_ || root_->IsDestroyed();
}

void LayoutRebuilder::Rebuild(int executing) {
    // Calls for other stages are ignored, as is a rebuilder whose root is gone.
    if (executing != LAYOUT_STAGE || IsDestroyed())
        return;
    RunLayout(*root_);
}

// Two rebuilders are equal when they share the same root object; GetHashCode hashes that same
// pointer, which keeps both in agreement.
bool LayoutRebuilder::Equals(const Runtime::Object* other) const {
    const auto* rebuilder = dynamic_cast<const LayoutRebuilder*>(other);
    return rebuilder && rebuilder->root_ == root_;
}

size_t LayoutRebuilder::GetHashCode() const {
    return std::hash<const void*>{}(root_.get());
}

std::string LayoutRebuilder::ToString() const {
    return "(Layout Rebuilder for) " + (root_ ? root_->get_name() : std::string());
}

} // namespace Engine
