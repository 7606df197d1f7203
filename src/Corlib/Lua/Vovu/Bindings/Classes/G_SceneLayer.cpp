#include "Corlib/Lua/Vovu/Bindings/Classes/G_SceneLayer.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Foundation/SceneLayer.h"

namespace Core {

void G_SceneLayer::Bind() {
    using namespace Binder;
    using Orrin::SceneLayer;

    // The depths are single-precision values: a script sees exactly the float the band computes.
    StaticModule(NAME)
        .Field("INVALID_DEPTH", [] { return SceneLayer::INVALID_DEPTH; })
        .Field("DEPTH_BETWEEN_LAYER", [] { return SceneLayer::DEPTH_BETWEEN_LAYER; })
        .Field("DEPTH_PRECISION", [] { return SceneLayer::DEPTH_PRECISION; })
        .Field("MAX_RENDER_ORDER", [] { return SceneLayer::MAX_RENDER_ORDER; })
        .Function("GetFarDepth", Fn<&SceneLayer::GetFarDepth>{})
        .Function("GetNearDepth", Fn<&SceneLayer::GetNearDepth>{})
        .Function("GetDepth", Fn<&SceneLayer::GetDepth>{})
        .End();
}

} // namespace Core
