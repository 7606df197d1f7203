#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Mesh.h"
#include "Engine/ObjectRemap.h"
#include "Engine/Transform.h"
#include "Runtime/Exception.h"

#include <string>

namespace Engine {

namespace {

void CheckBlendShapeIndex(int index) {
    if (index < 0)
        throw Runtime::Exception("Blend shape index " + std::to_string(index) + " is out of range.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
}

} // namespace

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    CheckBlendShapeIndex(index);
    auto it = blendShapeWeights_.find(index);
    return it == blendShapeWeights_.end() ? 0.0f : it->second;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    CheckBlendShapeIndex(index);
    blendShapeWeights_[index] = value;
}

void SkinnedMeshRenderer::BakeMesh(const std::shared_ptr<Mesh>& mesh, bool useScale) const {
    if (!mesh)
        throw Runtime::Exception("Value cannot be null.\nParameter name: mesh",
                                 Runtime::ExceptionKind::ArgumentNull);
    // The source is read before the target is cleared: they may be one mesh.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    std::vector<MeshTopology> topologies;
    IndexFormat format = IndexFormat::UInt16;
    if (Object::IsAlive(sharedMesh_)) {
        vertices = sharedMesh_->get_vertices();
        normals = sharedMesh_->get_normals();
        tangents = sharedMesh_->get_tangents();
        uv = sharedMesh_->get_uv();
        colors = sharedMesh_->get_colors();
        format = sharedMesh_->get_indexFormat();
        for (int i = 0; i < sharedMesh_->get_subMeshCount(); ++i) {
            subMeshes.push_back(sharedMesh_->GetIndices(i));
            topologies.push_back(sharedMesh_->GetTopology(i));
        }
    }
    if (useScale && GetOwner()) {
        const Vector3 scale = get_transform()->get_lossyScale();
        for (Vector3& v : vertices)
            v = Vector3::Scale(v, scale);
    }
    mesh->Clear(false);
    mesh->set_indexFormat(format);
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    mesh->set_tangents(std::move(tangents));
    mesh->set_uv(std::move(uv));
    mesh->set_colors(std::move(colors));
    if (!subMeshes.empty())
        mesh->set_subMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i)
        mesh->SetIndices(subMeshes[i], topologies[i], static_cast<int>(i));
}

void SkinnedMeshRenderer::RemapReferences(const ObjectRemap& remap) {
    Renderer::RemapReferences(remap);
    remap.Remap(rootBone_);
    for (auto& bone : bones_)
        remap.Remap(bone);
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return Object::IsAlive(sharedMesh_) ? sharedMesh_->get_bounds() : Bounds();
}

} // namespace Engine
