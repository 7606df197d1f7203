/*
 * Gives engine objects their identity, liveness rules and the static calls that clone, destroy and
 * find them. A destroyed object stays in memory while something still owns it, but it compares
 * equal to null, and accessors that go through CheckAlive throw. Cloning is handed to
 * ObjectCloner, delayed destruction to PlayerLoop, and searches walk the tree kept by
 * SceneRegistry. Both destroy calls apply the same refusals before they act, and the immediate one
 * also gives SceneRegistry a reference so that running hooks do not lose their object.
 */
#include "Engine/Scene/Object.h"
#include "Engine/Core/Debug.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"
#include "Scene/ObjectCloner.h"
#include "Scene/SceneRegistry.h"

#include <atomic>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Object, "UObject", Runtime::Object)

namespace Engine {

namespace {

// The counter starts at 1 and fetch_add returns the old value, so the first object gets 1 and the
// next 2. Being atomic, it gives two threads different ids.
int NextInstanceId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

// True for a transform, or a type derived from it such as RectTransform, that has an owner. The
// type test must come first because the static_cast itself checks nothing.
bool IsLoneTransform(const Object& object) {
    return object.GetType().IsAssignableTo(Transform::StaticType()) &&
           static_cast<const Transform&>(object).GetOwner() != nullptr;
}

} // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {}

// A copy is a new object: it draws its own id and takes over the name.
Object::Object(const Object& other)
    : Runtime::Object(other), instanceId_(NextInstanceId()), name_(other.name_) {}

const std::string& Object::get_name() const {
    CheckAlive();
    return name_;
}

void Object::set_name(std::string name) {
    CheckAlive();
    name_ = std::move(name);
}

// A destroyed object equals null, so a null argument yields the destroyed flag. An argument that
// is not an Engine object is never equal.
bool Object::Equals(const Runtime::Object* other) const {
    if (!other)
        return destroyed_;
    auto* engineObject = dynamic_cast<const Object*>(other);
    return engineObject && op_Equality(this, engineObject);
}

std::string Object::ToString() const {
    // Reads the field directly once destroyed, because get_name would throw and the text is still
    // wanted for messages.
    return (destroyed_ ? name_ : get_name()) + " (" + GetType().Name() + ")";
}

// Null and destroyed count as the same value. Two different destroyed objects therefore compare
// equal, while a live one never equals a destroyed one.
bool Object::op_Equality(const Object* a, const Object* b) noexcept {
    bool aNull = !IsAlive(a);
    bool bNull = !IsAlive(b);
    if (aNull || bNull)
        return aNull && bNull;
    return a == b;
}

void Object::CheckAlive() const {
    if (destroyed_) {
        throw Runtime::Exception("The object of type '" + GetType().Name() +
                                     "' has been destroyed but you are still trying to access it.",
                                 Runtime::ExceptionKind::NullReference);
    }
}

void Object::DestroyObject() {
    destroyed_ = true;
}

// ObjectCloner::Clone comes here for objects that are neither scene objects nor components. This
// base body refuses.
std::shared_ptr<Object> Object::CloneAsset() const {
    throw Runtime::Exception("Objects of type '" + GetType().Name() + "' cannot be instantiated.",
                             Runtime::ExceptionKind::NotSupported);
}

std::shared_ptr<Object> Object::Instantiate(const std::shared_ptr<Object>& original) {
    return ObjectCloner::Clone(original, nullptr, nullptr, false);
}

// The clone keeps its local pose under the parent. A null parent puts it at the top level with the
// original's world pose.
std::shared_ptr<Object> Object::Instantiate(const std::shared_ptr<Object>& original,
                                            const std::shared_ptr<Transform>& parent) {
    return ObjectCloner::Clone(original, parent.get(), nullptr, false);
}

std::shared_ptr<Object> Object::Instantiate(const std::shared_ptr<Object>& original, const Vector3& position,
                                            const Quaternion& rotation) {
    // The pose lives on this stack frame and is passed by pointer, so it is valid only during the
    // Clone call.
    ObjectCloner::Pose pose{position, rotation};
    return ObjectCloner::Clone(original, nullptr, &pose, false);
}

std::shared_ptr<Object> Object::Instantiate(const std::shared_ptr<Object>& original,
                                            const std::shared_ptr<Transform>& parent,
                                            bool instantiateInWorldSpace) {
    return ObjectCloner::Clone(original, parent.get(), nullptr, instantiateInWorldSpace);
}

std::shared_ptr<Object> Object::Instantiate(const std::shared_ptr<Object>& original, const Vector3& position,
                                            const Quaternion& rotation,
                                            const std::shared_ptr<Transform>& parent) {
    ObjectCloner::Pose pose{position, rotation};
    return ObjectCloner::Clone(original, parent.get(), &pose, false);
}

void Object::Destroy(const std::shared_ptr<Object>& object, float delay) {
    if (!IsAlive(object))
        return;
    // Tested before the asset rule, so in DestroyImmediate the allowDestroyingAssets flag does not
    // lift this refusal.
    if (IsLoneTransform(*object)) {
        Debug::LogError("Destroying the transform component is not allowed.");
        return;
    }
    if (object->persistent_) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss.");
        return;
    }
    PlayerLoop::ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(const std::shared_ptr<Object>& object, bool allowDestroyingAssets) {
    if (!IsAlive(object))
        return;
    if (IsLoneTransform(*object)) {
        Debug::LogError("Destroying the transform component is not allowed.");
        return;
    }
    if (object->persistent_ && !allowDestroyingAssets) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss.");
        return;
    }
    // Held for the duration: destroying may drop the last owner.
    std::shared_ptr<Object> keep = object;
    keep->DestroyObject();
    // During a walk the registry keeps this reference until the walk ends. Otherwise it is dropped
    // here, which may free the object.
    SceneRegistry::Retire(std::move(keep));
}

void Object::DontDestroyOnLoad(const std::shared_ptr<Object>& target) {
    // One scene that is never unloaded: every object already survives.
    Runtime::CheckNotNull(target);
}

std::vector<std::shared_ptr<Object>> Object::FindObjectsOfType(const Runtime::Type& type,
                                                               bool includeInactive) {
    std::vector<std::shared_ptr<Object>> found;
    SceneRegistry::ForEachObject([&](const std::shared_ptr<GameObject>& go) {
        // Returning skips this object and its components only; the walk still goes on to its
        // children.
        if (go->IsDestroyed() || (!includeInactive && !go->get_activeInHierarchy()))
            return;
        if (go->GetType().IsAssignableTo(type))
            found.push_back(go);
        for (const auto& c : go->GetAllComponents()) {
            if (c->GetType().IsAssignableTo(type))
                found.push_back(c);
        }
    });
    return found;
}

std::shared_ptr<Object> Object::FindObjectOfType(const Runtime::Type& type, bool includeInactive) {
    // Collects every match before taking the first, so it costs a full scene walk. The first is
    // the earliest in depth-first order, and an object comes before its own components.
    auto all = FindObjectsOfType(type, includeInactive);
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<Object> Object::FindFirstObjectByType(const Runtime::Type& type) {
    return FindObjectOfType(type, false);
}

std::shared_ptr<Object> Object::FindAnyObjectByType(const Runtime::Type& type) {
    return FindObjectOfType(type, false);
}

} // namespace Engine
