/*
 * Registers TestGridMap with the engine's component types, at most once, through a function-local
 * static's initialiser.
 */
#include "Sandbox/SandboxComponentTypes.h"

#include "Sandbox/TestGridMap.h"

#include "Engine/Scene/ComponentTypes.h"

namespace Orrin {

void SandboxComponentTypes::Register() {
    static const bool once = [] {
        Engine::ComponentTypes::Register<TestGridMap>();
        return true;
    }();
    (void)once;
}

} // namespace Orrin
