/*
 * Describes the engine's BoxCollider to scripts as a child of the class named by O_Collider. It
 * adds only center and size, both readable and writable; each access goes straight to the engine's
 * getter or setter.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_BoxCollider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"

#include "Engine/Physics/BoxCollider.h"

#include <memory>

namespace Core {

int32_t O_BoxCollider::ID = -1;

void O_BoxCollider::Bind() {
    using namespace Binder;
    using Engine::BoxCollider;

    ObjectClass<BoxCollider>(NAME, O_Collider::NAME, ID)
        .Factory([] { return std::make_shared<BoxCollider>(); })
        .Property("center", Fn<&BoxCollider::get_center>{}, Fn<&BoxCollider::set_center>{})
        .Property("size", Fn<&BoxCollider::get_size>{}, Fn<&BoxCollider::set_size>{})
        .End();
}

} // namespace Core
