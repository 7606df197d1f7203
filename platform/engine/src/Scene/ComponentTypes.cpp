/*
 * Maps runtime types to the entries that say how a component is made and what it requires. Lookups
 * first make sure the built-in types are registered, then search one shared map under its mutex.
 * AddComponent uses the result to create components.
 */
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "UI/UiTypes.h"
#include "World/WorldTypes.h"

#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const Runtime::Type*, ComponentTypes::Entry> byType;
};

// Built on first use, so registration from another file's static initialiser finds it ready.
Registry& R() {
    static Registry registry;
    return registry;
}

// The engine's own component types, known before anyone names them.
void RegisterBuiltIns() {
    // The static initialiser runs the registration once, even if several threads arrive together.
    static const bool once = [] {
        ComponentTypes::Register<Component>();
        ComponentTypes::Register<Behaviour>();
        ComponentTypes::Register<MonoBehaviour>();
        ComponentTypes::Register<Transform>();
        ComponentTypes::Register<RectTransform>();
        RegisterUiTypes();
        RegisterWorldTypes();
        // Bases only: a scene object never carries one of these as such.
        auto& r = R();
        for (const auto* type :
             {&Component::StaticType(), &Behaviour::StaticType(), &MonoBehaviour::StaticType()})
            r.byType[type].isAbstract = true;
        return true;
    }();
    (void)once;
}

} // namespace

// Adding a type again replaces its earlier entry.
void ComponentTypes::Add(Entry entry) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.byType[entry.type] = std::move(entry);
}

// The returned pointer outlives the lock: unordered_map keeps element addresses through a rehash,
// and entries are not erased here.
const ComponentTypes::Entry* ComponentTypes::Find(const Runtime::Type& type) {
    RegisterBuiltIns();
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(&type);
    return it == r.byType.end() ? nullptr : &it->second;
}

// Names are not keys, so this scans the whole map.
const ComponentTypes::Entry* ComponentTypes::FindByName(std::string_view name) {
    RegisterBuiltIns();
    auto& r = R();
    std::lock_guard lock(r.mutex);
    for (auto& [type, entry] : r.byType) {
        if (type->Name() == name)
            return &entry;
    }
    return nullptr;
}

} // namespace Engine
