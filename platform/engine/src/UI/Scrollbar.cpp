/*
 * Keeps a scroll position between 0 and 1 and shows it by placing the handle's anchors within its
 * parent. A press beside the handle moves the value by one handle length per frame through
 * StepTowards, while a drag computes the value from the pointer's place in the container. The raw
 * value_ is stored unrounded; get_value snaps it to the steps, and both drawing and change notices
 * use the snapped value. Press and selection state come from Selectable, so the overrides call the
 * base first.
 */
#include "Engine/UI/Scrollbar.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Scrollbar, "Scrollbar", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Scrollbar::ScrollEvent, "Scrollbar_ScrollEvent", Engine::UnityEventBase)

namespace Engine {

void Scrollbar::set_handleRect(std::shared_ptr<RectTransform> rect) {
    handleRect_ = std::move(rect);
    UpdateVisuals();
}

void Scrollbar::set_direction(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

// With fewer than two steps the value is continuous. Otherwise it snaps to the nearest of
// numberOfSteps_ even positions: 5 steps and a raw 0.6 give round(2.4) / 4 = 0.5.
float Scrollbar::get_value() const {
    if (numberOfSteps_ <= 1)
        return value_;
    const float steps = static_cast<float>(numberOfSteps_ - 1);
    return std::round(value_ * steps) / steps;
}

void Scrollbar::set_size(float value) {
    size_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int value) {
    // New steps may move the value shown; that is a change of the value.
    const float before = get_value();
    // value_ itself is left alone, so going back to fewer than two steps brings the unrounded
    // position back.
    numberOfSteps_ = value;
    UpdateVisuals();
    if (get_value() != before && onValueChanged_)
        onValueChanged_->Invoke(get_value());
}

void Scrollbar::Set(float value, bool notify) {
    const float before = get_value();
    value_ = std::clamp(value, 0.0f, 1.0f);
    // The raw value is already stored here, but a move that stays within the same step neither
    // redraws nor notifies.
    if (get_value() == before)
        return;
    UpdateVisuals();
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(get_value());
}

void Scrollbar::UpdateVisuals() {
    if (!Object::IsAlive(handleRect_))
        return;
    const int axis = IsHorizontal() ? 0 : 1;
    // The handle covers size_ of the track, so only 1 - size_ is left to travel. With size 0.2 and
    // value 0.25 the movement is 0.2: anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed. The other
    // axis keeps its anchors.
    const float movement = std::clamp(get_value(), 0.0f, 1.0f) * (1 - size_);
    Vector2 min = handleRect_->get_anchorMin();
    Vector2 max = handleRect_->get_anchorMax();
    if (Reversed()) {
        min[axis] = 1 - movement - size_;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handleRect_->set_anchorMin(min);
    handleRect_->set_anchorMax(max);
}

RectTransform* Scrollbar::Container() const {
    if (!Object::IsAlive(handleRect_))
        return nullptr;
    return dynamic_cast<RectTransform*>(handleRect_->GetParentPointer());
}

void Scrollbar::OnComponentEnable() {
    Selectable::OnComponentEnable();
    Set(value_, false);
    // Set returns early when clamping leaves the value as it was, so the handle is placed here
    // regardless.
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(const PointerEventDataPtr& eventData) {
    // The base checks eventData for null, so it must run before the button is read.
    Selectable::OnPointerDown(eventData);
    if (eventData->button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    // Kept so that Update can go on stepping towards the pointer while the button is held.
    press_ = eventData;
    StepTowards(*press_);
}

void Scrollbar::OnPointerUp(const PointerEventDataPtr& eventData) {
    Selectable::OnPointerUp(eventData);
    press_ = nullptr;
}

void Scrollbar::Update() {
    if (press_ && IsPointerDown() && IsInteractable())
        StepTowards(*press_);
}

void Scrollbar::StepTowards(const PointerEventData& data) {
    // The press handler and Update can both arrive here in one frame; the frame number lets just
    // one step through. Once a drag has begun, OnDrag sets the value instead.
    if (!Object::IsAlive(handleRect_) || data.dragging || steppedFrame_ == Time::get_frameCount())
        return;
    auto camera = data.get_pressEventCamera();
    // Paging ends when the handle has reached the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(handleRect_.get(), data.position, camera.get()))
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_.get(), data.position,
                                                                  camera.get(), local))
        return;
    steppedFrame_ = Time::get_frameCount();
    const Vector2 centre = handleRect_->get_rect().get_center();
    const float along = IsHorizontal() ? local.x - centre.x : local.y - centre.y;
    // Before the handle on the screen is towards 0, or towards 1 when reversed.
    const float change = (along < 0) != Reversed() ? -size_ : size_;
    set_value(get_value() + change);
}

void Scrollbar::OnInitializePotentialDrag(const PointerEventDataPtr& eventData) {
    Runtime::CheckNotNull(eventData).useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    // A drag that began outside the handle keeps a zero offset, so OnDrag centres the handle on
    // the pointer. One that began on it keeps the grabbed point under the pointer.
    offset_ = {};
    RectTransform* container = Container();
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable() || !container)
        return;
    // Where the finger went down, not where it is once the drag starts.
    auto camera = data.get_pressEventCamera();
    if (!RectTransformUtility::RectangleContainsScreenPoint(handleRect_.get(), data.pressPosition,
                                                            camera.get()))
        return;
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_.get(), data.pressPosition,
                                                                 camera.get(), local))
        offset_ = local - handleRect_->get_rect().get_center();
}

void Scrollbar::OnDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    RectTransform* container = Container();
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable() || !container)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position,
                                                                  data.get_pressEventCamera().get(), local))
        return;
    // Where the handle's near edge would be, as a share of the room the handle has to move in.
    const int axis = IsHorizontal() ? 0 : 1;
    const Rect area = container->get_rect();
    const float length = area.get_size()[axis];
    const float room = length * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0)
        return;
    const float centre = local[axis] - offset_[axis];
    // On a track 200 long starting at -100, with size 0.2 and centre 0, the edge is 0 - 20 + 100 =
    // 80. The room is 160, so the share is 0.5.
    const float edge = centre - length * size_ * 0.5f - area.get_min()[axis];
    const float share = edge / room;
    set_value(Reversed() ? 1 - share : share);
}

void Scrollbar::OnDestroy() {
    Selectable::OnDestroy();
    if (onValueChanged_)
        onValueChanged_->RemoveAllListeners();
}

void Scrollbar::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(handleRect_);
}

} // namespace Engine
