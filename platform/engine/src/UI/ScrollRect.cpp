/*
 * Moves a content rectangle inside a view in response to dragging, wheel scrolling and scrollbars,
 * and keeps it within bounds according to the movement type. The input handlers set the position
 * directly, while LateUpdate adds inertia and the elastic return, then updates the bars and raises
 * the change event. Both work on viewBounds_ and contentBounds_, held in the view's local space,
 * which must be refreshed after a move because CalculateOffset reads the stored values. Scrollbars
 * are linked in both directions: their listeners move the content, and the bars are set silently
 * in return.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// How far an elastic view lets the content go beyond its bounds: less and less as it is pulled further.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would lead to a division by zero below.
    if (viewSize <= 0)
        return 0;
    // The result approaches the view size without reaching it. In a view of 200, a pull of 100
    // gives 1 - 1 / 1.275, about 0.216, and so about 43 units; the sign follows the pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching >= 0 ? 1.0f : -1.0f);
}

} // namespace

// Copies settings and references. Velocity, drag state, listeners and the change event are not
// taken over, so a clone starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other), content_(other.content_), viewport_(other.viewport_),
      horizontal_(other.horizontal_), vertical_(other.vertical_), movementType_(other.movementType_),
      elasticity_(other.elasticity_), inertia_(other.inertia_), decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalScrollbarVisibility_(other.horizontalScrollbarVisibility_),
      verticalScrollbarVisibility_(other.verticalScrollbarVisibility_),
      horizontalScrollbarSpacing_(other.horizontalScrollbarSpacing_),
      verticalScrollbarSpacing_(other.verticalScrollbarSpacing_) {
    // The clone's own bars are linked once the cloner points the references into the clone.
    horizontalScrollbar_ = other.horizontalScrollbar_;
    verticalScrollbar_ = other.verticalScrollbar_;
}

// Links a bar to one axis, or unlinks it when given null. It uses shared_from_this, so the view
// must already be owned by a shared pointer when a live bar is passed.
void ScrollRect::SetScrollbar(int axis, std::shared_ptr<Scrollbar> bar) {
    auto& slot = axis == 0 ? horizontalScrollbar_ : verticalScrollbar_;
    auto& listener = axis == 0 ? horizontalListener_ : verticalListener_;
    // The old bar would otherwise go on moving this view after being replaced.
    if (Object::IsAlive(slot) && listener)
        slot->get_onValueChanged()->RemoveListener(listener);
    listener = nullptr;
    slot = std::move(bar);
    if (!Object::IsAlive(slot) || !slot->get_onValueChanged())
        return;
    // The bar's event holds the view weakly, so a bar that outlives the view neither keeps it
    // alive nor calls into a destroyed one.
    std::weak_ptr<ScrollRect> self = std::static_pointer_cast<ScrollRect>(shared_from_this());
    listener = slot->get_onValueChanged()->AddListener([self, axis](float value) {
        if (auto view = self.lock(); view && Object::IsAlive(view))
            view->SetNormalizedPosition(value, axis);
    });
}

void ScrollRect::RemapReferences(const ObjectRemap& remap) {
    UIBehaviour::RemapReferences(remap);
    remap.Remap(content_);
    remap.Remap(viewport_);
    // The bars are remapped in local copies, so that SetScrollbar finds empty slots and goes
    // straight to registering on the new ones.
    auto horizontal = horizontalScrollbar_;
    auto vertical = verticalScrollbar_;
    remap.Remap(horizontal);
    remap.Remap(vertical);
    // A copy holds its original's bars without listening to them: it listens to its own once remapped.
    horizontalScrollbar_ = verticalScrollbar_ = nullptr;
    horizontalListener_ = verticalListener_ = nullptr;
    SetScrollbar(0, horizontal);
    SetScrollbar(1, vertical);
}

// Takes the listeners off the bars, which may live on without this view.
void ScrollRect::OnDestroy() {
    SetScrollbar(0, nullptr);
    SetScrollbar(1, nullptr);
    UIBehaviour::OnDestroy();
}

// Decides which bars are needed, makes room for them where the viewport gives way, and shows or
// hides them. The order matters: stretch the viewport, measure, shrink it, measure again.
void ScrollRect::UpdateScrollbarVisibility() {
    RectTransform* view = ViewRect();
    if (!view)
        return;
    const bool expandH = Object::IsAlive(horizontalScrollbar_) &&
                         horizontalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    const bool expandV = Object::IsAlive(verticalScrollbar_) &&
                         verticalScrollbarVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    // An expanding viewport is measured at its full size to learn whether a bar is needed at all.
    const bool drivesView = (expandH || expandV) && viewport_ && viewport_.get() != get_transform().get();
    // Anchors at opposite corners with a zero sizeDelta make the viewport fill its parent. This is
    // skipped when the viewport is the view's own object.
    if (drivesView) {
        viewport_->set_anchorMin({0, 0});
        viewport_->set_anchorMax({1, 1});
        viewport_->set_sizeDelta({0, 0});
        viewport_->set_anchoredPosition({0, 0});
    }
    UpdateBounds();
    // The slack keeps rounding from bringing up a bar for content that exactly fits.
    const bool needH = contentBounds_.width > viewBounds_.width + 0.01f;
    const bool needV = contentBounds_.height > viewBounds_.height + 0.01f;
    auto barExtent = [](const std::shared_ptr<Scrollbar>& bar, int axis) {
        auto* rect = dynamic_cast<RectTransform*>(bar->get_transform().get());
        return rect ? rect->get_rect().get_size()[axis] : 0.0f;
    };
    if (drivesView) {
        Vector2 size;
        // The vertical bar costs width and the horizontal one height. With stretched anchors a
        // negative sizeDelta shrinks the viewport: a bar 20 wide with a spacing of 4 gives -24.
        if (expandV && needV)
            size.x = -(barExtent(verticalScrollbar_, 0) + verticalScrollbarSpacing_);
        if (expandH && needH)
            size.y = -(barExtent(horizontalScrollbar_, 1) + horizontalScrollbarSpacing_);
        // The view keeps its top left corner; the bars take the right and bottom edges.
        viewport_->set_pivot({0, 1});
        viewport_->set_sizeDelta(size);
        viewport_->set_anchoredPosition({0, 0});
        // The viewport has just changed size, so the bounds measured above no longer hold.
        UpdateBounds();
    }
    for (int axis = 0; axis < 2; ++axis) {
        const auto& bar = axis == 0 ? horizontalScrollbar_ : verticalScrollbar_;
        const auto visibility = axis == 0 ? horizontalScrollbarVisibility_ : verticalScrollbarVisibility_;
        // Permanent bars are left in whatever state they are in.
        if (!Object::IsAlive(bar) || visibility == ScrollbarVisibility::Permanent)
            continue;
        const bool needed = axis == 0 ? needH : needV;
        auto go = bar->get_gameObject();
        if (go->get_activeSelf() != needed)
            go->SetActive(needed);
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    for (int axis = 0; axis < 2; ++axis) {
        const auto& bar = axis == 0 ? horizontalScrollbar_ : verticalScrollbar_;
        if (!Object::IsAlive(bar))
            continue;
        const float contentSize = contentBounds_.get_size()[axis];
        const float viewSize = viewBounds_.get_size()[axis];
        // The handle shows the visible share of the content: a view of 100 over content of 400
        // gives 0.25, and being pulled 20 past the edge shrinks it to 0.2. Empty content fills the
        // bar.
        bar->set_size(contentSize > 0
                          ? std::clamp((viewSize - std::fabs(offset[axis])) / contentSize, 0.0f, 1.0f)
                          : 1.0f);
        // A notifying set would come back through the bar's listener to SetNormalizedPosition,
        // which can move the content and zero its velocity.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

// The input handlers test this before they use content_, so a view without content ignores them.
bool ScrollRect::IsActive() const {
    return UIBehaviour::IsActive() && content_ != nullptr;
}

// Falls back to the view's own rectangle when no viewport is set; the result is null without an
// owner or a RectTransform.
RectTransform* ScrollRect::ViewRect() const {
    if (viewport_)
        return viewport_.get();
    return GetOwner() ? dynamic_cast<RectTransform*>(get_transform().get()) : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->get_rect() : Rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    if (!content_ || !view)
        return Rect();
    float inf = std::numeric_limits<float>::infinity();
    Vector2 min{inf, inf};
    Vector2 max{-inf, -inf};
    // Going through world corners accounts for the content's scale and rotation relative to the
    // view.
    for (const Vector3& corner : content_->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void ScrollRect::UpdateBounds() {
    ComputeBounds(viewBounds_, contentBounds_);
}

// Writes to its arguments rather than the fields, which lets the const NormalizedPosition measure
// afresh without disturbing stored bounds.
void ScrollRect::ComputeBounds(Rect& viewBounds, Rect& contentBounds) const {
    viewBounds = ViewBounds();
    contentBounds = ContentBounds();
    if (!content_)
        return;
    // Content smaller than the view takes the view's size around its pivot, so it has nowhere to go.
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = contentBounds.get_size()[axis];
        float viewSize = viewBounds.get_size()[axis];
        // Content 60 wide with pivot 0.5 in a view of 100 is moved left by 20 and widened to 100.
        if (contentSize < viewSize) {
            float diff = viewSize - contentSize;
            float pivot = content_->get_pivot()[axis];
            if (axis == 0) {
                contentBounds.x -= diff * pivot;
                contentBounds.width += diff;
            } else {
                contentBounds.y -= diff * pivot;
                contentBounds.height += diff;
            }
        }
    }
}

// Returns the correction that brings the content back to the view's edges once it has moved by
// delta, or zero where it needs none. Unrestricted movement and disabled axes are not corrected.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const Vector2 min = contentBounds_.get_min() + delta;
    const Vector2 max = contentBounds_.get_max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_))
            continue;
        // For a view from 0 to 100, content starting at 10 leaves a gap and gives -10, while
        // content ending at 80 gives 20. The minimum edge is looked at first, and offsets within
        // 0.001 count as rounding.
        float minOffset = viewBounds_.get_min()[axis] - min[axis];
        float maxOffset = viewBounds_.get_max()[axis] - max[axis];
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// Requires content. Disabled axes keep their current value, and the bounds are measured again only
// if something moved.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content_->get_anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content_->set_anchoredPosition(position);
        UpdateBounds();
    }
}

// 0 means the minimum edges of content and view meet, 1 the maximum edges. With a view of 100 at 0
// and content of 400 at -75, the result is 75 / 300 = 0.25.
float ScrollRect::NormalizedPosition(int axis) const {
    if (!content_)
        return 0;
    Rect viewBounds;
    Rect contentBounds;
    ComputeBounds(viewBounds, contentBounds);
    const float contentSize = contentBounds.get_size()[axis];
    const float viewSize = viewBounds.get_size()[axis];
    const float viewMin = viewBounds.get_min()[axis];
    const float contentMin = contentBounds.get_min()[axis];
    // Without hidden length the division would be by zero or nearly so, and the position falls to
    // one of the ends.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 0.0001f)
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_)
        return;
    UpdateBounds();
    const float hiddenLength = contentBounds_.get_size()[axis] - viewBounds_.get_size()[axis];
    // Inverts NormalizedPosition: 0.25 of a hidden 300 puts the content's minimum at -75. The
    // local position then shifts by the difference to where that edge is now.
    const float contentBoundsMinPosition = viewBounds_.get_min()[axis] - value * hiddenLength;
    Vector3 localPosition = content_->get_localPosition();
    const float newPosition = localPosition[axis] + contentBoundsMinPosition - contentBounds_.get_min()[axis];
    if (std::fabs(localPosition[axis] - newPosition) > 0.01f) {
        localPosition[axis] = newPosition;
        content_->set_localPosition(localPosition);
        // A position set from outside ends any glide on that axis, which would otherwise carry the
        // content away from it.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::get_normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::set_normalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::Rebuild(int executing) {
    // Other stages are ignored. Recording the state here means that LateUpdate reports only
    // changes made after this point.
    if (executing == 2) {
        UpdateBounds();
        UpdatePrevData();
    }
}

bool ScrollRect::LeftButton(const PointerEventData& data) const {
    return data.button == PointerEventData::InputButton::Left;
}

void ScrollRect::OnScroll(const PointerEventDataPtr& data) {
    if (!data)
        Runtime::ThrowNullReference();
    if (!IsActive())
        return;
    UpdateBounds();
    Vector2 delta = data->scrollDelta;
    // Screen scrolling runs opposite to the content's y.
    delta.y *= -1;
    // A view scrolling along one axis takes whichever wheel direction is stronger, so after the
    // flip above a delta of (3, 1) scrolls a vertical view by 3.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the elastic return in the next LateUpdate slower, which then clears the flag.
    if (data->IsScrolling())
        scrolling_ = true;
    Vector2 position = content_->get_anchoredPosition();
    position = position + delta * scrollSensitivity_;
    // Corrected before it is applied, so clamped content never passes its edge even for one frame.
    if (movementType_ == MovementType::Clamped)
        position = position + CalculateOffset(position - content_->get_anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Pressing the left button stops gliding content before a drag begins.
void ScrollRect::OnInitializePotentialDrag(const PointerEventDataPtr& eventData) {
    if (!eventData)
        Runtime::ThrowNullReference();
    if (LeftButton(*eventData))
        velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(const PointerEventDataPtr& eventData) {
    if (!eventData)
        Runtime::ThrowNullReference();
    if (!LeftButton(*eventData) || !IsActive())
        return;
    UpdateBounds();
    // Stays at zero if the pointer's ray misses the view's plane.
    pointerStartLocalCursor_ = Vector2();
    auto camera = eventData->get_pressEventCamera();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData->position, camera.get(),
                                                             pointerStartLocalCursor_);
    // Drags are measured from this starting pair instead of being summed up move by move, so
    // errors don't build up and the content stays under the pointer.
    contentStartPosition_ = content_->get_anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventDataPtr& eventData) {
    if (!eventData)
        Runtime::ThrowNullReference();
    if (!dragging_ || !LeftButton(*eventData) || !IsActive())
        return;
    Vector2 localCursor;
    auto camera = eventData->get_pressEventCamera();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData->position,
                                                                  camera.get(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->get_anchoredPosition());
    // Puts the content exactly at its edge; elastic movement then gives back a reduced part of the
    // pull. Dragged 50 too far in a view of 200, the content ends up about 24 beyond the edge.
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventDataPtr& eventData) {
    if (!eventData)
        Runtime::ThrowNullReference();
    // Doesn't ask whether the view is active, so a view disabled during a drag still leaves the
    // dragging state.
    if (LeftButton(*eventData))
        dragging_ = false;
}

// Runs the motion of one frame: bars and bounds first, then spring or inertia, then the velocity
// of a drag, and last the notification. It uses unscaled time, so scrolling goes on while the
// game's time is paused.
void ScrollRect::LateUpdate() {
    if (!content_)
        return;
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float deltaTime = Time::get_unscaledDeltaTime();
    // Taken before this frame's movement; the spring below aims to remove it and the bars shrink
    // by it.
    Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && deltaTime > 0 &&
        (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vector2 position = content_->get_anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
                // The spring takes precedence over inertia on an axis that is out of bounds. The
                // speed is passed in and stored again, so the return continues smoothly from the
                // velocity at release.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   smoothTime, deltaTime);
                if (std::fabs(speed) < 1)
                    speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second, in however
                // many steps.
                velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                // The decay never reaches zero by itself, so speeds below one unit per second are
                // cut off.
                if (std::fabs(velocity_[axis]) < 1)
                    velocity_[axis] = 0;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position = position + CalculateOffset(position - content_->get_anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && deltaTime > 0) {
        // Tracks the drag's speed so that release can carry on with it. At 0.02 seconds a frame t
        // is 0.2, so the velocity moves a fifth of the way to the newest reading and one jerky
        // frame counts for little.
        Vector2 newVelocity = (content_->get_anchoredPosition() - prevPosition_) * (1 / deltaTime);
        float t = std::clamp(deltaTime * 10, 0.0f, 1.0f);
        velocity_ = velocity_ + (newVelocity - velocity_) * t;
    }
    // Bars and listeners hear of actual changes alone; the first run always counts as one because
    // there is nothing to compare with.
    if (!hasPrevData_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(content_->get_anchoredPosition() == prevPosition_)) {
        UpdateScrollbars(offset);
        if (onValueChanged_)
            onValueChanged_->Invoke(get_normalizedPosition());
        // Must come after the drag velocity above, which needs the previous frame's position.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->get_anchoredPosition() : Vector2();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

} // namespace Engine
