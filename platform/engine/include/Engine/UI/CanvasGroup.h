#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Engine {

class Camera;

// Fades and locks a UI subtree: its alpha multiplies the graphics below, and a group that does not block
// raycasts lets the pointer through everything below it (unless a group below ignores its parents).
class CanvasGroup : public Behaviour {
    ORRIN_OBJECT_TYPE(CanvasGroup)

public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float get_alpha() const { return alpha_; }
    void set_alpha(float value);
    bool get_interactable() const { return interactable_; }
    // The controls below show the change at once (disabled, or back to their state).
    void set_interactable(bool value);
    bool get_blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool get_ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }
    bool IsRaycastLocationValid(const Vector2&, const std::shared_ptr<Camera>&) const {
        return blocksRaycasts_;
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Engine
