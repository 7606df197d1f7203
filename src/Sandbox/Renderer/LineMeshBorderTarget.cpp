#include "Sandbox/Renderer/LineMeshBorderTarget.h"

#include "Engine/Rendering/Material.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <span>

namespace Orrin {

LineMeshBorderTarget::LineMeshBorderTarget(Engine::GameObject& gameObject) {
    // Loaded here first, and held while the renderer is added: the engine only logs a failure inside the
    // renderer's own load, which would leave a border without a material and the map none the wiser.
    const std::shared_ptr<ResourceRequest> request =
        ResourceManager::Load<Engine::Material>(LineMeshRenderer::MATERIAL_NAME);
    const std::shared_ptr<Engine::Material> material =
        Runtime::CheckNotNull(request).GetAsset<Engine::Material>();
    renderer_ = gameObject.AddComponent<LineMeshRenderer>();
    if (!material || !renderer_ || !renderer_->GetMesh() || renderer_->GetSharedMaterial() != material)
        throw Runtime::Exception(Runtime::Format("The border's line renderer could not be made with \"{0}\"",
                                                 LineMeshRenderer::MATERIAL_NAME),
                                 Runtime::ExceptionKind::InvalidOperation);
}

void LineMeshBorderTarget::SetMeshData(const std::vector<Engine::Vector3>& vertices,
                                       const std::vector<int32_t>& indices) {
    renderer_->SetMeshData(vertices, std::span<const int>(indices.data(), indices.size()));
}

} // namespace Orrin
