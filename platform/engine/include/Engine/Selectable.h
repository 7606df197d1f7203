#pragma once

#include "Engine/UIBehaviour.h"

namespace Engine {

// A control the user can act on; a control that is not interactable ignores the user.
class Selectable : public UIBehaviour {
    ORRIN_OBJECT_TYPE(Selectable)
public:
    bool get_interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    bool IsInteractable() const { return interactable_ && IsActive(); }

private:
    bool interactable_ = true;
};

} // namespace Engine
