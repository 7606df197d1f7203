#pragma once

#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, one stays on once any was.
class ToggleGroup : public UIBehaviour {
    ORRIN_OBJECT_TYPE(ToggleGroup)
public:
    ToggleGroup() = default;
    // A copy starts with no toggles; its toggles join it as they are enabled.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool get_allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off, running their listeners when `sendCallback`. A toggle
    // that is not in the group is refused with an argument failure.
    void NotifyToggleOn(const std::shared_ptr<Toggle>& toggle, bool sendCallback = true);
    void UnregisterToggle(const std::shared_ptr<Toggle>& toggle);
    void RegisterToggle(const std::shared_ptr<Toggle>& toggle);
    // Turns the first toggle on when one must be and none is, and all but the first on toggle off.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::shared_ptr<Toggle> GetFirstActiveToggle() const;
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    // Turns them all off, allowed or not.
    void SetAllTogglesOff(bool sendCallback = true);

    size_t ToggleCount() const noexcept { return toggles_.size(); }

protected:
    void OnComponentEnable() override;

private:
    std::vector<std::shared_ptr<Toggle>> Live() const;

    bool allowSwitchOff_ = false;
    // The group does not keep its toggles alive; a toggle leaves it when disabled.
    std::vector<std::weak_ptr<Toggle>> toggles_;
};

} // namespace Engine
