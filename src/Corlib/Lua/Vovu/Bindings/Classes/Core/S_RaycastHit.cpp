/*
 * Lets scripts read a 3D physics hit and adjust parts of it. The builder registers every member as
 * a property whose lambda receives the script's holder and forwards to the engine struct's
 * accessor. Point, normal, barycentric coordinate and distance can be written; the collider, its
 * id, the triangle index, the transform and the texture and lightmap coordinates are read-only.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_RaycastHit.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Transform.h"

namespace Core {

int32_t S_RaycastHit::ID = -1;

// The lambdas take the holder by reference and go through its Value, so a written point or
// distance is still there at the next read. Taking the struct by value would change a temporary
// and lose the write.
void S_RaycastHit::Bind() {
    using namespace Binder;
    using Engine::RaycastHit;
    using Engine::Vector3;
    using Hit = LuaStruct<RaycastHit>;

    // Every member acts on the script's own copy of the hit; the collider and transform are looked up
    // from its collider's instance id when read.
    StructClass<RaycastHit>(NAME, O_Object::NAME, ID)
        .Property("collider", [](Hit& self) { return self.Value.get_collider(); })
        .Property("colliderInstanceID", [](Hit& self) { return self.Value.get_colliderInstanceID(); })
        .Property(
            "point", [](Hit& self) { return self.Value.get_point(); },
            [](Hit& self, Vector3 value) { self.Value.set_point(value); })
        .Property(
            "normal", [](Hit& self) { return self.Value.get_normal(); },
            [](Hit& self, Vector3 value) { self.Value.set_normal(value); })
        .Property(
            "barycentricCoordinate", [](Hit& self) { return self.Value.get_barycentricCoordinate(); },
            [](Hit& self, Vector3 value) { self.Value.set_barycentricCoordinate(value); })
        .Property(
            "distance", [](Hit& self) { return self.Value.get_distance(); },
            [](Hit& self, float value) { self.Value.set_distance(value); })
        .Property("triangleIndex", [](Hit& self) { return self.Value.get_triangleIndex(); })
        .Property("textureCoord", [](Hit& self) { return self.Value.get_textureCoord(); })
        .Property("textureCoord2", [](Hit& self) { return self.Value.get_textureCoord2(); })
        .Property("transform", [](Hit& self) { return self.Value.get_transform(); })
        .Property("lightmapCoord", [](Hit& self) { return self.Value.get_lightmapCoord(); })
        .End();
}

} // namespace Core
