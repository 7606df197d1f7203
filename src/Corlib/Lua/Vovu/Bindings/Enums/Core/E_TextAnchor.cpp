/*
 * Publishes the nine text anchors to Lua under the module name held in NAME, each paired with the
 * engine's own enumerator.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TextAnchor.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Text.h"

namespace Core {

void E_TextAnchor::Bind() {
    // The chain opens the module, adds the names row by row from upper to lower, and finishes with
    // End.
    Binder::EnumModule(NAME)
        .Value("UpperLeft", Engine::TextAnchor::UpperLeft)
        .Value("UpperCenter", Engine::TextAnchor::UpperCenter)
        .Value("UpperRight", Engine::TextAnchor::UpperRight)
        .Value("MiddleLeft", Engine::TextAnchor::MiddleLeft)
        .Value("MiddleCenter", Engine::TextAnchor::MiddleCenter)
        .Value("MiddleRight", Engine::TextAnchor::MiddleRight)
        .Value("LowerLeft", Engine::TextAnchor::LowerLeft)
        .Value("LowerCenter", Engine::TextAnchor::LowerCenter)
        .Value("LowerRight", Engine::TextAnchor::LowerRight)
        .End();
}

} // namespace Core
