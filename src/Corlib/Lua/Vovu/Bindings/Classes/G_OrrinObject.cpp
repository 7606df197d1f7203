/*
 * Offers scripts one function, Destroy, which goes straight to OrrinObject::Destroy with no logic
 * in between.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/G_OrrinObject.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Foundation/OrrinObject.h"

namespace Core {

void G_OrrinObject::Bind() {
    using namespace Binder;
    using Orrin::OrrinObject;

    StaticModule(NAME).Function("Destroy", Fn<&OrrinObject::Destroy>{}).End();
}

} // namespace Core
