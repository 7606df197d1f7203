#pragma once

#include "Runtime/Object.h"
#include "Runtime/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Transform;
struct Quaternion;
struct Vector3;

// The root of engine objects. An object lives as long as something holds it; destroying it only marks it,
// so a destroyed object stays safe to hold, compares equal to null in the engine's equality and refuses
// every member that needs it alive.
class Object : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Object)

public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: a fresh instance id, the same name, alive and not an asset.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    ~Object() override = default;

    int GetInstanceID() const noexcept { return instanceId_; }
    // A component's name is its scene object's.
    virtual const std::string& get_name() const;
    virtual void set_name(std::string name);

    bool IsDestroyed() const noexcept { return destroyed_; }
    // Assets (loaded from bundles and built-in resources) live outside the scene: no hooks, not found by
    // scene queries, destroyed only on purpose.
    bool IsPersistent() const noexcept { return persistent_; }

    // Equal to the same object, and a destroyed object equal to null; never equal to a non-engine object.
    bool Equals(const Runtime::Object* other) const override;
    size_t GetHashCode() const override { return static_cast<size_t>(instanceId_); }
    // "<name> (<type name>)".
    std::string ToString() const override;

    // The engine's existence test: not null and not destroyed.
    static bool IsAlive(const Object* object) noexcept { return object && !object->destroyed_; }
    template <class T> static bool IsAlive(const std::shared_ptr<T>& object) noexcept {
        return IsAlive(object.get());
    }
    // The engine's equality operator: two "null" objects (null or destroyed) are equal.
    static bool op_Equality(const Object* a, const Object* b) noexcept;

    // Clones a scene object with its children and components, a component together with its scene object
    // (returning the clone's matching component), or an asset that can be copied. The clone's name ends
    // in "(Clone)" and references inside the cloned tree point into the clone.
    static std::shared_ptr<Object> Instantiate(const std::shared_ptr<Object>& original);
    // Under `parent`, keeping the original's local pose.
    static std::shared_ptr<Object> Instantiate(const std::shared_ptr<Object>& original,
                                               const std::shared_ptr<Transform>& parent);
    static std::shared_ptr<Object> Instantiate(const std::shared_ptr<Object>& original,
                                               const Vector3& position, const Quaternion& rotation);
    // Under `parent`; with `instantiateInWorldSpace` the clone keeps the original's world pose instead.
    static std::shared_ptr<Object> Instantiate(const std::shared_ptr<Object>& original,
                                               const std::shared_ptr<Transform>& parent,
                                               bool instantiateInWorldSpace);
    static std::shared_ptr<Object> Instantiate(const std::shared_ptr<Object>& original,
                                               const Vector3& position, const Quaternion& rotation,
                                               const std::shared_ptr<Transform>& parent);
    template <class T> static std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& original) {
        return std::dynamic_pointer_cast<T>(Instantiate(std::static_pointer_cast<Object>(original)));
    }

    // Destroys the object at the end of the frame in which `delay` seconds of game time have passed (the
    // current frame for 0). A scene object goes with its children and components. A transform cannot be
    // destroyed on its own (an error is logged).
    static void Destroy(const std::shared_ptr<Object>& object, float delay = 0.0f);
    // Destroys the object now. Assets need `allowDestroyingAssets`.
    static void DestroyImmediate(const std::shared_ptr<Object>& object, bool allowDestroyingAssets = false);
    static void DontDestroyOnLoad(const std::shared_ptr<Object>& target);

    // Scene objects and components of the type or a type derived from it, in scene order.
    static std::vector<std::shared_ptr<Object>> FindObjectsOfType(const Runtime::Type& type,
                                                                  bool includeInactive = false);
    static std::shared_ptr<Object> FindObjectOfType(const Runtime::Type& type, bool includeInactive = false);
    static std::shared_ptr<Object> FindFirstObjectByType(const Runtime::Type& type);
    static std::shared_ptr<Object> FindAnyObjectByType(const Runtime::Type& type);

protected:
    // Raises the engine's "destroyed" failure when the object is destroyed.
    void CheckAlive() const;
    void MarkPersistent() noexcept { persistent_ = true; }
    void MarkDestroyed() noexcept { destroyed_ = true; }

    // Destroys this object now; scene objects and components extend it to take their parts along.
    virtual void DestroyObject();
    // The copy an asset makes of itself for Instantiate; objects that cannot be copied refuse.
    virtual std::shared_ptr<Object> CloneAsset() const;

private:
    friend class ObjectCloner;
    friend class PlayerLoop;
    friend class AssetLoader;

    int instanceId_;
    std::string name_;
    bool destroyed_ = false;
    bool persistent_ = false;
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace Engine
