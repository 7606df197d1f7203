/*
 * Holds a component's enabled flag and combines it with the state of its owner to tell whether it
 * is active.
 */
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneStructure.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Behaviour, "Behaviour", Engine::Component)

namespace Engine {

bool Behaviour::get_enabled() const {
    CheckAlive();
    return enabled_;
}

void Behaviour::set_enabled(bool enabled) {
    CheckAlive();
    // Setting the same value again triggers no refresh.
    if (enabled_ == enabled)
        return;
    // Stored first, so that RefreshActivation runs with the new value in place.
    enabled_ = enabled;
    SceneStructure::Changed();
    RefreshActivation();
}

bool Behaviour::get_isActiveAndEnabled() const {
    CheckAlive();
    GameObject* go = GetOwner();
    return enabled_ && go && go->get_activeInHierarchy() && IsAwake();
}

} // namespace Engine
