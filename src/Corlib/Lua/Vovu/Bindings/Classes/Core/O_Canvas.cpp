/*
 * Describes the engine's Canvas to scripts as a class derived from the one named by O_Behaviour.
 * Apart from the factory, every entry is a direct Fn binding, so no argument or result is reshaped
 * in this code and any check on a value is left to the layers on either side.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Canvas.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Camera/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Rendering/Material.h"

#include <memory>

namespace Core {

// Stays at -1 until Bind hands it to ObjectClass; do not use it as a class number earlier.
int32_t O_Canvas::ID = -1;

// Registers the static functions first, then the writable settings, and last the values a script
// may only read.
void O_Canvas::Bind() {
    using namespace Binder;
    using Engine::Canvas;

    // The last six properties, from isRootCanvas to rootCanvas, have no setter. pixelRect is among
    // them, although the property of that name on Camera can be assigned, so a script written for
    // one will not always work on the other. The sorting layer can be set by ID or by name,
    // through two separate engine setters.
    ObjectClass<Canvas>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<Canvas>(); })
        .StaticFunction("GetDefaultCanvasMaterial", Fn<&Canvas::GetDefaultCanvasMaterial>{})
        .StaticFunction("GetETC1SupportedCanvasMaterial", Fn<&Canvas::GetETC1SupportedCanvasMaterial>{})
        .StaticFunction("ForceUpdateCanvases", Fn<&Canvas::ForceUpdateCanvases>{})
        .Property("scaleFactor", Fn<&Canvas::get_scaleFactor>{}, Fn<&Canvas::set_scaleFactor>{})
        .Property("referencePixelsPerUnit", Fn<&Canvas::get_referencePixelsPerUnit>{},
                  Fn<&Canvas::set_referencePixelsPerUnit>{})
        .Property("planeDistance", Fn<&Canvas::get_planeDistance>{}, Fn<&Canvas::set_planeDistance>{})
        .Property("normalizedSortingGridSize", Fn<&Canvas::get_normalizedSortingGridSize>{},
                  Fn<&Canvas::set_normalizedSortingGridSize>{})
        .Property("overridePixelPerfect", Fn<&Canvas::get_overridePixelPerfect>{},
                  Fn<&Canvas::set_overridePixelPerfect>{})
        .Property("vertexColorAlwaysGammaSpace", Fn<&Canvas::get_vertexColorAlwaysGammaSpace>{},
                  Fn<&Canvas::set_vertexColorAlwaysGammaSpace>{})
        .Property("pixelPerfect", Fn<&Canvas::get_pixelPerfect>{}, Fn<&Canvas::set_pixelPerfect>{})
        .Property("overrideSorting", Fn<&Canvas::get_overrideSorting>{}, Fn<&Canvas::set_overrideSorting>{})
        .Property("sortingOrder", Fn<&Canvas::get_sortingOrder>{}, Fn<&Canvas::set_sortingOrder>{})
        .Property("targetDisplay", Fn<&Canvas::get_targetDisplay>{}, Fn<&Canvas::set_targetDisplay>{})
        .Property("sortingLayerID", Fn<&Canvas::get_sortingLayerID>{}, Fn<&Canvas::set_sortingLayerID>{})
        .Property("sortingLayerName", Fn<&Canvas::get_sortingLayerName>{}, Fn<&Canvas::set_sortingLayerName>{})
        .Property("worldCamera", Fn<&Canvas::get_worldCamera>{}, Fn<&Canvas::set_worldCamera>{})
        .Property("isRootCanvas", Fn<&Canvas::get_isRootCanvas>{})
        .Property("renderOrder", Fn<&Canvas::get_renderOrder>{})
        .Property("cachedSortingLayerValue", Fn<&Canvas::get_cachedSortingLayerValue>{})
        .Property("pixelRect", Fn<&Canvas::get_pixelRect>{})
        .Property("renderingDisplaySize", Fn<&Canvas::get_renderingDisplaySize>{})
        .Property("rootCanvas", Fn<&Canvas::get_rootCanvas>{})
        .End();
}

} // namespace Core
