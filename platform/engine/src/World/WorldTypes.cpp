#include "World/WorldTypes.h"

#include "Rendering/RenderingTypes.h"

namespace Engine {

void RegisterWorldTypes() {
    RegisterRenderingTypes();
}

} // namespace Engine
