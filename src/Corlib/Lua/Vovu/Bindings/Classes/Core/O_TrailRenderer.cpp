/*
 * Lets scripts create trail renderers, tune their look, edit the recorded points and bake the
 * ribbon into a mesh. Bind describes the class in one chain, and most entries name an engine
 * accessor or method directly. Lambdas appear only where a script array must become a vector of
 * Vector3 or where BakeMesh has two forms. The trail's state lives in the engine object that the
 * entries act on.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_TrailRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Runtime/Array.h"

#include <memory>

namespace Core {

// Shared by the whole class and passed to ObjectClass when Bind runs; it holds -1 from program
// load.
int32_t O_TrailRenderer::ID = -1;

// The parent is a string literal here and not another class's NAME, so the compiler cannot notice
// if the two drift apart; it must stay equal to the name the renderer class registers under.
// "positionCount" has no setter: scripts change the points through the position methods instead.
void O_TrailRenderer::Bind() {
    using namespace Binder;
    using Engine::Camera;
    using Engine::Mesh;
    using Engine::TrailRenderer;
    using Engine::Vector3;
    using CC = CoreContainers;

    // Under "Renderer" by name: the renderer class may register later, and brings the members every
    // renderer shares.
    ObjectClass<TrailRenderer>(NAME, "Renderer", ID)
        .Factory([] { return std::make_shared<TrailRenderer>(); })
        .Property("time", Fn<&TrailRenderer::get_time>{}, Fn<&TrailRenderer::set_time>{})
        .Property("startWidth", Fn<&TrailRenderer::get_startWidth>{}, Fn<&TrailRenderer::set_startWidth>{})
        .Property("endWidth", Fn<&TrailRenderer::get_endWidth>{}, Fn<&TrailRenderer::set_endWidth>{})
        .Property("widthMultiplier", Fn<&TrailRenderer::get_widthMultiplier>{},
                  Fn<&TrailRenderer::set_widthMultiplier>{})
        .Property("autodestruct", Fn<&TrailRenderer::get_autodestruct>{},
                  Fn<&TrailRenderer::set_autodestruct>{})
        .Property("emitting", Fn<&TrailRenderer::get_emitting>{}, Fn<&TrailRenderer::set_emitting>{})
        .Property("numCornerVertices", Fn<&TrailRenderer::get_numCornerVertices>{},
                  Fn<&TrailRenderer::set_numCornerVertices>{})
        .Property("numCapVertices", Fn<&TrailRenderer::get_numCapVertices>{},
                  Fn<&TrailRenderer::set_numCapVertices>{})
        .Property("minVertexDistance", Fn<&TrailRenderer::get_minVertexDistance>{},
                  Fn<&TrailRenderer::set_minVertexDistance>{})
        .Property("startColor", Fn<&TrailRenderer::get_startColor>{}, Fn<&TrailRenderer::set_startColor>{})
        .Property("endColor", Fn<&TrailRenderer::get_endColor>{}, Fn<&TrailRenderer::set_endColor>{})
        .Property("positionCount", Fn<&TrailRenderer::get_positionCount>{})
        .Property("textureScale", Fn<&TrailRenderer::get_textureScale>{},
                  Fn<&TrailRenderer::set_textureScale>{})
        .Property("shadowBias", Fn<&TrailRenderer::get_shadowBias>{}, Fn<&TrailRenderer::set_shadowBias>{})
        .Property("generateLightingData", Fn<&TrailRenderer::get_generateLightingData>{},
                  Fn<&TrailRenderer::set_generateLightingData>{})
        .Property("textureMode", Fn<&TrailRenderer::get_textureMode>{}, Fn<&TrailRenderer::set_textureMode>{})
        .Property("alignment", Fn<&TrailRenderer::get_alignment>{}, Fn<&TrailRenderer::set_alignment>{})
        .Property("maskInteraction", Fn<&TrailRenderer::get_maskInteraction>{},
                  Fn<&TrailRenderer::set_maskInteraction>{})
        .Method("SetPosition", Fn<&TrailRenderer::SetPosition>{})
        .Method("GetPosition", Fn<&TrailRenderer::GetPosition>{})
        .Method("Clear", Fn<&TrailRenderer::Clear>{})
        .Method(
            "BakeMesh",
            [](const TrailRenderer& self, std::shared_ptr<Mesh> mesh, bool useTransform) {
                // Returns nothing to the script: the result is delivered in the mesh the caller
                // passes in. The optional camera goes in the middle, so useTransform is the second
                // argument in this form and the third in the other.
                self.BakeMesh(mesh, useTransform);
            },
            [](const TrailRenderer& self, std::shared_ptr<Mesh> mesh, std::shared_ptr<Camera> camera,
               bool useTransform) { self.BakeMesh(mesh, camera, useTransform); })
        .Method("SetPositions",
                [](TrailRenderer& self, Runtime::ArrayPtr positions) {
                    // The array is converted in full before the engine is called, so a conversion
                    // that throws leaves the trail as it was.
                    self.SetPositions(CC::Items<Vector3>(positions));
                })
        .Method("AddPosition", Fn<&TrailRenderer::AddPosition>{})
        .Method("AddPositions",
                [](TrailRenderer& self, Runtime::ArrayPtr positions) {
                    // Takes the same kind of array as SetPositions and differs only in the engine
                    // method it ends in.
                    self.AddPositions(CC::Items<Vector3>(positions));
                })
        .End();
}

} // namespace Core
