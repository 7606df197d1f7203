/*
 * Registers the skinned mesh renderer for scripts, with a factory, its own properties and the
 * blend shape and baking methods. Most entries bind engine members directly. The bones need
 * conversion both ways: reading wraps the engine's transforms with CoreContainers::Objects, and
 * writing unpacks a script array into a vector of shared pointers.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SkinnedMeshRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

// Holds -1 until Bind passes it on to ObjectClass.
int32_t O_SkinnedMeshRenderer::ID = -1;

void O_SkinnedMeshRenderer::Bind() {
    using namespace Binder;
    using Engine::Mesh;
    using Engine::SkinnedMeshRenderer;
    using Engine::Transform;
    using CC = CoreContainers;

    // Under "Renderer" by name: the renderer class may register later, and brings the members every
    // renderer shares.
    ObjectClass<SkinnedMeshRenderer>(NAME, "Renderer", ID)
        .Factory([] { return std::make_shared<SkinnedMeshRenderer>(); })
        .Property("updateWhenOffscreen", Fn<&SkinnedMeshRenderer::get_updateWhenOffscreen>{},
                  Fn<&SkinnedMeshRenderer::set_updateWhenOffscreen>{})
        .Property("forceMatrixRecalculationPerRender",
                  Fn<&SkinnedMeshRenderer::get_forceMatrixRecalculationPerRender>{},
                  Fn<&SkinnedMeshRenderer::set_forceMatrixRecalculationPerRender>{})
        .Property("rootBone", Fn<&SkinnedMeshRenderer::get_rootBone>{},
                  Fn<&SkinnedMeshRenderer::set_rootBone>{})
        .Property(
            "bones", [](const SkinnedMeshRenderer& self) { return CC::Objects(self.get_bones()); },
            [](SkinnedMeshRenderer& self, Runtime::ArrayPtr bones) {
                // No array is no bones.
                std::vector<std::shared_ptr<Transform>> items;
                // The test keeps a null array away from ArrayOf; the vector then stays empty.
                if (bones) {
                    // Elements are taken in array order, one entry for each. The order matters, as
                    // the weights of a skinned mesh refer to bones by index: the element at index
                    // 2 must stay bone 2.
                    for (const Runtime::Value& bone :
                         CC::ArrayOf(bones, Runtime::TypeOf<Transform>()).Items())
                        items.push_back(bone.As<std::shared_ptr<Transform>>());
                }
                // Replaces the whole set, so a script that changes one bone has to assign the full
                // array again.
                self.set_bones(std::move(items));
            })
        .Property("sharedMesh", Fn<&SkinnedMeshRenderer::get_sharedMesh>{},
                  Fn<&SkinnedMeshRenderer::set_sharedMesh>{})
        .Property("skinnedMotionVectors", Fn<&SkinnedMeshRenderer::get_skinnedMotionVectors>{},
                  Fn<&SkinnedMeshRenderer::set_skinnedMotionVectors>{})
        .Method("GetBlendShapeWeight", Fn<&SkinnedMeshRenderer::GetBlendShapeWeight>{})
        .Method("SetBlendShapeWeight", Fn<&SkinnedMeshRenderer::SetBlendShapeWeight>{})
        .Method(
            "BakeMesh",
            [](const SkinnedMeshRenderer& self, std::shared_ptr<Mesh> mesh) { self.BakeMesh(mesh); },
            [](const SkinnedMeshRenderer& self, std::shared_ptr<Mesh> mesh, bool useScale) {
                // A separate overload, so that a call without useScale leaves that choice to the
                // engine's shorter form.
                self.BakeMesh(mesh, useScale);
            })
        .End();
}

} // namespace Core
