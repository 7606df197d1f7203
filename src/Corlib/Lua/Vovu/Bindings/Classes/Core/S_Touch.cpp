/*
 * Makes the engine's touch struct available to scripts with every registered member both readable
 * and writable. Each property pairs a reader and a writer built at compile time from the same
 * pointer to a data member, so no accessor code is written by hand. There are no methods and no
 * factory here, only the struct's data.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Touch.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/Touch.h"

namespace Core {

int32_t S_Touch::ID = -1;

// Each row names its member twice, once for reading and once for writing. The two must agree: a
// row that read one member and wrote another of the same type would still compile.
void S_Touch::Bind() {
    using namespace Binder;
    using Engine::Touch;

    // Every writer takes the script's own holder, so a second variable holding the struct sees it.
    StructClass<Touch>(NAME, O_Object::NAME, ID)
        .Property("fingerId", Fn<&Touch::fingerId>{}, SetField<&Touch::fingerId>{})
        .Property("position", Fn<&Touch::position>{}, SetField<&Touch::position>{})
        .Property("rawPosition", Fn<&Touch::rawPosition>{}, SetField<&Touch::rawPosition>{})
        .Property("deltaPosition", Fn<&Touch::deltaPosition>{}, SetField<&Touch::deltaPosition>{})
        .Property("deltaTime", Fn<&Touch::deltaTime>{}, SetField<&Touch::deltaTime>{})
        .Property("tapCount", Fn<&Touch::tapCount>{}, SetField<&Touch::tapCount>{})
        .Property("phase", Fn<&Touch::phase>{}, SetField<&Touch::phase>{})
        .Property("pressure", Fn<&Touch::pressure>{}, SetField<&Touch::pressure>{})
        .Property("maximumPossiblePressure", Fn<&Touch::maximumPossiblePressure>{},
                  SetField<&Touch::maximumPossiblePressure>{})
        .Property("type", Fn<&Touch::type>{}, SetField<&Touch::type>{})
        .Property("altitudeAngle", Fn<&Touch::altitudeAngle>{}, SetField<&Touch::altitudeAngle>{})
        .Property("azimuthAngle", Fn<&Touch::azimuthAngle>{}, SetField<&Touch::azimuthAngle>{})
        .Property("radius", Fn<&Touch::radius>{}, SetField<&Touch::radius>{})
        .Property("radiusVariance", Fn<&Touch::radiusVariance>{}, SetField<&Touch::radiusVariance>{})
        .End();
}

} // namespace Core
