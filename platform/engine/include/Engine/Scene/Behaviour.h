#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// A component that can be switched on and off.
class Behaviour : public Component {
    ORRIN_OBJECT_TYPE(Behaviour)

public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;

    bool get_enabled() const;
    void set_enabled(bool enabled);
    // Enabled, with its scene object active in the hierarchy.
    bool get_isActiveAndEnabled() const;

protected:
    bool IsEnabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

} // namespace Engine
