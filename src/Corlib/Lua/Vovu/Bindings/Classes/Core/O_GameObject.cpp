/*
 * Registers game objects for scripts: creating and finding them, reading their state, searching
 * and adding components, and sending messages. The component searches follow the same scheme as in
 * the component binding, with TypeArg on the type going in and Objects on multiple results coming
 * out. Both bindings offer many of the same script functions, each calling its own engine class,
 * so a change to a shared signature has to be made in both.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GameObject.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {

// Is -1 until Bind passes it to ObjectClass.
int32_t O_GameObject::ID = -1;

namespace {

// Inactive objects are looked at only when a script asks for them.
constexpr bool ActiveOnly = false;

} // namespace

void O_GameObject::Bind() {
    using namespace Binder;
    using Engine::Component;
    using Engine::GameObject;
    using Runtime::Value;
    using Type = const Runtime::Type*;
    using CC = CoreContainers;
    using IncludeInactive = Opt<bool, ActiveOnly>;

    // Instances come from GameObject::Create and not from make_shared as in the other bindings, so
    // the engine's own creation step is not bypassed. activeSelf has no setter: scripts change it
    // through SetActive. transform, activeInHierarchy, sceneCullingMask and gameObject are
    // read-only too.
    ObjectClass<GameObject>(NAME, O_UObject::NAME, ID)
        .Factory([] { return GameObject::Create(); },
                 [](std::string name) { return GameObject::Create(name); },
                 [](std::string name, Runtime::ArrayPtr components) {
                     // Types converts the array before Create is entered, so if the conversion
                     // fails no game object has been made.
                     return GameObject::Create(name, CC::Types(components));
                 })
        .StaticFunction("FindWithTag", [](std::string tag) { return GameObject::FindWithTag(tag); })
        .StaticFunction("FindGameObjectWithTag",
                        [](std::string tag) { return GameObject::FindGameObjectWithTag(tag); })
        .StaticFunction("FindGameObjectsWithTag",
                        [](std::string tag) { return CC::Objects(GameObject::FindGameObjectsWithTag(tag)); })
        .StaticFunction("Find", [](std::string name) { return GameObject::Find(name); })
        .Property("transform", Fn<&GameObject::get_transform>{})
        .Property("layer", Fn<&GameObject::get_layer>{}, Fn<&GameObject::set_layer>{})
        .Property("activeSelf", Fn<&GameObject::get_activeSelf>{})
        .Property("activeInHierarchy", Fn<&GameObject::get_activeInHierarchy>{})
        .Property("isStatic", Fn<&GameObject::get_isStatic>{}, Fn<&GameObject::set_isStatic>{})
        .Property("tag", Fn<&GameObject::get_tag>{}, Fn<&GameObject::set_tag>{})
        .Property("sceneCullingMask", Fn<&GameObject::get_sceneCullingMask>{})
        .Property("gameObject", Fn<&GameObject::get_gameObject>{})
        .Method(
            "GetComponent", [](GameObject& self, Type type) { return self.GetComponent(CC::TypeArg(type)); },
            [](GameObject& self, std::string typeName) { return self.GetComponent(typeName); })
        .Method("GetComponentInChildren",
                [](GameObject& self, Type type, IncludeInactive includeInactive) {
                    // An omitted flag becomes ActiveOnly, which is false, and so inactive objects
                    // are skipped. Passing true includes them.
                    return self.GetComponentInChildren(CC::TypeArg(type), includeInactive);
                })
        .Method("GetComponentInParent",
                [](GameObject& self, Type type, IncludeInactive includeInactive) {
                    // Takes the same optional flag as the search in children, with the same
                    // default.
                    return self.GetComponentInParent(CC::TypeArg(type), includeInactive);
                })
        .Method(
            "GetComponents",
            [](GameObject& self, Type type) {
                // Names Component as the element type explicitly, which the searches in children
                // and parents below do not do.
                return CC::Objects(self.GetComponents(CC::TypeArg(type)), Runtime::TypeOf<Component>());
            },
            [](GameObject& self, Type type, Runtime::ListPtr results) {
                // Comes before the search so that a list of the wrong element type is refused
                // while it still has its old content.
                Runtime::List& list = CC::ListOf(results, Runtime::TypeOf<Component>());
                // A native vector stands between engine and script, since the engine fills a
                // vector of pointers and not a runtime list.
                std::vector<std::shared_ptr<Component>> found;
                self.GetComponents(CC::TypeArg(type), found);
                // Cleared only once the search has succeeded. A list that held 3 components and
                // gets 1 match ends with that 1.
                list.Clear();
                // Each pointer is wrapped in a Value, the form in which a runtime list takes its
                // items.
                for (auto& component : found)
                    list.Add(Value(component));
            })
        .Method("GetComponentsInChildren",
                [](GameObject& self, Type type, IncludeInactive includeInactive) {
                    // Objects converts the engine's container, so a script receives all matches as
                    // one result.
                    return CC::Objects(self.GetComponentsInChildren(CC::TypeArg(type), includeInactive));
                })
        .Method("GetComponentsInParent",
                [](GameObject& self, Type type, IncludeInactive includeInactive) {
                    return CC::Objects(self.GetComponentsInParent(CC::TypeArg(type), includeInactive));
                })
        .Method("TryGetComponent",
                [](GameObject& self, Type type, Out<std::shared_ptr<Component>>& component) {
                    // The engine writes the component into the Out parameter and its return value
                    // reports success, so a script can test for a component and fetch it in one
                    // call.
                    return self.TryGetComponent(CC::TypeArg(type), component.Value);
                })
        .Method(
            "SendMessageUpwards",
            [](GameObject& self, std::string methodName) { self.SendMessageUpwards(methodName); },
            [](GameObject& self, std::string methodName, Value value) {
                // The value is forwarded unchanged, whatever its kind. The shorter form leaves it
                // out of the engine call altogether, which picks another overload.
                self.SendMessageUpwards(methodName, value);
            })
        .Method(
            "SendMessage", [](GameObject& self, std::string methodName) { self.SendMessage(methodName); },
            [](GameObject& self, std::string methodName, Value value) {
                self.SendMessage(methodName, value);
            })
        .Method(
            "BroadcastMessage",
            [](GameObject& self, std::string methodName) { self.BroadcastMessage(methodName); },
            [](GameObject& self, std::string methodName, Value value) {
                // Has the same two forms as SendMessage and SendMessageUpwards; the three differ
                // only in the engine function they call.
                self.BroadcastMessage(methodName, value);
            })
        .Method("AddComponent",
                [](GameObject& self, Type type) { return self.AddComponent(CC::TypeArg(type)); })
        .Method("SetActive", Fn<&GameObject::SetActive>{})
        .Method("CompareTag", [](GameObject& self, std::string tag) { return self.CompareTag(tag); })
        .End();
}

} // namespace Core
