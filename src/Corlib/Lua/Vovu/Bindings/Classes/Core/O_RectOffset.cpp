/*
 * Binds the engine's rectangle insets for scripts, with two ways to create them, a property for
 * each side, and methods that work on rectangles or give text. The sides can be written, while
 * horizontal and vertical have a getter only.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectOffset.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Rect.h"
#include "Engine/Services/RectOffset.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_RectOffset::ID = -1;

void O_RectOffset::Bind() {
    using namespace Binder;
    using Engine::RectOffset;

    ObjectClass<RectOffset>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<RectOffset>(); },
                 [](int32_t left, int32_t right, int32_t top, int32_t bottom) {
                     // The order is left, right, top, bottom, and all four are int32_t, so a swap
                     // would compile unnoticed: arguments 1, 2, 3, 4 are passed on with right as 2
                     // and top as 3.
                     return std::make_shared<RectOffset>(left, right, top, bottom);
                 })
        .Property("left", Fn<&RectOffset::get_left>{}, Fn<&RectOffset::set_left>{})
        .Property("right", Fn<&RectOffset::get_right>{}, Fn<&RectOffset::set_right>{})
        .Property("top", Fn<&RectOffset::get_top>{}, Fn<&RectOffset::set_top>{})
        .Property("bottom", Fn<&RectOffset::get_bottom>{}, Fn<&RectOffset::set_bottom>{})
        .Property("horizontal", Fn<&RectOffset::get_horizontal>{})
        .Property("vertical", Fn<&RectOffset::get_vertical>{})
        .Method(
            "ToString", [](RectOffset& self) { return self.ToString(); },
            [](RectOffset& self, std::string format) { return self.ToString(format); })
        .Method("Add", Fn<&RectOffset::Add>{})
        .Method("Remove", Fn<&RectOffset::Remove>{})
        .End();
}

} // namespace Core
