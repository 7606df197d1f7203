/*
 * Exposes a screen mode to scripts as a struct whose width and height go through the engine's
 * getters and setters, with ToString as its one method.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Resolution.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/Resolution.h"

namespace Core {

int32_t S_Resolution::ID = -1;

void S_Resolution::Bind() {
    using namespace Binder;
    using Engine::Resolution;

    StructClass<Resolution>(NAME, O_Object::NAME, ID)
        .Property("width", Fn<&Resolution::get_width>{}, Fn<&Resolution::set_width>{})
        .Property("height", Fn<&Resolution::get_height>{}, Fn<&Resolution::set_height>{})
        .Method("ToString", Fn<&Resolution::ToString>{})
        .End();
}

} // namespace Core
