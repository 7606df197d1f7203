#pragma once

#include "Engine/Scene/Object.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class ObjectRemap;
class Transform;

// A part of a scene object. A component made on its own (not through AddComponent) has no scene object,
// and the members that need one raise a null-reference failure.
class Component : public Object {
    ORRIN_OBJECT_TYPE(Component)

public:
    Component();
    // A copy belongs to no scene object until the cloner attaches it.
    Component(const Component& other);
    ~Component() override;

    const std::string& get_name() const override;
    void set_name(std::string name) override;
    std::shared_ptr<GameObject> get_gameObject() const;
    // The scene object, or null; no failure.
    GameObject* GetOwner() const noexcept { return gameObject_; }
    const std::shared_ptr<Transform>& get_transform() const;
    const std::string& get_tag() const;
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    std::shared_ptr<Component> GetComponent(const Runtime::Type& type) const;
    std::shared_ptr<Component> GetComponent(std::string_view typeName) const;
    template <class T> std::shared_ptr<T> GetComponent() const {
        return std::static_pointer_cast<T>(GetComponent(Runtime::TypeOf<T>()));
    }
    bool TryGetComponent(const Runtime::Type& type, std::shared_ptr<Component>& component) const;
    std::shared_ptr<Component> GetComponentInChildren(const Runtime::Type& type,
                                                      bool includeInactive = false) const;
    std::shared_ptr<Component> GetComponentInParent(const Runtime::Type& type,
                                                    bool includeInactive = false) const;
    std::vector<std::shared_ptr<Component>> GetComponents(const Runtime::Type& type) const;
    void GetComponents(const Runtime::Type& type, std::vector<std::shared_ptr<Component>>& results) const;
    std::vector<std::shared_ptr<Component>> GetComponentsInChildren(const Runtime::Type& type,
                                                                    bool includeInactive = false) const;
    std::vector<std::shared_ptr<Component>> GetComponentsInParent(const Runtime::Type& type,
                                                                  bool includeInactive = false) const;

    void SendMessage(std::string_view methodName) const;
    void SendMessage(std::string_view methodName, const Runtime::Value& value) const;
    void SendMessageUpwards(std::string_view methodName) const;
    void SendMessageUpwards(std::string_view methodName, const Runtime::Value& value) const;
    void BroadcastMessage(std::string_view methodName) const;
    void BroadcastMessage(std::string_view methodName, const Runtime::Value& value) const;

    // Points the references this component holds into the clone of its tree; components with reference
    // fields override it and call remap.Remap on each.
    virtual void RemapReferences(const ObjectRemap& remap);

protected:
    // Engine-side lifecycle, called in the scene only: awake once when the object first becomes active,
    // enable and disable as the component and its object switch, destroy once at the end.
    virtual void OnComponentAwake() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}
    virtual void OnComponentDestroy() {}
    // Whether the component counts as enabled (a Behaviour's flag; plain components always are).
    virtual bool IsEnabledSelf() const { return true; }
    bool IsAwake() const noexcept { return awake_; }

    GameObject& Owner() const;
    // Brings the lifecycle in line with the object's state: awake, enable or disable as needed.
    void RefreshActivation();
    void DestroyObject() override;

private:
    // The hooks and the mark of destruction, without leaving the object's component list.
    void TearDown();

    friend class GameObject;
    friend class ObjectCloner;

    GameObject* gameObject_ = nullptr;
    bool awake_ = false;
    bool enabledInScene_ = false;
};

} // namespace Engine
