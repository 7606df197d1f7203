/*
 * Registers the capsule collider as a script class above the collider binding, adding its own
 * shape values: centre, radius, height and direction.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_CapsuleCollider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"

#include "Engine/Physics/CapsuleCollider.h"

#include <memory>

namespace Core {

int32_t O_CapsuleCollider::ID = -1;

void O_CapsuleCollider::Bind() {
    using namespace Binder;
    using Engine::CapsuleCollider;

    // Only the capsule's own properties are listed; the shared collider members are registered by
    // O_Collider, named here as the base.
    ObjectClass<CapsuleCollider>(NAME, O_Collider::NAME, ID)
        .Factory([] { return std::make_shared<CapsuleCollider>(); })
        .Property("center", Fn<&CapsuleCollider::get_center>{}, Fn<&CapsuleCollider::set_center>{})
        .Property("radius", Fn<&CapsuleCollider::get_radius>{}, Fn<&CapsuleCollider::set_radius>{})
        .Property("height", Fn<&CapsuleCollider::get_height>{}, Fn<&CapsuleCollider::set_height>{})
        .Property("direction", Fn<&CapsuleCollider::get_direction>{}, Fn<&CapsuleCollider::set_direction>{})
        .End();
}

} // namespace Core
