/*
 * Shows a triangle mesh supplied by the caller through the filter and renderer components of its
 * object. Awake must run first: it finds both components, creates the mesh and assigns the default
 * material. SetMeshData then refills that same mesh, while the material accessors pass straight
 * through to the renderer.
 */
#include "Graphics/LineMeshRenderer.h"

#include "Engine/Rendering/IndexFormat.h"
#include "Manager/Resource/ResourceManager.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(LineMeshRenderer, "LineMeshRenderer", Engine::MonoBehaviour)

namespace {

// The most vertices that 16-bit indices (0..65535) address.
constexpr size_t MAX_16BIT_VERTICES = 65536;

} // namespace

void LineMeshRenderer::Awake() {
    filter_ = GetComponent<Engine::MeshFilter>();
    renderer_ = GetComponent<Engine::MeshRenderer>();
    mesh_ = std::make_shared<Engine::Mesh>();
    // The filter gets this very mesh object, so SetMeshData can change the content later without
    // touching the filter again.
    Runtime::CheckNotNull(filter_).set_sharedMesh(mesh_);
    auto material = ResourceManager::Load(MATERIAL_NAME)->GetAsset<Engine::Material>();
    Runtime::CheckNotNull(renderer_).set_sharedMaterial(std::move(material));
}

std::shared_ptr<Engine::Material> LineMeshRenderer::GetMaterial() const {
    return Runtime::CheckNotNull(renderer_).get_material();
}

void LineMeshRenderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    Runtime::CheckNotNull(renderer_).set_material(std::move(material));
}

std::shared_ptr<Engine::Material> LineMeshRenderer::GetSharedMaterial() const {
    return Runtime::CheckNotNull(renderer_).get_sharedMaterial();
}

void LineMeshRenderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    Runtime::CheckNotNull(renderer_).set_sharedMaterial(std::move(material));
}

// All checks come before the first change to the mesh, so a refused call leaves the previous
// content in place. Empty indices pass and give a mesh without triangles.
void LineMeshRenderer::SetMeshData(std::vector<Engine::Vector3> vertices, std::span<const int> indices) {
    auto& mesh = Runtime::CheckNotNull(mesh_);
    if (indices.size() % 3 != 0)
        throw Runtime::Exception(Runtime::Format("A line mesh takes three indices per triangle, not {0}.",
                                                 static_cast<int64_t>(indices.size())),
                                 Runtime::ExceptionKind::Argument);
    for (size_t i = 0; i < indices.size(); ++i) {
        // With 4 vertices the indices 0 to 3 pass; without vertices any index is refused. The sign
        // is tested before the cast to the unsigned size type.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
            throw Runtime::Exception(
                Runtime::Format("Index {0} of the line mesh is {1}, outside its {2} vertices.",
                                static_cast<int64_t>(i), indices[i], static_cast<int64_t>(vertices.size())),
                Runtime::ExceptionKind::ArgumentOutOfRange);
    }
    // 65536 vertices end at index 65535 and still fit 16 bits; 65537 need the wide format. The
    // size is read here because the vector is moved away below.
    const bool wide = vertices.size() > MAX_16BIT_VERTICES;
    // Emptied first, so that neither the old triangles nor the old format refuse the new content.
    mesh.Clear();
    mesh.set_indexFormat(wide ? Engine::IndexFormat::UInt32 : Engine::IndexFormat::UInt16);
    // Vertices go in before triangles, so the indices refer to vertices that the mesh already
    // holds.
    mesh.set_vertices(std::move(vertices));
    mesh.set_triangles(indices);
}

// Redirects the two component references after the base class has handled its own. The mesh is not
// remapped, as Awake creates it.
void LineMeshRenderer::RemapReferences(const Engine::ObjectRemap& remap) {
    MonoBehaviour::RemapReferences(remap);
    remap.Remap(filter_);
    remap.Remap(renderer_);
}

} // namespace Orrin
