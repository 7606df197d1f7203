/*
 * Registers the engine's line renderer for Lua, with a factory, property pairs for its look and
 * methods that edit or bake the line. Most members are bound directly through Fn. BakeMesh and
 * SetPositions use lambdas, the first to offer two argument lists under one name and the second to
 * turn a script array into a vector of points. Members shared with other renderers are not
 * repeated here but come from the base class.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_LineRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Mesh.h"
#include "Runtime/Array.h"

#include <memory>

namespace Core {

// Starts at -1, and Bind hands it to ObjectClass, which is where the class is registered.
int32_t O_LineRenderer::ID = -1;

void O_LineRenderer::Bind() {
    using namespace Binder;
    using Engine::Camera;
    using Engine::LineRenderer;
    using Engine::Mesh;
    using L = LineRenderer;

    // Under "Renderer" by name: the renderer class may register later, and brings the members every
    // renderer shares. The camera of the baking form is tested by the camera class's id at the call.
    ObjectClass<LineRenderer>(NAME, "Renderer", ID)
        .Factory([] { return std::make_shared<LineRenderer>(); })
        .Property("startWidth", Fn<&L::get_startWidth>{}, Fn<&L::set_startWidth>{})
        .Property("endWidth", Fn<&L::get_endWidth>{}, Fn<&L::set_endWidth>{})
        .Property("widthMultiplier", Fn<&L::get_widthMultiplier>{}, Fn<&L::set_widthMultiplier>{})
        .Property("numCornerVertices", Fn<&L::get_numCornerVertices>{}, Fn<&L::set_numCornerVertices>{})
        .Property("numCapVertices", Fn<&L::get_numCapVertices>{}, Fn<&L::set_numCapVertices>{})
        .Property("useWorldSpace", Fn<&L::get_useWorldSpace>{}, Fn<&L::set_useWorldSpace>{})
        .Property("loop", Fn<&L::get_loop>{}, Fn<&L::set_loop>{})
        .Property("startColor", Fn<&L::get_startColor>{}, Fn<&L::set_startColor>{})
        .Property("endColor", Fn<&L::get_endColor>{}, Fn<&L::set_endColor>{})
        .Property("positionCount", Fn<&L::get_positionCount>{}, Fn<&L::set_positionCount>{})
        .Property("textureScale", Fn<&L::get_textureScale>{}, Fn<&L::set_textureScale>{})
        .Property("shadowBias", Fn<&L::get_shadowBias>{}, Fn<&L::set_shadowBias>{})
        .Property("generateLightingData", Fn<&L::get_generateLightingData>{},
                  Fn<&L::set_generateLightingData>{})
        .Property("textureMode", Fn<&L::get_textureMode>{}, Fn<&L::set_textureMode>{})
        .Property("alignment", Fn<&L::get_alignment>{}, Fn<&L::set_alignment>{})
        .Property("maskInteraction", Fn<&L::get_maskInteraction>{}, Fn<&L::set_maskInteraction>{})
        .Method("SetPosition", Fn<&L::SetPosition>{})
        .Method("GetPosition", Fn<&L::GetPosition>{})
        .Method("Simplify", Fn<&L::Simplify>{})
        .Method(
            "BakeMesh",
            [](const L& self, Mesh* mesh, bool useTransform) { self.BakeMesh(mesh, useTransform); },
            [](const L& self, Mesh* mesh, Camera* camera, bool useTransform) {
                // The second argument separates the two forms: BakeMesh(mesh, true) matches the
                // shorter one, and BakeMesh(mesh, camera, true) arrives here. In both, the mesh is
                // the output, which is why the renderer itself can be const.
                self.BakeMesh(mesh, camera, useTransform);
            })
        .Method("SetPositions",
                [](L& self, Runtime::ArrayPtr positions) {
                    // The whole array is converted to Vector3 values before SetPositions is
                    // entered, so a conversion that fails leaves the line as it was.
                    self.SetPositions(CoreContainers::Items<Engine::Vector3>(positions));
                })
        .End();
}

} // namespace Core
