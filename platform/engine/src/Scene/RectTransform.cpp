/*
 * Lays out a rectangle relative to its parent's rectangle through anchors, pivot and size delta.
 * The stored state is the local position plus those four values; the anchored position and the
 * offsets are computed from them on demand. A change of rectangle therefore goes through
 * ChangeRect, which saves the anchored positions below, applies the change and puts them back.
 * Rectangles and world corners are cached and dropped by InvalidateRect and the transform hooks.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <utility>
#include <vector>

ORRIN_DEFINE_OBJECT_TYPE(Engine::RectTransform, "RectTransform", Engine::Transform)

namespace Engine {

namespace {

RectTransform::CornersListener cornersListener = nullptr;

// Lists a rectangle before those below it, the order ChangeRect relies on. Plain transforms are
// not listed, but the search continues through them.
void CollectBelow(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (const auto& child : t.GetChildren()) {
        auto* rect = dynamic_cast<RectTransform*>(child->get_transform().get());
        if (rect)
            out.emplace_back(rect, rect->get_anchoredPosition());
        CollectBelow(*child->get_transform(), out);
    }
}

} // namespace

// Local positions are stored, so a new parent rectangle would shift the anchored positions below.
// With a parent of pivot 0 and width 100, a child anchored at 0.5 with local x 60 has an anchored
// x of 10. At width 200 the anchor point moves from 50 to 100, and restoring 10 sets local x to
// 110.
template <class F> void RectTransform::ChangeRect(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> below;
    CollectBelow(*this, below);
    change();
    // Parents come before their children, so each restore sees its parent's final rectangle.
    for (auto& [rect, anchored] : below)
        rect->set_anchoredPosition(anchored);
}

// Without a RectTransform directly above, the parent area is a default Rect, even if one sits
// higher up.
Rect RectTransform::ParentRect() const {
    auto* parent = dynamic_cast<const RectTransform*>(GetParentPointer());
    return parent ? parent->get_rect() : Rect();
}

// The point, in the parent's local space, that the anchored position is measured from. It lies
// between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with pivot 0.5 give 0.4, and in
// a parent rectangle with x -50 and width 100 that is -10.
Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vector2 anchor(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return {p.x + anchor.x * p.width, p.y + anchor.y * p.height};
}

Rect RectTransform::get_rect() const {
    CheckAlive();
    // Computing this asks the parent for its rectangle first, so a valid rectangle implies a valid
    // RectTransform parent. InvalidateRect depends on that.
    if (!cache_.rectValid) {
        Rect p = ParentRect();
        // The size is the anchors' span of the parent plus the delta. Anchors 0 and 1 in a parent
        // 100 wide with a delta of -20 give 80, and pivot 0.5 puts the left edge at -40.
        Vector2 size((anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x,
                     (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y);
        cache_.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        cache_.rectValid = true;
    }
    return cache_.rect;
}

void RectTransform::SetCornersListener(CornersListener listener) noexcept {
    cornersListener = listener;
}

void RectTransform::MarkCornersStale() {
    cache_.cornersValid = false;
    if (cache_.cornersWatched) {
        // Cleared before the call, so the listener hears of one change and then nothing until the
        // flag is set again.
        cache_.cornersWatched = false;
        if (cornersListener)
            cornersListener(*this);
    }
}

void RectTransform::InvalidateRect() {
    MarkCornersStale();
    // An invalid rectangle has no valid ones directly below it, so the descent can stop. The
    // corners are marked before this test because they can be stale on their own.
    if (!cache_.rectValid)
        return;
    cache_.rectValid = false;
    for (const auto& child : GetChildren()) {
        const auto& t = child->get_transform();
        if (t && t->GetType().IsAssignableTo(RectTransform::StaticType()))
            static_cast<RectTransform*>(t.get())->InvalidateRect();
    }
}

void RectTransform::OnTransformChanged() {
    MarkCornersStale();
}

void RectTransform::OnParentChanged() {
    // The old parent's rectangle may have been kept while this one's was not; mark the whole subtree.
    cache_.rectValid = true;
    InvalidateRect();
}

const Vector2& RectTransform::get_anchorMin() const {
    CheckAlive();
    return anchorMin_;
}

// The anchored position is read under the old anchors and written back under the new ones, so the
// local position moves with the anchor point. InvalidateRect must run before the write-back.
void RectTransform::set_anchorMin(const Vector2& value) {
    CheckAlive();
    Vector2 anchored = get_anchoredPosition();
    ChangeRect([&] {
        anchorMin_ = value;
        InvalidateRect();
        set_anchoredPosition(anchored);
    });
}

const Vector2& RectTransform::get_anchorMax() const {
    CheckAlive();
    return anchorMax_;
}

void RectTransform::set_anchorMax(const Vector2& value) {
    CheckAlive();
    Vector2 anchored = get_anchoredPosition();
    ChangeRect([&] {
        anchorMax_ = value;
        InvalidateRect();
        set_anchoredPosition(anchored);
    });
}

Vector2 RectTransform::get_anchoredPosition() const {
    const Vector3& local = get_localPosition();
    Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

// Only x and y are relative to the anchors; the local z is kept.
void RectTransform::set_anchoredPosition(const Vector2& value) {
    Vector3 local = get_localPosition();
    Vector2 reference = AnchorReference();
    set_localPosition({reference.x + value.x, reference.y + value.y, local.z});
}

const Vector2& RectTransform::get_sizeDelta() const {
    CheckAlive();
    return sizeDelta_;
}

void RectTransform::set_sizeDelta(const Vector2& value) {
    CheckAlive();
    Vector2 anchored = get_anchoredPosition();
    ChangeRect([&] {
        sizeDelta_ = value;
        InvalidateRect();
        set_anchoredPosition(anchored);
    });
}

const Vector2& RectTransform::get_pivot() const {
    CheckAlive();
    return pivot_;
}

// Unlike the anchor and size setters, this does not write back its own anchored position. That
// value may change, since the reference point depends on the pivot.
void RectTransform::set_pivot(const Vector2& value) {
    CheckAlive();
    ChangeRect([&] {
        // The pivot point stays put; the rectangle moves around it.
        pivot_ = value;
        InvalidateRect();
    });
}

Vector3 RectTransform::get_anchoredPosition3D() const {
    Vector2 a = get_anchoredPosition();
    return {a.x, a.y, get_localPosition().z};
}

void RectTransform::set_anchoredPosition3D(const Vector3& value) {
    Vector2 reference = AnchorReference();
    set_localPosition({reference.x + value.x, reference.y + value.y, value.z});
}

Vector2 RectTransform::get_offsetMin() const {
    Vector2 a = get_anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5 and
// anchored 0 the offsets are -50 and 50. Setting -30 gives an offset of 20, a delta of 80 and an
// anchored position of 10, so the offsets become -30 and 50.
void RectTransform::set_offsetMin(const Vector2& value) {
    Vector2 offset = value - get_offsetMin();
    Vector2 anchored = get_anchoredPosition();
    ChangeRect([&] {
        sizeDelta_ -= offset;
        InvalidateRect();
        set_anchoredPosition(anchored + Vector2::Scale(offset, Vector2(1.0f - pivot_.x, 1.0f - pivot_.y)));
    });
}

Vector2 RectTransform::get_offsetMax() const {
    Vector2 a = get_anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// The mirror case keeps the lower-left corner. From offsets -50 and 50 with pivot 0.5, setting 70
// gives a delta of 120 and an anchored position of 10, so the lower offset stays at -50.
void RectTransform::set_offsetMax(const Vector2& value) {
    Vector2 offset = value - get_offsetMax();
    Vector2 anchored = get_anchoredPosition();
    ChangeRect([&] {
        sizeDelta_ += offset;
        InvalidateRect();
        set_anchoredPosition(anchored + Vector2::Scale(offset, pivot_));
    });
}

const std::shared_ptr<Object>& RectTransform::get_drivenByObject() const {
    CheckAlive();
    return drivenByObject_;
}

void RectTransform::set_drivenByObject(std::shared_ptr<Object> driver) {
    CheckAlive();
    drivenByObject_ = std::move(driver);
}

void RectTransform::GetLocalCorners(std::span<Vector3> corners) const {
    if (corners.size() < 4)
        throw Runtime::Exception(
            "Calling GetLocalCorners with an array that is null or has less than 4 elements.",
            Runtime::ExceptionKind::Argument);
    Rect r = get_rect();
    // The order is minimum corner, then up, across and back down. Callers that index the corners
    // depend on it.
    corners[0] = {r.get_xMin(), r.get_yMin(), 0.0f};
    corners[1] = {r.get_xMin(), r.get_yMax(), 0.0f};
    corners[2] = {r.get_xMax(), r.get_yMax(), 0.0f};
    corners[3] = {r.get_xMax(), r.get_yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::span<Vector3> corners) const {
    if (corners.size() < 4)
        throw Runtime::Exception(
            "Calling GetWorldCorners with an array that is null or has less than 4 elements.",
            Runtime::ExceptionKind::Argument);
    const auto& world = WorldCorners();
    std::copy(world.begin(), world.end(), corners.begin());
}

const std::array<Vector3, 4>& RectTransform::WorldCorners() const {
    // Fetched even when the corners are cached. It cleans the world pose, and only a clean
    // transform calls OnTransformChanged on its next move, which is what drops these corners.
    const Matrix4x4& m = get_localToWorldMatrix();
    if (!cache_.cornersValid) {
        GetLocalCorners(std::span<Vector3>(cache_.worldCorners));
        for (auto& corner : cache_.worldCorners)
            corner = m.MultiplyPoint3x4(corner);
        cache_.cornersValid = true;
    }
    return cache_.worldCorners;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    std::array<Vector3, 4> corners;
    GetLocalCorners(std::span<Vector3>(corners));
    return corners;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners;
    GetWorldCorners(std::span<Vector3>(corners));
    return corners;
}

// ObjectCloner::Clone calls this on copies, so a driver inside the cloned tree can be replaced by
// its copy.
void RectTransform::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(drivenByObject_);
}

} // namespace Engine
