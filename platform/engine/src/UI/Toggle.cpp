/*
 * Keeps an on/off value shown by a fading graphic, together with groups that turn other toggles
 * off when one comes on. A click or submit inverts the value through Flip. Set stores a new value,
 * lets an active group switch off the others or refuse the change, and only then updates the
 * graphic and calls listeners. Groups hold weak references; toggles register when enabled and
 * unregister when disabled, and NotifyToggleOn accepts registered toggles only.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/ObjectRemap.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ToggleGroup.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Toggle, "Toggle", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Toggle::ToggleEvent, "Toggle_ToggleEvent", Engine::UnityEventBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ToggleGroup, "ToggleGroup", Engine::UIBehaviour)

namespace Engine {

namespace {

std::shared_ptr<Toggle> Self(Toggle* toggle) {
    // Needs a toggle that is already owned by a shared_ptr, as shared_from_this requires.
    return std::static_pointer_cast<Toggle>(toggle->shared_from_this());
}

} // namespace

void Toggle::set_graphic(std::shared_ptr<Graphic> graphic) {
    graphic_ = std::move(graphic);
    ShowState(true);
}

void Toggle::set_group(std::shared_ptr<ToggleGroup> group) {
    // Joining comes first, because NotifyToggleOn throws for a toggle the group does not hold.
    JoinGroup(group, true);
    if (group_ && isOn_ && IsActive())
        group_->NotifyToggleOn(Self(this));
}

// Leaves the present group before joining the given one. Without remember, only the registrations
// change and group_ stays as it was. An inactive toggle is not registered here; OnComponentEnable
// does that for the remembered group.
void Toggle::JoinGroup(const std::shared_ptr<ToggleGroup>& group, bool remember) {
    auto self = Self(this);
    if (group_)
        group_->UnregisterToggle(self);
    if (remember)
        group_ = group;
    if (group && IsActive())
        group->RegisterToggle(self);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    // Stored before the group is asked, because AnyTogglesOn reads this toggle too and must see
    // its new state.
    isOn_ = value;
    if (group_ && group_->get_isActiveAndEnabled() && IsActive()) {
        if (isOn_) {
            // With A on and B being switched on, this turns A off through its own Set, which is
            // accepted because B already counts as on. A's listeners therefore run before B's.
            group_->NotifyToggleOn(Self(this), notify);
        } else if (!group_->AnyTogglesOn() && !group_->get_allowSwitchOff()) {
            // The group keeps its last toggle on: nothing changed, so nobody hears of it.
            isOn_ = true;
            return;
        }
    }
    ShowState(false);
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(isOn_);
}

void Toggle::ShowState(bool instant) {
    if (Object::IsAlive(graphic_))
        graphic_->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f,
                                 instant || toggleTransition_ == ToggleTransition::None ? 0 : 0.1f, true);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable())
        return;
    set_isOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    Flip();
}

void Toggle::OnSubmit(const BaseEventDataPtr&) {
    Flip();
}

void Toggle::OnComponentEnable() {
    Selectable::OnComponentEnable();
    if (group_) {
        // Registered before the notification below, which would otherwise throw.
        group_->RegisterToggle(Self(this));
        if (isOn_ && group_->get_isActiveAndEnabled())
            group_->NotifyToggleOn(Self(this));
    }
    // Shown at once, since being enabled is not a change of value that should fade.
    ShowState(true);
}

void Toggle::OnComponentDisable() {
    // Only the registration ends; group_ is kept, so enabling the toggle again brings it back.
    if (group_)
        group_->UnregisterToggle(Self(this));
    Selectable::OnComponentDisable();
}

void Toggle::OnDestroy() {
    Selectable::OnDestroy();
    if (onValueChanged_)
        onValueChanged_->RemoveAllListeners();
}

void Toggle::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(graphic_);
    remap.Remap(group_);
}

// Returns owning copies in order of registration, without expired or destroyed toggles. Callers
// can loop over the result while handlers register or unregister toggles.
std::vector<std::shared_ptr<Toggle>> ToggleGroup::Live() const {
    std::vector<std::shared_ptr<Toggle>> live;
    for (const auto& weak : toggles_)
        if (auto toggle = weak.lock(); Object::IsAlive(toggle))
            live.push_back(std::move(toggle));
    return live;
}

void ToggleGroup::NotifyToggleOn(const std::shared_ptr<Toggle>& toggle, bool sendCallback) {
    Toggle& on = Runtime::CheckNotNull(toggle);
    auto live = Live();
    if (std::find(live.begin(), live.end(), toggle) == live.end())
        throw Runtime::Exception(
            Runtime::Format("Toggle {0} is not part of ToggleGroup {1}", on.get_name(), get_name()),
            Runtime::ExceptionKind::Argument);
    for (const auto& other : live) {
        if (other == toggle)
            continue;
        // The silent form passes the caller's wish on, so a change made without notification does
        // not raise events on the other toggles either.
        if (sendCallback)
            other->set_isOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::UnregisterToggle(const std::shared_ptr<Toggle>& toggle) {
    std::erase_if(toggles_, [&](const std::weak_ptr<Toggle>& weak) {
        auto held = weak.lock();
        // Entries whose toggle is gone are cleared out along the way.
        return !held || held == toggle;
    });
}

void ToggleGroup::RegisterToggle(const std::shared_ptr<Toggle>& toggle) {
    Runtime::CheckNotNull(toggle);
    auto live = Live();
    // Registering twice has no effect, so each live toggle is listed once.
    if (std::find(live.begin(), live.end(), toggle) == live.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) {
        // When one must be on and none is, the toggle registered first is chosen.
        live.front()->set_isOn(true);
        NotifyToggleOn(live.front());
    }
    auto active = ActiveToggles();
    if (active.size() > 1) {
        // The first toggle that is on stays on: with the second and fourth on, the fourth is
        // switched off.
        for (size_t i = 1; i < active.size(); ++i)
            active[i]->set_isOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::shared_ptr<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    for (auto& toggle : Live())
        if (toggle->get_isOn())
            return toggle;
    return nullptr;
}

// Active here means switched on; whether the toggle is enabled is not tested.
std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<std::shared_ptr<Toggle>> active;
    for (auto& toggle : Live())
        if (toggle->get_isOn())
            active.push_back(toggle);
    return active;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff_;
    // Without this, the last toggle on would set itself back on in Toggle::Set. The group's own
    // setting returns after the loop.
    allowSwitchOff_ = true;
    for (const auto& toggle : Live()) {
        if (sendCallback)
            toggle->set_isOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    // While the group was disabled, toggles changed without its rule and several may be on, so the
    // state is put in order now.
    EnsureValidState();
}

} // namespace Engine
