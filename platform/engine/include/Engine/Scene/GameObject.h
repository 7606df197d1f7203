#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;

// A scene object: a name, a layer, a tag, an active flag and its components, of which the first is always
// its transform. Scene objects live in the scene until destroyed; templates loaded from assets live
// outside it and only their clones take part in the frame.
class GameObject : public Object {
    ORRIN_OBJECT_TYPE(GameObject)

    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    // A new active scene object with a transform (and the listed components, in order) at the top of the
    // scene.
    static std::shared_ptr<GameObject> Create(std::string name = "New Game Object");
    static std::shared_ptr<GameObject> Create(std::string name,
                                              std::initializer_list<const Runtime::Type*> components);
    static std::shared_ptr<GameObject> Create(std::string name,
                                              const std::vector<const Runtime::Type*>& components);
    // A scene object outside the scene, for asset templates.
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);

    GameObject(ConstructionKey, std::string name);
    ~GameObject() override;

    const std::shared_ptr<Transform>& get_transform() const;
    int get_layer() const;
    // Layers are 0..31; anything else raises an argument failure.
    void set_layer(int layer);
    bool get_activeSelf() const;
    bool get_activeInHierarchy() const;
    bool get_isStatic() const;
    void set_isStatic(bool isStatic);
    const std::string& get_tag() const;
    // Tags must be defined (TagManager); an undefined tag raises the engine's failure.
    void set_tag(std::string tag);
    uint64_t get_sceneCullingMask() const;
    std::shared_ptr<GameObject> get_gameObject();
    bool CompareTag(std::string_view tag) const;
    void SetActive(bool value);

    // Adds a component of the type (its required components first). Abstract types, a second transform and
    // types the engine cannot make raise failures. Adding a RectTransform turns the transform into one.
    std::shared_ptr<Component> AddComponent(const Runtime::Type& type);
    template <class T> std::shared_ptr<T> AddComponent();

    // Components whose type is `type` or derives from it, in the object's order.
    std::shared_ptr<Component> GetComponent(const Runtime::Type& type) const;
    // By the name of the component's type or of one of its base types.
    std::shared_ptr<Component> GetComponent(std::string_view typeName) const;
    template <class T> std::shared_ptr<T> GetComponent() const {
        return std::static_pointer_cast<T>(GetComponent(Runtime::TypeOf<T>()));
    }
    bool TryGetComponent(const Runtime::Type& type, std::shared_ptr<Component>& component) const;
    // Depth first through this object and its children; inactive objects only with `includeInactive`.
    std::shared_ptr<Component> GetComponentInChildren(const Runtime::Type& type,
                                                      bool includeInactive = false) const;
    // This object and then each parent up to the top.
    std::shared_ptr<Component> GetComponentInParent(const Runtime::Type& type,
                                                    bool includeInactive = false) const;
    std::vector<std::shared_ptr<Component>> GetComponents(const Runtime::Type& type) const;
    // Clears `results`, then fills it.
    void GetComponents(const Runtime::Type& type, std::vector<std::shared_ptr<Component>>& results) const;
    std::vector<std::shared_ptr<Component>> GetComponentsInChildren(const Runtime::Type& type,
                                                                    bool includeInactive = false) const;
    std::vector<std::shared_ptr<Component>> GetComponentsInParent(const Runtime::Type& type,
                                                                  bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // Every component, the transform first.
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const;

    // Calls the method of that name on every script component of this object (SendMessage), of it and its
    // parents (SendMessageUpwards) or of it and all its children (BroadcastMessage). Inactive objects get
    // nothing; a message nobody receives logs "SendMessage {0} has no receiver!" as an error; a receiver
    // that throws is logged and the others still receive it.
    void SendMessage(std::string_view methodName) const;
    void SendMessage(std::string_view methodName, const Runtime::Value& value) const;
    void SendMessageUpwards(std::string_view methodName) const;
    void SendMessageUpwards(std::string_view methodName, const Runtime::Value& value) const;
    void BroadcastMessage(std::string_view methodName) const;
    void BroadcastMessage(std::string_view methodName, const Runtime::Value& value) const;

    // An active scene object by name, or by a path of names ("UIRoot/Prepare"; a leading "/" starts at the
    // top of the scene). Inactive objects and everything below them are skipped.
    static std::shared_ptr<GameObject> Find(std::string_view name);
    static std::shared_ptr<GameObject> FindWithTag(std::string_view tag);
    static std::shared_ptr<GameObject> FindGameObjectWithTag(std::string_view tag);
    static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag);

protected:
    void DestroyObject() override;

private:
    friend class Component;
    friend class Transform;
    friend class ObjectCloner;
    friend class SceneRegistry;
    friend class ChildList;

    void AttachComponent(const std::shared_ptr<Component>& component);
    void ReplaceTransform(const std::shared_ptr<Transform>& transform);
    void DeliverMessage(std::string_view methodName, const Runtime::Value* value, bool& received) const;
    // Recomputes activeInHierarchy here and below, running the lifecycle of every component it changes.
    void RefreshHierarchyActivation();
    void DestroyTree();

    std::vector<std::shared_ptr<Component>> components_;
    std::shared_ptr<Transform> transform_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isStatic_ = false;
    // The object's entry in its parent's (or the scene's) child list.
    size_t siblingSlot_ = 0;
};

} // namespace Engine

#include "Engine/Scene/ComponentTypes.h"

namespace Engine {

template <class T> std::shared_ptr<T> GameObject::AddComponent() {
    ComponentTypes::Register<T>();
    return std::static_pointer_cast<T>(AddComponent(Runtime::TypeOf<T>()));
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> typed;
    for (auto& c : GetComponentsInChildren(Runtime::TypeOf<T>(), includeInactive))
        typed.push_back(std::static_pointer_cast<T>(c));
    return typed;
}

} // namespace Engine
