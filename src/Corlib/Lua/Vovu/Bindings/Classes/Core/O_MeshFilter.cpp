/*
 * Describes the engine's mesh filter to the script binder in one chained declaration under the
 * component class, with a factory that takes no arguments and two read-write properties, each
 * forwarded straight to an engine getter and setter.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshFilter.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"

#include <memory>

namespace Core {

int32_t O_MeshFilter::ID = -1;

void O_MeshFilter::Bind() {
    using namespace Binder;
    using Engine::MeshFilter;

    ObjectClass<MeshFilter>(NAME, O_Component::NAME, ID)
        .Factory([] { return std::make_shared<MeshFilter>(); })
        .Property("sharedMesh", Fn<&MeshFilter::get_sharedMesh>{}, Fn<&MeshFilter::set_sharedMesh>{})
        .Property("mesh", Fn<&MeshFilter::get_mesh>{}, Fn<&MeshFilter::set_mesh>{})
        .End();
}

} // namespace Core
