/*
 * Registers the content size fitter as a script class with one fit mode per axis and one layout
 * call per axis, so a script can set a mode and run either axis by itself.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ContentSizeFitter.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/ContentSizeFitter.h"

#include <cstdint>

namespace Core {

namespace {
// The script base, linked by its name.
constexpr const char* UI_BEHAVIOUR = "EventSystems_UIBehaviour";
} // namespace

int32_t O_ContentSizeFitter::ID = -1;

void O_ContentSizeFitter::Bind() {
    using namespace Binder;
    using Engine::ContentSizeFitter;

    // No factory is given, so this class offers scripts no constructor of its own.
    ObjectClass<ContentSizeFitter>(NAME, UI_BEHAVIOUR, ID)
        .Property("horizontalFit", Fn<&ContentSizeFitter::get_horizontalFit>{},
                  Fn<&ContentSizeFitter::set_horizontalFit>{})
        .Property("verticalFit", Fn<&ContentSizeFitter::get_verticalFit>{},
                  Fn<&ContentSizeFitter::set_verticalFit>{})
        .Method("SetLayoutHorizontal", Fn<&ContentSizeFitter::SetLayoutHorizontal>{})
        .Method("SetLayoutVertical", Fn<&ContentSizeFitter::SetLayoutVertical>{})
        .End();
}

} // namespace Core
