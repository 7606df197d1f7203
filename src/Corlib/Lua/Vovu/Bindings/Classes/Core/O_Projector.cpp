/*
 * Registers the engine's projector under the behaviour class, so scripts can create one and adjust
 * it. Every setting is a read-write property bound directly to an engine getter and setter, with
 * no check or conversion written in between.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Projector.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Projector.h"

#include <memory>

namespace Core {

int32_t O_Projector::ID = -1;

void O_Projector::Bind() {
    using namespace Binder;
    using Engine::Projector;

    // The property names are plain strings that the compiler can't match against the functions
    // beside them: nearClipPlane bound to the farClipPlane pair could still compile, and scripts
    // would then change the wrong plane.
    ObjectClass<Projector>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<Projector>(); })
        .Property("nearClipPlane", Fn<&Projector::get_nearClipPlane>{}, Fn<&Projector::set_nearClipPlane>{})
        .Property("farClipPlane", Fn<&Projector::get_farClipPlane>{}, Fn<&Projector::set_farClipPlane>{})
        .Property("fieldOfView", Fn<&Projector::get_fieldOfView>{}, Fn<&Projector::set_fieldOfView>{})
        .Property("aspectRatio", Fn<&Projector::get_aspectRatio>{}, Fn<&Projector::set_aspectRatio>{})
        .Property("orthographic", Fn<&Projector::get_orthographic>{}, Fn<&Projector::set_orthographic>{})
        .Property("orthographicSize", Fn<&Projector::get_orthographicSize>{},
                  Fn<&Projector::set_orthographicSize>{})
        .Property("ignoreLayers", Fn<&Projector::get_ignoreLayers>{}, Fn<&Projector::set_ignoreLayers>{})
        .Property("material", Fn<&Projector::get_material>{}, Fn<&Projector::set_material>{})
        .End();
}

} // namespace Core
