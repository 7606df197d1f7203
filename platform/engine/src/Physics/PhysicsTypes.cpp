/*
 * Makes the collider components and the raycast result known to the engine's type system, and
 * teaches the template loader to fill colliders from JSON. The macros at the top define the type
 * records when the program is built, while RegisterPhysicsTypes has to be called at run time to
 * register component types and readers. Each reader gets an existing component and a JSON object,
 * and passes the values it finds through the component's setters.
 */
#include "Physics/PhysicsTypes.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

// The third argument names the base type, so the four concrete shapes sit under Collider and
// Collider sits under Component. RaycastHit is a plain struct: it has no base here and is not
// registered as a component below.
ORRIN_DEFINE_OBJECT_TYPE(Engine::Collider, "Collider", Engine::Component)
ORRIN_DEFINE_OBJECT_TYPE(Engine::BoxCollider, "BoxCollider", Engine::Collider)
ORRIN_DEFINE_OBJECT_TYPE(Engine::SphereCollider, "SphereCollider", Engine::Collider)
ORRIN_DEFINE_OBJECT_TYPE(Engine::CapsuleCollider, "CapsuleCollider", Engine::Collider)
ORRIN_DEFINE_OBJECT_TYPE(Engine::MeshCollider, "MeshCollider", Engine::Collider)
ORRIN_DEFINE_TYPE(Engine::RaycastHit, "RaycastHit", Runtime::TypeKind::Struct)

namespace Engine {

void RegisterPhysicsTypes() {
    ComponentTypes::Register<Collider>();
    ComponentTypes::Register<BoxCollider>();
    ComponentTypes::Register<SphereCollider>();
    ComponentTypes::Register<CapsuleCollider>();
    ComponentTypes::Register<MeshCollider>();

    // The name and the cast inside the reader must agree. The static_cast is unchecked, so a
    // reader registered under another component's name would write through the wrong type.
    TemplateFormat::RegisterReader("Collider", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& collider = static_cast<Collider&>(c);
        // A missing key leaves the component's present value alone, so a template needs to list
        // just what differs. A key holding the wrong JSON type makes get throw instead of being
        // skipped.
        if (p.contains("enabled"))
            collider.set_enabled(p["enabled"].get<bool>());
        if (p.contains("isTrigger"))
            collider.set_isTrigger(p["isTrigger"].get<bool>());
    });
    TemplateFormat::RegisterReader("BoxCollider",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       auto& box = static_cast<BoxCollider&>(c);
                                       if (p.contains("isTrigger"))
                                           box.set_isTrigger(p["isTrigger"].get<bool>());
                                       if (p.contains("center"))
                                           box.set_center(TemplateFormat::ReadVector3(p["center"]));
                                       if (p.contains("size"))
                                           box.set_size(TemplateFormat::ReadVector3(p["size"]));
                                   });
    TemplateFormat::RegisterReader("SphereCollider",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       auto& sphere = static_cast<SphereCollider&>(c);
                                       if (p.contains("isTrigger"))
                                           sphere.set_isTrigger(p["isTrigger"].get<bool>());
                                       if (p.contains("center"))
                                           sphere.set_center(TemplateFormat::ReadVector3(p["center"]));
                                       if (p.contains("radius"))
                                           sphere.set_radius(p["radius"].get<float>());
                                   });
    TemplateFormat::RegisterReader("CapsuleCollider",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       auto& capsule = static_cast<CapsuleCollider&>(c);
                                       if (p.contains("isTrigger"))
                                           capsule.set_isTrigger(p["isTrigger"].get<bool>());
                                       if (p.contains("center"))
                                           capsule.set_center(TemplateFormat::ReadVector3(p["center"]));
                                       if (p.contains("radius"))
                                           capsule.set_radius(p["radius"].get<float>());
                                       if (p.contains("height"))
                                           capsule.set_height(p["height"].get<float>());
                                       // The axis is stored as a number: 0 for x, 1 for y and 2
                                       // for z, which is how PhysicsWorld reads it when it builds
                                       // the capsule.
                                       if (p.contains("direction"))
                                           capsule.set_direction(p["direction"].get<int>());
                                   });
    TemplateFormat::RegisterReader(
        "MeshCollider", [](Component& c, const nlohmann::json& p, TemplateContext& ctx) {
            auto& collider = static_cast<MeshCollider&>(c);
            if (p.contains("convex"))
                collider.set_convex(p["convex"].get<bool>());
            // The mesh is given as a string that the template context resolves to an asset. If
            // that asset is of another type, the dynamic cast yields null and the collider is
            // given no mesh.
            if (p.contains("mesh"))
                collider.set_sharedMesh(
                    std::dynamic_pointer_cast<Mesh>(ctx.LoadAsset(p["mesh"].get<std::string>())));
        });
}

} // namespace Engine
