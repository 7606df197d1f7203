#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MeshRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <memory>

namespace Core {

int32_t O_MeshRenderer::ID = -1;

void O_MeshRenderer::Bind() {
    using namespace Binder;
    using Engine::MeshRenderer;

    // Under "Renderer" by name: the renderer class may register later, and brings the members every
    // renderer shares.
    ObjectClass<MeshRenderer>(NAME, "Renderer", ID)
        .Factory([] { return std::make_shared<MeshRenderer>(); })
        .Property("additionalVertexStreams", Fn<&MeshRenderer::get_additionalVertexStreams>{},
                  Fn<&MeshRenderer::set_additionalVertexStreams>{})
        .Property("enlightenVertexStream", Fn<&MeshRenderer::get_enlightenVertexStream>{},
                  Fn<&MeshRenderer::set_enlightenVertexStream>{})
        .Property("subMeshStartIndex", Fn<&MeshRenderer::get_subMeshStartIndex>{})
        .End();
}

} // namespace Core
