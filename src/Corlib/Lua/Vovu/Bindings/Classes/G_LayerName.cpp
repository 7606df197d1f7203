/*
 * Publishes the layer names as fields of a script module, each read through a small lambda that
 * returns the matching LayerName member. The script keys are spelled exactly as the members, so a
 * renamed member needs both changed.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/G_LayerName.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Foundation/LayerName.h"

namespace Core {

void G_LayerName::Bind() {
    using namespace Binder;
    using Orrin::LayerName;

    StaticModule(NAME)
        .Field("Default", [] { return LayerName::Default; })
        .Field("TransparentFx", [] { return LayerName::TransparentFx; })
        .Field("IgnoreRaycast", [] { return LayerName::IgnoreRaycast; })
        .Field("Water", [] { return LayerName::Water; })
        .Field("UI", [] { return LayerName::UI; })
        .Field("Terrain", [] { return LayerName::Terrain; })
        .Field("Character", [] { return LayerName::Character; })
        .End();
}

} // namespace Core
