/*
 * Exposes the engine's root object type to scripts under the name UObject, with O_Object as its
 * parent class. Bind runs one builder chain that ends in End: static functions clone, destroy and
 * find objects, and the rest act on an instance. Script arguments arrive as shared pointers or
 * runtime types, pass through thin lambdas and go straight to the engine's static calls. Type
 * searches first send their argument through CoreContainers, and equality, both as operator and as
 * method, is left to the engine wherever a null may be involved.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>

namespace Core {

// Starts at -1 and is handed to the class builder together with the name and the parent's name;
// nothing else in this file touches it.
int32_t O_UObject::ID = -1;

namespace {

// Inactive objects are looked at only when a script asks for them.
constexpr bool ActiveOnly = false;

} // namespace

void O_UObject::Bind() {
    using namespace Binder;
    using Engine::Object;
    using Engine::Quaternion;
    using Engine::Transform;
    using Engine::Vector3;
    using ObjectPtr = std::shared_ptr<Object>;
    using TransformPtr = std::shared_ptr<Transform>;
    using Type = const Runtime::Type*;
    using IncludeInactive = Opt<bool, ActiveOnly>;

    ObjectClass<Object>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Object>(); })
        .StaticFunction(
            "Instantiate", [](ObjectPtr original) { return Object::Instantiate(original); },
            [](ObjectPtr original, TransformPtr parent) { return Object::Instantiate(original, parent); },
            [](ObjectPtr original, Vector3 position, Quaternion rotation) {
                return Object::Instantiate(original, position, rotation);
            },
            [](ObjectPtr original, TransformPtr parent, bool instantiateInWorldSpace) {
                // This overload and the one before it both take three arguments, so only the
                // argument types tell them apart: a position and a rotation there, a parent and a
                // flag here. A further three-argument overload has to differ in its types as well.
                return Object::Instantiate(original, parent, instantiateInWorldSpace);
            },
            [](ObjectPtr original, Vector3 position, Quaternion rotation, TransformPtr parent) {
                return Object::Instantiate(original, position, rotation, parent);
            })
        .StaticFunction(
            "Destroy", [](ObjectPtr object) { Object::Destroy(object); },
            [](ObjectPtr object, float t) { Object::Destroy(object, t); })
        .StaticFunction(
            "DestroyImmediate", [](ObjectPtr object) { Object::DestroyImmediate(object); },
            [](ObjectPtr object, bool allowDestroyingAssets) {
                Object::DestroyImmediate(object, allowDestroyingAssets);
            })
        .StaticFunction("FindObjectsOfType",
                        [](Type type, IncludeInactive includeInactive) {
                            // With the second argument left out, includeInactive is false, so the
                            // plain call finds active objects only. The engine's result goes
                            // through CoreContainers::Objects before the script receives it,
                            // unlike the single-object searches, which return the engine's pointer
                            // as it is.
                            return CoreContainers::Objects(
                                Object::FindObjectsOfType(CoreContainers::TypeArg(type), includeInactive));
                        })
        .StaticFunction("DontDestroyOnLoad", [](ObjectPtr target) { Object::DontDestroyOnLoad(target); })
        .StaticFunction("FindObjectOfType",
                        [](Type type, IncludeInactive includeInactive) {
                            return Object::FindObjectOfType(CoreContainers::TypeArg(type), includeInactive);
                        })
        .StaticFunction(
            "FindFirstObjectByType",
            [](Type type) { return Object::FindFirstObjectByType(CoreContainers::TypeArg(type)); })
        .StaticFunction("FindAnyObjectByType",
                        [](Type type) { return Object::FindAnyObjectByType(CoreContainers::TypeArg(type)); })
        .Operator(L_USERDEF_EQ, [](Object* x, Object* y) { return Object::op_Equality(x, y); })
        .Property("name", Fn<&Object::get_name>{}, Fn<&Object::set_name>{})
        .Method("GetInstanceID", Fn<&Object::GetInstanceID>{})
        .Method("GetHashCode", [](Object& self) { return static_cast<int32_t>(self.GetHashCode()); })
        .Method("Equals",
                [](Object& self, Runtime::Value other) {
                    // A plain value is never an engine object, not even a destroyed one's equal.
                    const auto* object = std::get_if<Runtime::ObjectPtr>(&other.Data());
                    // get_if yields null for nil and for a plain value alike, so IsNull separates
                    // them. A script passing 5 gets false here, while nil goes on to the engine's
                    // comparison.
                    if (object == nullptr && !other.IsNull())
                        return false;
                    // Nil reaches the engine as nullptr, so the engine decides whether a destroyed
                    // object equals it. The raw pointer is borrowed from other, which lives until
                    // the lambda returns.
                    return self.Equals(object ? object->get() : nullptr);
                })
        .Method("ToString", [](Object& self) { return self.ToString(); })
        .End();
}

} // namespace Core
