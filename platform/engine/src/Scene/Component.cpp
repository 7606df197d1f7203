/*
 * Gives a component its link to the object that carries it and runs its life cycle. Tag, lookup
 * and message calls are passed on to that object through Owner. RefreshActivation compares the
 * wanted state with awake_ and enabledInScene_ and fires the awake, enable and disable hooks on a
 * change. TearDown fires the closing hooks and marks the component destroyed; DestroyObject does
 * the same and then takes it off its object.
 */
#include "Engine/Scene/Component.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/SceneStructure.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Component, "Component", Engine::Object)

namespace Engine {

Component::Component() = default;

// Copies the Object part only. The owner link and the awake and enabled flags are not taken from
// `other`, so a copy must be attached and refreshed itself.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

// Throws for a destroyed component and for one without an object, so the forwarding methods need
// no checks of their own.
GameObject& Component::Owner() const {
    CheckAlive();
    if (!gameObject_)
        Runtime::ThrowNullReference();
    return *gameObject_;
}

// A component shows its object's name; its own stored name is used only while it is detached.
const std::string& Component::get_name() const {
    CheckAlive();
    return gameObject_ ? gameObject_->get_name() : Object::get_name();
}

void Component::set_name(std::string name) {
    CheckAlive();
    if (gameObject_)
        gameObject_->set_name(std::move(name));
    else
        Object::set_name(std::move(name));
}

std::shared_ptr<GameObject> Component::get_gameObject() const {
    return std::static_pointer_cast<GameObject>(Owner().shared_from_this());
}

const std::shared_ptr<Transform>& Component::get_transform() const {
    return Owner().get_transform();
}

const std::string& Component::get_tag() const {
    return Owner().get_tag();
}

void Component::set_tag(std::string tag) {
    Owner().set_tag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const {
    return Owner().CompareTag(tag);
}

std::shared_ptr<Component> Component::GetComponent(const Runtime::Type& type) const {
    return Owner().GetComponent(type);
}

std::shared_ptr<Component> Component::GetComponent(std::string_view typeName) const {
    return Owner().GetComponent(typeName);
}

bool Component::TryGetComponent(const Runtime::Type& type, std::shared_ptr<Component>& component) const {
    return Owner().TryGetComponent(type, component);
}

std::shared_ptr<Component> Component::GetComponentInChildren(const Runtime::Type& type,
                                                             bool includeInactive) const {
    return Owner().GetComponentInChildren(type, includeInactive);
}

std::shared_ptr<Component> Component::GetComponentInParent(const Runtime::Type& type,
                                                           bool includeInactive) const {
    return Owner().GetComponentInParent(type, includeInactive);
}

std::vector<std::shared_ptr<Component>> Component::GetComponents(const Runtime::Type& type) const {
    return Owner().GetComponents(type);
}

void Component::GetComponents(const Runtime::Type& type,
                              std::vector<std::shared_ptr<Component>>& results) const {
    Owner().GetComponents(type, results);
}

std::vector<std::shared_ptr<Component>> Component::GetComponentsInChildren(const Runtime::Type& type,
                                                                           bool includeInactive) const {
    return Owner().GetComponentsInChildren(type, includeInactive);
}

std::vector<std::shared_ptr<Component>> Component::GetComponentsInParent(const Runtime::Type& type,
                                                                         bool includeInactive) const {
    return Owner().GetComponentsInParent(type, includeInactive);
}

void Component::SendMessage(std::string_view methodName) const {
    Owner().SendMessage(methodName);
}

void Component::SendMessage(std::string_view methodName, const Runtime::Value& value) const {
    Owner().SendMessage(methodName, value);
}

void Component::SendMessageUpwards(std::string_view methodName) const {
    Owner().SendMessageUpwards(methodName);
}

void Component::SendMessageUpwards(std::string_view methodName, const Runtime::Value& value) const {
    Owner().SendMessageUpwards(methodName, value);
}

void Component::BroadcastMessage(std::string_view methodName) const {
    Owner().BroadcastMessage(methodName);
}

void Component::BroadcastMessage(std::string_view methodName, const Runtime::Value& value) const {
    Owner().BroadcastMessage(methodName, value);
}

// Does nothing by default. TearDown calls it with ReleaseAll, so a type that holds references to
// other objects overrides it to let them go.
void Component::RemapReferences(const ObjectRemap&) {}

// Can be called at any time and repeatedly: hooks run only when the computed state differs from
// the stored flags. Components of persistent objects, such as templates, never count as live here.
void Component::RefreshActivation() {
    GameObject* go = gameObject_;
    bool live = go && !IsDestroyed() && !go->IsPersistent() && go->get_activeInHierarchy();
    if (live && !awake_) {
        // Set before the hook, so a refresh triggered from inside Awake does not run Awake a
        // second time.
        awake_ = true;
        SceneStructure::Changed();
        OnComponentAwake();
        // Awake may have changed everything.
        go = gameObject_;
        live = go && !IsDestroyed() && !go->IsPersistent() && go->get_activeInHierarchy();
    }
    // Awake depends on the object being active, not on the component's own switch, so a disabled
    // component still wakes but is not enabled.
    bool shouldBeEnabled = live && awake_ && IsEnabledSelf();
    if (shouldBeEnabled == enabledInScene_)
        return;
    // Stored before the hook for the same reason as awake_: a nested refresh must see the new
    // state.
    enabledInScene_ = shouldBeEnabled;
    if (shouldBeEnabled)
        OnComponentEnable();
    else
        OnComponentDisable();
}

// A component that never woke gets no destroy hook. The mark comes after the hooks, so they can
// still call methods that check for a live object.
void Component::TearDown() {
    if (IsDestroyed())
        return;
    if (enabledInScene_) {
        enabledInScene_ = false;
        OnComponentDisable();
    }
    if (awake_)
        OnComponentDestroy();
    MarkDestroyed();
    // A failure while releasing references is logged, so the caller can go on tearing down the
    // remaining components.
    try {
        RemapReferences(ObjectRemap::ReleaseAll());
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Component::DestroyObject() {
    if (IsDestroyed())
        return;
    TearDown();
    if (gameObject_) {
        // Detached last, so the destroy hook still sees its object.
        auto& list = gameObject_->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == this) {
                // The list may hold the last reference to this component, so the caller has to
                // keep one while this runs.
                list.erase(it);
                SceneStructure::Changed();
                break;
            }
        }
        gameObject_ = nullptr;
    }
}

} // namespace Engine
