/*
 * Keeps a visibility flag beside the object's active state, and resolves keys to the inner objects
 * of a template. Awake takes the flag from the object; from then on SetVisible compares against
 * that flag, not the object. Key lookups return the stored reference, and the typed ones go
 * through CastTo.
 */
#include "Behaviour/PrefabBehaviour.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <utility>
#include <vector>

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(PrefabBehaviour, "PrefabBehaviour", Engine::MonoBehaviour)

void PrefabBehaviour::Awake() {
    visible_ = get_gameObject()->get_activeSelf();
}

void PrefabBehaviour::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // During SetActive the flag still holds the old value; OnVisibleChanged runs last and sees
    // both the object and the flag updated.
    get_gameObject()->SetActive(visible);
    visible_ = visible;
    OnVisibleChanged(visible);
}

std::shared_ptr<Engine::Object> PrefabBehaviour::Find(const std::string& key) const {
    const auto* value = dbase_.Find(key);
    return value ? *value : nullptr;
}

std::shared_ptr<Engine::Component> PrefabBehaviour::FindComponent(const std::string& key,
                                                                  const Runtime::Type& type) const {
    auto go =
        std::static_pointer_cast<Engine::GameObject>(CastTo(Find(key), Engine::GameObject::StaticType()));
    // The table can still hold a destroyed object, so a non-null pointer is not enough here.
    if (!Engine::Object::IsAlive(go))
        return nullptr;
    return go->GetComponent(type);
}

void PrefabBehaviour::RemapReferences(const Engine::ObjectRemap& remap) {
    MonoBehaviour::RemapReferences(remap);
    // Works on a copy, because Set writes to the table that would otherwise be iterated.
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Object>>> entries(dbase_.begin(),
                                                                                 dbase_.end());
    for (auto& [key, value] : entries) {
        remap.Remap(value);
        dbase_.Set(key, value);
    }
}

std::shared_ptr<Engine::Object> PrefabBehaviour::CastTo(std::shared_ptr<Engine::Object> value,
                                                        const Runtime::Type& type) {
    // Null skips the check, as there is no object to ask for its type.
    if (value && !value->GetType().IsAssignableTo(type))
        throw Runtime::Exception(Runtime::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                 value->GetType().Name(), type.Name()),
                                 Runtime::ExceptionKind::InvalidCast);
    return value;
}

} // namespace Orrin
