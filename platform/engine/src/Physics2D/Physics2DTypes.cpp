/*
 * Makes the 2D collider classes and RaycastHit2D known to the runtime type system and fills box
 * and circle colliders from JSON templates. RegisterPhysics2DTypes must run before templates
 * naming these colliders are read; each reader applies the shared collider fields first and then
 * its own.
 */
#include "Physics2D/Physics2DTypes.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/RaycastHit2D.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Collider2D, "Collider2D", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::BoxCollider2D, "BoxCollider2D", Engine::Collider2D)
ORRIN_DEFINE_OBJECT_TYPE(Engine::CircleCollider2D, "CircleCollider2D", Engine::Collider2D)
ORRIN_DEFINE_TYPE(Engine::RaycastHit2D, "RaycastHit2D", Runtime::TypeKind::Struct)

namespace Engine {

namespace {

// Keys are optional, and a missing one leaves the component's current value. The contains test is
// required, as operator[] on a const json object must not be given an absent key. A value of the
// wrong type makes get throw.
void ReadCollider(Collider2D& collider, const nlohmann::json& p) {
    if (p.contains("enabled"))
        collider.set_enabled(p["enabled"].get<bool>());
    if (p.contains("isTrigger"))
        collider.set_isTrigger(p["isTrigger"].get<bool>());
    if (p.contains("offset"))
        collider.set_offset(TemplateFormat::ReadVector2(p["offset"]));
}

} // namespace

void RegisterPhysics2DTypes() {
    ComponentTypes::Register<Collider2D>();
    ComponentTypes::Register<BoxCollider2D>();
    ComponentTypes::Register<CircleCollider2D>();

    // Collider2D gets no reader of its own; its fields arrive through the box and circle readers.
    TemplateFormat::RegisterReader("BoxCollider2D",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       // The cast is unchecked, so the name given to
                                       // RegisterReader must match the class it casts to.
                                       auto& box = static_cast<BoxCollider2D&>(c);
                                       ReadCollider(box, p);
                                       if (p.contains("size"))
                                           box.set_size(TemplateFormat::ReadVector2(p["size"]));
                                   });
    TemplateFormat::RegisterReader("CircleCollider2D",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       auto& circle = static_cast<CircleCollider2D&>(c);
                                       ReadCollider(circle, p);
                                       if (p.contains("radius"))
                                           circle.set_radius(p["radius"].get<float>());
                                   });
}

} // namespace Engine
