#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"

#include <array>
#include <memory>
#include <span>

namespace Engine {

// A transform laid out in its parent's rectangle: anchors (fractions of the parent rectangle), a pivot
// (fraction of its own), a size relative to the anchors and a position of the pivot relative to the
// anchors. The local position stays the source of truth, as for any transform; when a rectangle changes,
// the rectangles laid out in it keep their anchored positions.
class RectTransform : public Transform {
    ORRIN_OBJECT_TYPE(RectTransform)

public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // In local space, relative to the pivot.
    Rect get_rect() const;
    const Vector2& get_anchorMin() const;
    void set_anchorMin(const Vector2& value);
    const Vector2& get_anchorMax() const;
    void set_anchorMax(const Vector2& value);
    Vector2 get_anchoredPosition() const;
    void set_anchoredPosition(const Vector2& value);
    const Vector2& get_sizeDelta() const;
    void set_sizeDelta(const Vector2& value);
    const Vector2& get_pivot() const;
    // Moves the rectangle so that the pivot stays where it is.
    void set_pivot(const Vector2& value);
    Vector3 get_anchoredPosition3D() const;
    void set_anchoredPosition3D(const Vector3& value);
    Vector2 get_offsetMin() const;
    void set_offsetMin(const Vector2& value);
    Vector2 get_offsetMax() const;
    void set_offsetMax(const Vector2& value);
    const std::shared_ptr<Object>& get_drivenByObject() const;
    void set_drivenByObject(std::shared_ptr<Object> driver);

    void ForceUpdateRectTransforms() {}
    // Bottom left, top left, top right, bottom right. A span shorter than 4 raises an argument failure.
    void GetLocalCorners(std::span<Vector3> corners) const;
    void GetWorldCorners(std::span<Vector3> corners) const;
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world corners as GetWorldCorners gives them, kept until the rectangle or its pose changes.
    const std::array<Vector3, 4>& WorldCorners() const;

    // State derived elsewhere from a rectangle's place in the world (the raycast boxes of the graphics)
    // hears through one listener when a watched rectangle's corners go stale: once after each watch, for a
    // change of the rectangle, of its pose, of a parent's rectangle or pose, or a new parent.
    using CornersListener = void (*)(const RectTransform& rect);
    static void SetCornersListener(CornersListener listener) noexcept;
    void WatchCorners() const noexcept { cache_.cornersWatched = true; }

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    // Rectangles are read far more often than laid out (every raycast reads every graphic's), so the
    // rectangle and its world corners are kept until a change below which they were computed: a change
    // of this rectangle, of the parent's, or of the parent itself marks this one and the ones laid out in
    // it; a change of the pose (this one's or an ancestor's) marks the corners.
    struct Cache {
        Cache() = default;
        // A copy has no place in any hierarchy yet, so it computes its rectangle afresh.
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) = delete;
        Rect rect;
        std::array<Vector3, 4> worldCorners;
        bool rectValid = false;
        bool cornersValid = false;
        bool cornersWatched = false;
    };
    void MarkCornersStale();
    // A rectangle kept means its parent's is kept too, so marking stops at one marked already.
    void InvalidateRect();

    // The parent's rectangle, or an empty one at the origin when the parent is no layout rectangle.
    Rect ParentRect() const;
    // Where the pivot sits at anchoredPosition zero, in the parent's space.
    Vector2 AnchorReference() const;
    // Runs a change of this rectangle and puts the rectangles below back at their anchored positions.
    template <class F> void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    std::shared_ptr<Object> drivenByObject_;
    mutable Cache cache_;
};

} // namespace Engine
