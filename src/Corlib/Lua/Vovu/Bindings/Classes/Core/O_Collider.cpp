/*
 * Registers the collider base for scripts, directly above the component binding. Its properties
 * and point queries go straight to the engine through Fn, while the ray test needs a small adapter
 * for its extra result. Bindings for particular shapes name this class as their base, so a member
 * added here is meant for all of them.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/LayerMask.h"

#include <memory>

namespace Core {

int32_t O_Collider::ID = -1;

void O_Collider::Bind() {
    using namespace Binder;
    using Engine::Collider;
    using Engine::RaycastHit;

    // bounds has a getter and no setter, so scripts can read it but not assign it; the other
    // properties work both ways.
    ObjectClass<Collider>(NAME, O_Component::NAME, ID)
        .Factory([] { return std::make_shared<Collider>(); })
        .Property("enabled", Fn<&Collider::get_enabled>{}, Fn<&Collider::set_enabled>{})
        .Property("isTrigger", Fn<&Collider::get_isTrigger>{}, Fn<&Collider::set_isTrigger>{})
        .Property("contactOffset", Fn<&Collider::get_contactOffset>{}, Fn<&Collider::set_contactOffset>{})
        .Property("bounds", Fn<&Collider::get_bounds>{})
        .Property("hasModifiableContacts", Fn<&Collider::get_hasModifiableContacts>{},
                  Fn<&Collider::set_hasModifiableContacts>{})
        .Property("providesContacts", Fn<&Collider::get_providesContacts>{},
                  Fn<&Collider::set_providesContacts>{})
        .Property("layerOverridePriority", Fn<&Collider::get_layerOverridePriority>{},
                  Fn<&Collider::set_layerOverridePriority>{})
        .Property("excludeLayers", Fn<&Collider::get_excludeLayers>{}, Fn<&Collider::set_excludeLayers>{})
        .Property("includeLayers", Fn<&Collider::get_includeLayers>{}, Fn<&Collider::set_includeLayers>{})
        .Method("ClosestPoint", Fn<&Collider::ClosestPoint>{})
        // The hit is pushed whether or not the ray met the collider.
        .Method("Raycast",
                [](Collider& self, Engine::Ray ray, float maxDistance, Out<RaycastHit>& hitInfo) {
                    // The engine expects the hit between the ray and the distance, while the
                    // script signature puts it last, so the arguments are reordered. The engine
                    // fills hitInfo.Value, and the returned result tells whether that hit means
                    // anything.
                    return self.Raycast(ray, hitInfo.Value, maxDistance);
                })
        .Method("ClosestPointOnBounds", Fn<&Collider::ClosestPointOnBounds>{})
        .End();
}

} // namespace Core
