/*
 * Describes the query result to scripts as a struct, not as a shared engine object, so there is no
 * factory row. Accessors take the LuaStruct wrapper by reference and work on its Value, which lets
 * a setter change the script's copy in place.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/S_NavMeshHit.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshHit.h"

namespace Core {

int32_t S_NavMeshHit::ID = -1;

// The wrapper must stay a reference in the setters: taken by value, a write would be lost with the
// temporary. The braces around the mask make a narrowing conversion to int32_t a compile error.
void S_NavMeshHit::Bind() {
    using namespace Binder;
    using Engine::NavMeshHit;
    using Engine::Vector3;
    using Hit = LuaStruct<NavMeshHit>;

    // Every member acts on the script's own copy of the hit.
    StructClass<NavMeshHit>(NAME, O_Object::NAME, ID)
        .Property(
            "position", [](Hit& self) { return self.Value.get_position(); },
            [](Hit& self, Vector3 value) { self.Value.set_position(value); })
        .Property(
            "normal", [](Hit& self) { return self.Value.get_normal(); },
            [](Hit& self, Vector3 value) { self.Value.set_normal(value); })
        .Property(
            "distance", [](Hit& self) { return self.Value.get_distance(); },
            [](Hit& self, float value) { self.Value.set_distance(value); })
        .Property(
            "mask", [](Hit& self) { return int32_t{self.Value.get_mask()}; },
            [](Hit& self, int32_t value) { self.Value.set_mask(value); })
        .Property(
            "hit", [](Hit& self) { return self.Value.get_hit(); },
            [](Hit& self, bool value) { self.Value.set_hit(value); })
        .End();
}

} // namespace Core
