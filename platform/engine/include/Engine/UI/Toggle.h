#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Engine {

class ToggleGroup;

// A switch the user turns on and off by clicking or submitting; its graphic shows while it is on. In a
// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ORRIN_OBJECT_TYPE(Toggle)
public:
    // How the graphic follows the switch: at once, or fading (which a headless engine completes at once).
    enum class ToggleTransition { None = 0, Fade = 1 };

    class ToggleEvent : public UnityEventOf<bool> {
        ORRIN_OBJECT_TYPE(ToggleEvent)
    };

    Toggle() = default;
    // A copy gets an event of its own with no listeners, as a cloned control does.
    Toggle(const Toggle& other)
        : Selectable(other), toggleTransition_(other.toggleTransition_), graphic_(other.graphic_),
          group_(other.group_), isOn_(other.isOn_) {}

    ToggleTransition get_toggleTransition() const { return toggleTransition_; }
    void set_toggleTransition(ToggleTransition value) { toggleTransition_ = value; }
    const std::shared_ptr<Graphic>& get_graphic() const { return graphic_; }
    void set_graphic(std::shared_ptr<Graphic> graphic);
    const std::shared_ptr<ToggleEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<ToggleEvent> value) { onValueChanged_ = std::move(value); }

    // Moving to a group leaves the old one; in the new one, a toggle that is on turns the others off.
    const std::shared_ptr<ToggleGroup>& get_group() const { return group_; }
    void set_group(std::shared_ptr<ToggleGroup> group);

    bool get_isOn() const { return isOn_; }
    // A change runs the value listeners; the group may keep the last toggle on, which is no change.
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    // The canvas update steps; a headless toggle has nothing to lay out or draw.
    void Rebuild(int executing) { (void)executing; }
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}

    // A left click or a submit flips the switch of an interactable, active toggle.
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    void OnSubmit(const BaseEventDataPtr& eventData) override;

    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void Flip();
    // The graphic shows while on: at once when `instant`, else fading as the transition says.
    void ShowState(bool instant);
    // Leaves the group it is in and joins `group` while active; `remember` makes `group` its group.
    void JoinGroup(const std::shared_ptr<ToggleGroup>& group, bool remember);

    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    std::shared_ptr<Graphic> graphic_;
    std::shared_ptr<ToggleGroup> group_;
    bool isOn_ = false;
    std::shared_ptr<ToggleEvent> onValueChanged_ = std::make_shared<ToggleEvent>();
};

} // namespace Engine
