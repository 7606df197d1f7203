/*
 * Gives scripts the position, rotation, scale and hierarchy of a scene object. Bind registers the
 * class under O_Component and maps its entries onto the engine's Transform, either directly or
 * through small lambdas that pick an overload. Values pass straight through, apart from coordinate
 * triples that are packed into a vector and results that come back through Out parameters. Nothing
 * is cached here, so a read goes to the engine object each time.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Transform.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"

#include <memory>
#include <string>

namespace Core {

// Written as a constant so that it is set before any code, Bind included, can run.
int32_t O_Transform::ID = -1;

// Argument count tells the forms of a method apart everywhere except in LookAt, where the first
// argument's type decides. Pointer types differ on purpose of the call: SetParent takes a shared
// pointer, which can carry ownership to the engine, while Translate, LookAt and IsChildOf take a
// raw pointer, which carries none.
void O_Transform::Bind() {
    using namespace Binder;
    using Engine::Quaternion;
    using Engine::Transform;
    using Engine::Vector3;
    using TransformPtr = std::shared_ptr<Transform>;

    // No Factory is registered in this chain, unlike those of O_Texture2D and O_TrailRenderer, so
    // the binding offers no way to construct a transform by itself.
    ObjectClass<Transform>(NAME, O_Component::NAME, ID)
        .Property("position", Fn<&Transform::get_position>{}, Fn<&Transform::set_position>{})
        .Property("localPosition", Fn<&Transform::get_localPosition>{}, Fn<&Transform::set_localPosition>{})
        .Property("eulerAngles", Fn<&Transform::get_eulerAngles>{}, Fn<&Transform::set_eulerAngles>{})
        .Property("localEulerAngles", Fn<&Transform::get_localEulerAngles>{},
                  Fn<&Transform::set_localEulerAngles>{})
        .Property("right", Fn<&Transform::get_right>{}, Fn<&Transform::set_right>{})
        .Property("up", Fn<&Transform::get_up>{}, Fn<&Transform::set_up>{})
        .Property("forward", Fn<&Transform::get_forward>{}, Fn<&Transform::set_forward>{})
        .Property("rotation", Fn<&Transform::get_rotation>{}, Fn<&Transform::set_rotation>{})
        .Property("localRotation", Fn<&Transform::get_localRotation>{}, Fn<&Transform::set_localRotation>{})
        .Property("localScale", Fn<&Transform::get_localScale>{}, Fn<&Transform::set_localScale>{})
        .Property("parent", Fn<&Transform::get_parent>{}, Fn<&Transform::set_parent>{})
        .Property("worldToLocalMatrix", Fn<&Transform::get_worldToLocalMatrix>{})
        .Property("localToWorldMatrix", Fn<&Transform::get_localToWorldMatrix>{})
        .Property("root", Fn<&Transform::get_root>{})
        .Property("childCount", Fn<&Transform::get_childCount>{})
        .Property("lossyScale", Fn<&Transform::get_lossyScale>{})
        .Property("hasChanged", Fn<&Transform::get_hasChanged>{}, Fn<&Transform::set_hasChanged>{})
        .Property("hierarchyCapacity", Fn<&Transform::get_hierarchyCapacity>{},
                  Fn<&Transform::set_hierarchyCapacity>{})
        .Property("hierarchyCount", Fn<&Transform::get_hierarchyCount>{})
        .Method(
            "SetParent", [](Transform& self, TransformPtr parent) { self.SetParent(parent); },
            [](Transform& self, TransformPtr parent, bool worldPositionStays) {
                // The flag is forwarded only when the script gives it; the one-argument form
                // leaves the choice to the engine.
                self.SetParent(parent, worldPositionStays);
            })
        .Method("SetPositionAndRotation", Fn<&Transform::SetPositionAndRotation>{})
        .Method("SetLocalPositionAndRotation", Fn<&Transform::SetLocalPositionAndRotation>{})
        .Method("GetPositionAndRotation",
                [](Transform& self, Out<Vector3>& position, Out<Quaternion>& rotation) {
                    // Out parameters carry results, not inputs: the engine fills the Value inside
                    // each wrapper and the lambda itself returns nothing. Both must be references,
                    // since a wrapper taken by value would lose what was written.
                    self.GetPositionAndRotation(position.Value, rotation.Value);
                })
        .Method("GetLocalPositionAndRotation",
                [](Transform& self, Out<Vector3>& position, Out<Quaternion>& rotation) {
                    // Same pattern as the world-space form, with the same order of results:
                    // position first, then rotation.
                    self.GetLocalPositionAndRotation(position.Value, rotation.Value);
                })
        .Method(
            "Translate", [](Transform& self, Vector3 translation) { self.Translate(translation); },
            [](Transform& self, Vector3 translation, Transform* relativeTo) {
                // Two arguments mean a vector and a reference transform; three mean plain x, y, z.
                // With 0, 0, 1 the three-number form runs, and adding a transform as the fourth
                // argument selects the last one.
                self.Translate(translation, relativeTo);
            },
            [](Transform& self, float x, float y, float z) { self.Translate(x, y, z); },
            [](Transform& self, float x, float y, float z, Transform* relativeTo) {
                self.Translate(x, y, z, relativeTo);
            })
        .Method(
            "Rotate", [](Transform& self, Vector3 eulers) { self.Rotate(eulers); },
            [](Transform& self, Vector3 axis, float angle) { self.Rotate(axis, angle); },
            [](Transform& self, float xAngle, float yAngle, float zAngle) {
                // Three numbers are an angle for each axis, whereas the two-argument form is one
                // axis vector and one angle. The numbers go to the engine as they are, without
                // being packed into a Vector3.
                self.Rotate(xAngle, yAngle, zAngle);
            })
        .Method("RotateAround", Fn<&Transform::RotateAround>{})
        .Method(
            "LookAt", [](Transform& self, Transform* target) { self.LookAt(target); },
            [](Transform& self, Vector3 worldPosition) { self.LookAt(worldPosition); },
            [](Transform& self, Transform* target, Vector3 worldUp) { self.LookAt(target, worldUp); },
            [](Transform& self, Vector3 worldPosition, Vector3 worldUp) {
                // Two vectors reach this form and a transform with a vector reaches the one above,
                // although both have two arguments. The one-argument forms split the same way, so
                // changing a parameter type here can make two forms indistinguishable.
                self.LookAt(worldPosition, worldUp);
            })
        .Method(
            "TransformDirection",
            [](Transform& self, Vector3 direction) { return self.TransformDirection(direction); },
            [](Transform& self, float x, float y, float z) {
                // The numbers are packed so that both forms end in the same engine call: 1, 0, 0
                // gives the same result as passing Vector3(1, 0, 0). The vector and point
                // conversions below follow this pattern too.
                return self.TransformDirection(Vector3(x, y, z));
            })
        .Method(
            "InverseTransformDirection",
            [](Transform& self, Vector3 direction) { return self.InverseTransformDirection(direction); },
            [](Transform& self, float x, float y, float z) {
                return self.InverseTransformDirection(Vector3(x, y, z));
            })
        .Method(
            "TransformVector", [](Transform& self, Vector3 vector) { return self.TransformVector(vector); },
            [](Transform& self, float x, float y, float z) { return self.TransformVector(Vector3(x, y, z)); })
        .Method(
            "InverseTransformVector",
            [](Transform& self, Vector3 vector) { return self.InverseTransformVector(vector); },
            [](Transform& self, float x, float y, float z) {
                return self.InverseTransformVector(Vector3(x, y, z));
            })
        .Method(
            "TransformPoint", [](Transform& self, Vector3 point) { return self.TransformPoint(point); },
            [](Transform& self, float x, float y, float z) { return self.TransformPoint(Vector3(x, y, z)); })
        .Method(
            "InverseTransformPoint",
            [](Transform& self, Vector3 point) { return self.InverseTransformPoint(point); },
            [](Transform& self, float x, float y, float z) {
                // As the inverse of TransformPoint it needs the same pair of forms, so a script
                // can pass the result back in whichever shape it holds.
                return self.InverseTransformPoint(Vector3(x, y, z));
            })
        .Method("DetachChildren", Fn<&Transform::DetachChildren>{})
        .Method("SetAsFirstSibling", Fn<&Transform::SetAsFirstSibling>{})
        .Method("SetAsLastSibling", Fn<&Transform::SetAsLastSibling>{})
        .Method("SetSiblingIndex", Fn<&Transform::SetSiblingIndex>{})
        .Method("GetSiblingIndex", Fn<&Transform::GetSiblingIndex>{})
        .Method("Find", [](Transform& self, std::string path) { return self.Find(path); })
        .Method("IsChildOf", [](Transform& self, Transform* parent) { return self.IsChildOf(parent); })
        .Method("GetChild", Fn<&Transform::GetChild>{})
        .End();
}

} // namespace Core
