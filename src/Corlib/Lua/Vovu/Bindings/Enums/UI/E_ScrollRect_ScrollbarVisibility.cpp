/*
 * Exposes the scrollbar visibility modes to Lua. The two hiding modes differ in whether the
 * viewport also grows into the freed space.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ScrollRect_ScrollbarVisibility.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/ScrollRect.h"

namespace Core {

void E_ScrollRect_ScrollbarVisibility::Bind() {
    using E = Engine::ScrollRect::ScrollbarVisibility;
    Binder::EnumModule(NAME)
        .Value("Permanent", E::Permanent)
        .Value("AutoHide", E::AutoHide)
        .Value("AutoHideAndExpandViewport", E::AutoHideAndExpandViewport)
        .End();
}

} // namespace Core
