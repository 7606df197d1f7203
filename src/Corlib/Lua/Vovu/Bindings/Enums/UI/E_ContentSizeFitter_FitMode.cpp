/*
 * Exposes the content size fitter's fit modes to Lua, as names bound to the enum nested in the
 * engine's ContentSizeFitter.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_ContentSizeFitter_FitMode.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/ContentSizeFitter.h"

namespace Core {

void E_ContentSizeFitter_FitMode::Bind() {
    using E = Engine::ContentSizeFitter::FitMode;
    Binder::EnumModule(NAME)
        .Value("Unconstrained", E::Unconstrained)
        .Value("MinSize", E::MinSize)
        .Value("PreferredSize", E::PreferredSize)
        .End();
}

} // namespace Core
