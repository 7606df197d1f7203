/*
 * Registers the component base for scripts: its owner and tag, component searches and message
 * sending. Most searches pass the script's type argument through TypeArg before the engine sees
 * it, and those with several results convert them with Objects or write them into a list supplied
 * by the script. Message calls come in pairs, with and without a value.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {

// Stays at -1 until Bind gives it to ObjectClass.
int32_t O_Component::ID = -1;

namespace {

// Inactive objects are looked at only when a script asks for them.
constexpr bool ActiveOnly = false;

} // namespace

void O_Component::Bind() {
    using namespace Binder;
    using Engine::Component;
    using Runtime::Value;
    using Type = const Runtime::Type*;
    using CC = CoreContainers;
    using IncludeInactive = Opt<bool, ActiveOnly>;

    // GetComponent has two forms, told apart by the argument: a type goes through TypeArg, a
    // string is passed on as a type name.
    ObjectClass<Component>(NAME, O_UObject::NAME, ID)
        .Factory([] { return std::make_shared<Component>(); })
        .Property("transform", Fn<&Component::get_transform>{})
        .Property("gameObject", Fn<&Component::get_gameObject>{})
        .Property("tag", Fn<&Component::get_tag>{}, Fn<&Component::set_tag>{})
        .Method(
            "GetComponent", [](Component& self, Type type) { return self.GetComponent(CC::TypeArg(type)); },
            [](Component& self, std::string typeName) { return self.GetComponent(typeName); })
        .Method("TryGetComponent",
                [](Component& self, Type type, Out<std::shared_ptr<Component>>& component) {
                    // Gives two results: the engine's answer as the return value, and the
                    // component through the Out parameter it writes to.
                    return self.TryGetComponent(CC::TypeArg(type), component.Value);
                })
        .Method("GetComponentInChildren",
                [](Component& self, Type type, IncludeInactive includeInactive) {
                    // When the script leaves out the flag, Opt supplies ActiveOnly. That constant
                    // is named for its effect, but what it passes as includeInactive is false.
                    return self.GetComponentInChildren(CC::TypeArg(type), includeInactive);
                })
        .Method("GetComponentsInChildren",
                [](Component& self, Type type, IncludeInactive includeInactive) {
                    // The engine returns native pointers in a container, so Objects turns them
                    // into something a script can hold; the single-result searches need no such
                    // step.
                    return CC::Objects(self.GetComponentsInChildren(CC::TypeArg(type), includeInactive));
                })
        .Method("GetComponentInParent",
                [](Component& self, Type type, IncludeInactive includeInactive) {
                    return self.GetComponentInParent(CC::TypeArg(type), includeInactive);
                })
        .Method("GetComponentsInParent",
                [](Component& self, Type type, IncludeInactive includeInactive) {
                    return CC::Objects(self.GetComponentsInParent(CC::TypeArg(type), includeInactive));
                })
        .Method(
            "GetComponents",
            [](Component& self, Type type) { return CC::Objects(self.GetComponents(CC::TypeArg(type))); },
            [](Component& self, Type type, Runtime::ListPtr results) {
                // Checked before the search, so a list whose element type is not Component fails
                // with its content untouched.
                Runtime::List& list = CC::ListOf(results, Runtime::TypeOf<Component>());
                // Found components are gathered here first, which keeps the script's list intact
                // if TypeArg or the search throws.
                std::vector<std::shared_ptr<Component>> found;
                self.GetComponents(CC::TypeArg(type), found);
                // Old results are replaced, not added to: a list of 4 with 2 components found ends
                // with 2, and with none found it ends empty.
                list.Clear();
                for (auto& component : found)
                    list.Add(Value(component));
            })
        .Method("CompareTag", [](Component& self, std::string tag) { return self.CompareTag(tag); })
        .Method(
            "SendMessageUpwards",
            [](Component& self, std::string methodName) { self.SendMessageUpwards(methodName); },
            [](Component& self, std::string methodName, Value value) {
                // The value travels as a plain Value, so the script may send any kind. The form
                // without one calls a different engine overload instead of sending an empty Value.
                self.SendMessageUpwards(methodName, value);
            })
        .Method(
            "SendMessage", [](Component& self, std::string methodName) { self.SendMessage(methodName); },
            [](Component& self, std::string methodName, Value value) { self.SendMessage(methodName, value); })
        .Method(
            "BroadcastMessage",
            [](Component& self, std::string methodName) { self.BroadcastMessage(methodName); },
            [](Component& self, std::string methodName, Value value) {
                self.BroadcastMessage(methodName, value);
            })
        .End();
}

} // namespace Core
