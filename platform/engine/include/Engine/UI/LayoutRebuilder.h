#pragma once

#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Engine {

class RectTransform;

// Rebuilds the layout under one layout rectangle: for each axis, horizontal first, the sizes of every
// layout component from the leaves up, then the placement from the root down (a content size fitter
// before the groups of its object). A rectangle marked for rebuild is rebuilt at the end of the next
// frame's late updates, once however often it was marked.
class LayoutRebuilder : public Runtime::Object {
    ORRIN_OBJECT_TYPE(LayoutRebuilder)
public:
    // The canvas update stage that runs the layout.
    static constexpr int LAYOUT_STAGE = 1;

    LayoutRebuilder() = default;
    explicit LayoutRebuilder(std::shared_ptr<RectTransform> root) : root_(std::move(root)) {}

    // A null root raises a null-reference failure.
    static void ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& layoutRoot);
    // Marks the outermost enabled layout group above rect (or rect itself) for the next update.
    static void MarkLayoutForRebuild(const std::shared_ptr<RectTransform>& rect);
    // Rebuilds what is marked now; the frame loop calls it.
    static void RebuildPending();
    static int PendingCount();
    // Forgets what is marked, for a fresh engine.
    static void Reset();

    const std::shared_ptr<RectTransform>& get_transform() const { return root_; }
    // True without a live root.
    bool IsDestroyed() const;
    // Runs the layout when executing is the layout stage; other stages leave it alone.
    void Rebuild(int executing);
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}

    // Rebuilders of the same rectangle are equal.
    bool Equals(const Runtime::Object* other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;

private:
    std::shared_ptr<RectTransform> root_;
};

} // namespace Engine
