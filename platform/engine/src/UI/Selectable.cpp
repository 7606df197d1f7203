/*
 * Tracks the enabled controls, moves the selection between them and records what the pointer and
 * the event system do to each. Enabling adds a control to a shared list and disabling takes it
 * out; FindSelectable searches that list for the best neighbour in a direction. Pointer and
 * selection events set flags and then call EvaluateAndTransition, which turns the flags into a
 * state and tints the target graphic. Disabling clears the flags and gives the graphic its own
 * colour back.
 */
#include "Engine/UI/Selectable.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UIBehaviour.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Selectable, "Selectable", Engine::UIBehaviour)

namespace Engine {

namespace {

// Holds raw pointers in the order of enabling and keeps nothing alive, so a control must leave the
// list in OnComponentDisable before it is destroyed.
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

// Relies on the control already being owned by a shared_ptr; shared_from_this throws otherwise.
std::shared_ptr<Selectable> Shared(Selectable* selectable) {
    return std::static_pointer_cast<Selectable>(selectable->shared_from_this());
}

// The point of the rectangle's edge in the local direction (its centre for no direction).
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
    if (rect == nullptr)
        return Vector3::get_zero();
    // Dividing by the longer component stretches the direction until it meets the edge. For a 100
    // by 40 rectangle centred on 0, (0.6, -0.3) becomes (1, -0.5) and gives the point (50, -10).
    float longest = std::max(std::abs(dir.x), std::abs(dir.y));
    if (longest > 0)
        dir = {dir.x / longest, dir.y / longest};
    Rect area = rect->get_rect();
    Vector2 center = area.get_center();
    return {center.x + area.width * dir.x * 0.5f, center.y + area.height * dir.y * 0.5f, 0};
}

// Modes are compared as bits, so one mode can cover both axes. Explicit is ruled out whatever its
// bits, since it follows its own links.
bool Has(Selectable::Navigation::Mode mode, Selectable::Navigation::Mode axis) {
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0 &&
           mode != Selectable::Navigation::Mode::Explicit;
}

} // namespace

int Selectable::get_allSelectableCount() {
    return static_cast<int>(Enabled().size());
}

std::vector<std::shared_ptr<Selectable>> Selectable::get_allSelectablesArray() {
    std::vector<std::shared_ptr<Selectable>> all;
    all.reserve(Enabled().size());
    for (Selectable* selectable : Enabled())
        all.push_back(Shared(selectable));
    return all;
}

// Fills the caller's span up to the smaller of the two sizes and returns how many entries were
// written; entries past that keep their old contents.
int Selectable::AllSelectablesNoAlloc(std::span<std::shared_ptr<Selectable>> selectables) {
    size_t count = std::min(selectables.size(), Enabled().size());
    for (size_t i = 0; i < count; ++i)
        selectables[i] = Shared(Enabled()[i]);
    return static_cast<int>(count);
}

void Selectable::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    Enabled().push_back(this);
    auto system = EventSystem::get_current();
    // The object may have been selected while this control was disabled, so the flag is read from
    // the event system rather than assumed false.
    hasSelection_ = system && system->get_currentSelectedGameObject().get() == GetOwner();
    pointerDown_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnComponentDisable() {
    std::erase(Enabled(), this);
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    shownState_.reset();
    // tinted_ is set once a tint has been applied, which means ownColor_ holds a colour worth
    // restoring.
    if (transition_ == Transition::ColorTint && Object::IsAlive(targetGraphic_) && tinted_)
        targetGraphic_->CrossFadeColor(ownColor_, 0, true, true);
    // Makes the next enable read the graphic's colour afresh as its own.
    tinted_.reset();
    UIBehaviour::OnComponentDisable();
}

std::shared_ptr<Image> Selectable::get_image() const {
    return std::dynamic_pointer_cast<Image>(targetGraphic_);
}

void Selectable::set_image(std::shared_ptr<Image> image) {
    set_targetGraphic(std::move(image));
}

std::shared_ptr<Animator> Selectable::get_animator() const {
    return GetComponent<Animator>();
}

// Takes a world direction and returns the best enabled, interactable control ahead of this one's
// edge, or null if there is none.
std::shared_ptr<Selectable> Selectable::FindSelectable(const Vector3& direction) const {
    const auto& transform = get_transform();
    Vector3 dir = direction.get_normalized();
    Vector3 localDir = Quaternion::Inverse(transform->get_rotation()) * dir;
    auto* rect = dynamic_cast<const RectTransform*>(transform.get());
    Vector3 from = transform->TransformPoint(PointOnRectEdge(rect, {localDir.x, localDir.y}));

    float bestScore = -std::numeric_limits<float>::infinity();
    Selectable* best = nullptr;
    for (Selectable* other : Enabled()) {
        // Mode None takes a control out of navigation as a target too.
        if (other == this || !other->IsInteractable() || other->navigation_.mode == Navigation::Mode::None)
            continue;
        const auto& otherTransform = other->get_transform();
        auto* otherRect = dynamic_cast<const RectTransform*>(otherTransform.get());
        Vector2 center = otherRect ? otherRect->get_rect().get_center() : Vector2();
        Vector3 toOther = otherTransform->TransformPoint({center.x, center.y, 0}) - from;
        float along = Vector3::Dot(dir, toOther);
        // Drops controls behind or exactly beside the starting point. A centre lying on that point
        // also gives 0, which keeps the division below from dividing by zero.
        if (along <= 0)
            continue;
        // Equals the cosine of the angle divided by the distance, so near and straight ahead wins.
        // A centre 10 ahead scores 10 / 100 = 0.1; one 10 ahead and 10 aside scores 10 / 200 =
        // 0.05, the same as one 20 straight ahead. On a tie the control enabled earlier stays.
        float score = along / toOther.get_sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best ? Shared(best) : nullptr;
}

// Turns the direction with the control, so "left" on a rotated control follows its own axes.
std::shared_ptr<Selectable> Selectable::FindAlong(const Vector3& localDir) const {
    return FindSelectable(get_transform()->get_rotation() * localDir);
}

std::shared_ptr<Selectable> Selectable::FindSelectableOnLeft() const {
    // An explicit link is returned as it is, possibly null, without the interactable test that the
    // search makes.
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnLeft;
    return Has(navigation_.mode, Navigation::Mode::Horizontal) ? FindAlong(Vector3::get_left()) : nullptr;
}

std::shared_ptr<Selectable> Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnRight;
    return Has(navigation_.mode, Navigation::Mode::Horizontal) ? FindAlong(Vector3::get_right()) : nullptr;
}

std::shared_ptr<Selectable> Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnUp;
    return Has(navigation_.mode, Navigation::Mode::Vertical) ? FindAlong(Vector3::get_up()) : nullptr;
}

std::shared_ptr<Selectable> Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit)
        return navigation_.selectOnDown;
    return Has(navigation_.mode, Navigation::Mode::Vertical) ? FindAlong(Vector3::get_down()) : nullptr;
}

void Selectable::Select() {
    auto system = EventSystem::get_current();
    // Avoids starting a selection change from within one that is still running.
    if (!system || system->get_alreadySelecting())
        return;
    system->SetSelectedGameObject(get_gameObject());
}

void Selectable::OnPointerDown(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    // A pressed control takes the selection, so the keys act on what the user last touched.
    auto system = EventSystem::get_current();
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && system &&
        !system->get_alreadySelecting())
        system->SetSelectedGameObject(get_gameObject(), eventData);
    // Set even when the control is not interactable; the state then stays Disabled, and turns to
    // Pressed if the control becomes interactable during the press.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(const PointerEventDataPtr&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(const PointerEventDataPtr&) {
    // pointerDown_ is kept, so a held control still shows as pressed after the pointer leaves it.
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(const BaseEventDataPtr&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(const BaseEventDataPtr&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

void Selectable::RemapReferences(const ObjectRemap& remap) {
    UIBehaviour::RemapReferences(remap);
    remap.Remap(targetGraphic_);
    remap.Remap(navigation_.selectOnUp);
    remap.Remap(navigation_.selectOnDown);
    remap.Remap(navigation_.selectOnLeft);
    remap.Remap(navigation_.selectOnRight);
}

} // namespace Engine
