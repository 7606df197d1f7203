/*
 * Registers the script class "MeshCollider" under the collider class, with a factory and two
 * properties that read and write the engine object directly.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshCollider.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Collider.h"

#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>

namespace Core {

int32_t O_MeshCollider::ID = -1;

void O_MeshCollider::Bind() {
    using namespace Binder;
    using Engine::MeshCollider;

    // Meshes cross under the "Mesh" class, looked up when a member runs.
    ObjectClass<MeshCollider>(NAME, O_Collider::NAME, ID)
        .Factory([] { return std::make_shared<MeshCollider>(); })
        .Property("sharedMesh", Fn<&MeshCollider::get_sharedMesh>{},
                  [](MeshCollider& self, std::shared_ptr<Engine::Mesh> mesh) {
                      // The lambda owns its copy of the pointer and can give it up here; nothing
                      // after this line may use it.
                      self.set_sharedMesh(std::move(mesh));
                  })
        .Property("convex", Fn<&MeshCollider::get_convex>{}, Fn<&MeshCollider::set_convex>{})
        .End();
}

} // namespace Core
