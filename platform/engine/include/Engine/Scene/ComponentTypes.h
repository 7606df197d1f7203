#pragma once

#include "Runtime/Type.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;

// What the engine must know to make, copy and require components of a type named only by its descriptor
// (a script's type argument, a template's component list). Adding a component through AddComponent<T>()
// registers T; other types register before they are named at run time.
class ComponentTypes {
public:
    struct Entry {
        const Runtime::Type* type = nullptr;
        bool isAbstract = false;
        std::function<std::shared_ptr<Component>()> create;
        std::function<std::shared_ptr<Component>(const Component&)> clone;
        // Components added first whenever this one is added (the engine's required components).
        std::vector<const Runtime::Type*> required;
    };

    // T derives Component. A concrete T needs a default constructor, and a copy constructor to be cloned
    // by Instantiate (the copy belongs to no object; the cloner attaches it); a T with
    // `static std::vector<const Runtime::Type*> RequiredComponents()` requires those types.
    template <class T> static void Register();
    // An abstract type that scripts can still add: asking for `Base` makes a `Made` (which derives it),
    // as asking for a raycaster on a canvas gives the canvas's graphic raycaster.
    template <class Base, class Made> static void RegisterMadeAs();

    static const Entry* Find(const Runtime::Type& type);
    // By the type's name, as templates name their components.
    static const Entry* FindByName(std::string_view name);

private:
    static void Add(Entry entry);
};

template <class T> void ComponentTypes::Register() {
    static_assert(std::is_base_of_v<Component, T>);
    static const bool once = [] {
        Entry entry;
        entry.type = &Runtime::TypeOf<T>();
        entry.isAbstract = std::is_abstract_v<T>;
        if constexpr (!std::is_abstract_v<T>) {
            entry.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
            entry.clone = [](const Component& source) {
                return std::static_pointer_cast<Component>(
                    std::make_shared<T>(static_cast<const T&>(source)));
            };
        }
        if constexpr (requires { T::RequiredComponents(); })
            entry.required = T::RequiredComponents();
        Add(std::move(entry));
        return true;
    }();
    (void)once;
}

template <class Base, class Made> void ComponentTypes::RegisterMadeAs() {
    static_assert(std::is_base_of_v<Base, Made> && !std::is_abstract_v<Made>);
    Register<Made>();
    static const bool once = [] {
        Entry entry;
        entry.type = &Runtime::TypeOf<Base>();
        entry.create = [] { return std::static_pointer_cast<Component>(std::make_shared<Made>()); };
        if constexpr (requires { Made::RequiredComponents(); })
            entry.required = Made::RequiredComponents();
        Add(std::move(entry));
        return true;
    }();
    (void)once;
}

} // namespace Engine
