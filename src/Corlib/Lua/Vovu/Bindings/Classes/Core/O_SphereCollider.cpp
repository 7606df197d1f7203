/*
 * Registers the sphere collider for scripts as a child of the collider class, with a factory and
 * read-write access to its centre and radius; both go straight to the engine, with no range check
 * here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SphereCollider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"

#include "Engine/Physics/SphereCollider.h"

#include <memory>

namespace Core {

int32_t O_SphereCollider::ID = -1;

void O_SphereCollider::Bind() {
    using namespace Binder;
    using Engine::SphereCollider;

    ObjectClass<SphereCollider>(NAME, O_Collider::NAME, ID)
        .Factory([] { return std::make_shared<SphereCollider>(); })
        .Property("center", Fn<&SphereCollider::get_center>{}, Fn<&SphereCollider::set_center>{})
        .Property("radius", Fn<&SphereCollider::get_radius>{}, Fn<&SphereCollider::set_radius>{})
        .End();
}

} // namespace Core
