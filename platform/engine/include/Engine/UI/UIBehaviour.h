#pragma once

#include "Engine/Scene/MonoBehaviour.h"

namespace Engine {

// The base of the canvas UI's components.
class UIBehaviour : public MonoBehaviour {
    ORRIN_OBJECT_TYPE(UIBehaviour)
public:
    // Enabled on an active object.
    virtual bool IsActive() const { return get_isActiveAndEnabled(); }
    bool IsDestroyed() const { return Object::IsDestroyed(); }
};

} // namespace Engine
