#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/ObjectRemap.h"

#include <memory>
#include <span>
#include <vector>

namespace Orrin {

// Draws lines given as a triangle mesh of its own, with the material "Material/LineRenderMaterial.mat".
class LineMeshRenderer final : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(LineMeshRenderer)
public:
    static constexpr const char* MATERIAL_NAME = "Material/LineRenderMaterial.mat";

    static std::vector<const Runtime::Type*> RequiredComponents() {
        return {&Engine::MeshFilter::StaticType(), &Engine::MeshRenderer::StaticType()};
    }

    // A failed load of the material fails the creation with the resource manager's failure.
    void Awake() override;

    std::shared_ptr<Engine::Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    std::shared_ptr<Engine::Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);

    // Replaces the mesh's content. The indices come three per triangle and must refer to the vertices;
    // a list that does not raises an argument failure and leaves the mesh as it was. Meshes of more
    // vertices than 16-bit indices address switch to 32-bit indices.
    void SetMeshData(std::vector<Engine::Vector3> vertices, std::span<const int> indices);

    const std::shared_ptr<Engine::Mesh>& GetMesh() const noexcept { return mesh_; }
    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<Engine::Mesh> mesh_;
    std::shared_ptr<Engine::MeshFilter> filter_;
    std::shared_ptr<Engine::MeshRenderer> renderer_;
};

} // namespace Orrin
