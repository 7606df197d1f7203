#include "Corlib/Lua/Vovu/Bindings/Classes/G_LayerID.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Foundation/LayerID.h"

namespace Core {

void G_LayerID::Bind() {
    using namespace Binder;
    using Orrin::LayerID;

    // Each reads the number looked up from the engine once, at the first use of LayerID.
    StaticModule(NAME)
        .Field("Default", Fn<&LayerID::Default>{})
        .Field("TransparentFx", Fn<&LayerID::TransparentFx>{})
        .Field("IgnoreRaycast", Fn<&LayerID::IgnoreRaycast>{})
        .Field("Water", Fn<&LayerID::Water>{})
        .Field("UI", Fn<&LayerID::UI>{})
        .Field("Terrain", Fn<&LayerID::Terrain>{})
        .Field("Character", Fn<&LayerID::Character>{})
        .End();
}

} // namespace Core
