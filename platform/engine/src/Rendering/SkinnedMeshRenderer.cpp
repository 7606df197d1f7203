/*
 * Poses a skinned mesh from its bones and blend shape weights, either to write the result into a
 * mesh or to measure its bounds. BoneMatrices collects the world matrices, and MeshSkinner::Skin
 * applies them and brings the vertices into a target space. BakeMesh and LocalBounds differ in
 * that target: the renderer's own space for the first, the space of LocalBoundsToWorld for the
 * second.
 */
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/Transform.h"
#include "Rendering/MeshSkinner.h"
#include "Runtime/Exception.h"

#include <string>

namespace Engine {

namespace {

// Checks the lower end only; an index is not compared with the number of shapes in the mesh.
void CheckBlendShapeIndex(int index) {
    if (index < 0)
        throw Runtime::Exception("Blend shape index " + std::to_string(index) + " is out of range.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
}

} // namespace

// A weight that was never set reads as 0 and gets no entry in the map.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    CheckBlendShapeIndex(index);
    auto it = blendShapeWeights_.find(index);
    return it == blendShapeWeights_.end() ? 0.0f : it->second;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    CheckBlendShapeIndex(index);
    blendShapeWeights_[index] = value;
}

// Gives one matrix per bone, in the order of bones_. A bone that is gone gets the renderer's own
// matrix instead of being skipped, since skipping would shift the later ones: the third bone has
// to stay at index 2.
std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Matrix4x4> matrices;
    matrices.reserve(bones_.size());
    const Matrix4x4 own = get_localToWorldMatrix();
    for (const auto& bone : bones_)
        matrices.push_back(Object::IsAlive(bone) ? bone->get_localToWorldMatrix() : own);
    return matrices;
}

void SkinnedMeshRenderer::BakeMesh(const std::shared_ptr<Mesh>& mesh, bool useScale) const {
    if (!mesh)
        throw Runtime::Exception("Value cannot be null.\nParameter name: mesh",
                                 Runtime::ExceptionKind::ArgumentNull);
    // The source is read before the target is cleared: they may be one mesh.
    MeshSkinner::Result skinned;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::shared_ptr<Mesh> source;
    if (Object::IsAlive(sharedMesh_)) {
        // The renderer's own space, with or without its scale.
        Matrix4x4 toTarget = get_worldToLocalMatrix();
        // The world-to-local matrix takes the scale out, and this puts it back. At a uniform scale
        // of 2, a point 2 units away in the world becomes 1 in local space and 2 again here.
        if (useScale && GetOwner())
            toTarget = Matrix4x4::Scale(get_transform()->get_lossyScale()) * toTarget;
        const std::vector<Matrix4x4> bones = BoneMatrices();
        skinned =
            MeshSkinner::Skin(*sharedMesh_, blendShapeWeights_, bones, get_localToWorldMatrix(), toTarget);
        uv = sharedMesh_->get_uv();
        colors = sharedMesh_->get_colors();
        // When the mesh is baked into itself, Clear below would wipe the index format and
        // submeshes still to be read, so a copy stands in as the source.
        source = sharedMesh_ == mesh ? std::make_shared<Mesh>(*sharedMesh_) : sharedMesh_;
        // The answer is cached by mesh address and version and worked out again when either
        // differs.
        if (usageOf_ != sharedMesh_.get() || usageVersion_ != sharedMesh_->Version()) {
            usageOf_ = sharedMesh_.get();
            usageVersion_ = sharedMesh_->Version();
            usesEveryVertex_ = sharedMesh_->UsesEveryVertex();
        }
    }
    const bool everyVertex = source && usesEveryVertex_;
    const Bounds bounds = skinned.bounds;
    mesh->Clear(false);
    if (source)
        mesh->set_indexFormat(source->get_indexFormat());
    mesh->set_vertices(std::move(skinned.vertices));
    mesh->set_normals(std::move(skinned.normals));
    mesh->set_tangents(std::move(skinned.tangents));
    mesh->set_uv(std::move(uv));
    mesh->set_colors(std::move(colors));
    if (source)
        mesh->CopySubMeshesFrom(*source, !everyVertex);
    // Set last, so that the setters and the submesh copy above cannot replace these bounds.
    if (everyVertex)
        mesh->set_bounds(bounds);
}

void SkinnedMeshRenderer::RemapReferences(const ObjectRemap& remap) {
    Renderer::RemapReferences(remap);
    remap.Remap(rootBone_);
    for (auto& bone : bones_)
        remap.Remap(bone);
}

Matrix4x4 SkinnedMeshRenderer::LocalBoundsToWorld() const {
    return Object::IsAlive(rootBone_) ? rootBone_->get_localToWorldMatrix() : Renderer::LocalBoundsToWorld();
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (!Object::IsAlive(sharedMesh_))
        return Bounds();
    if (!updateWhenOffscreen_)
        return sharedMesh_->get_bounds();
    // The inverse of the matrix that later takes the bounds to the world, so the two must use the
    // same space. This path skins the whole mesh on each call.
    const Matrix4x4 toBounds = LocalBoundsToWorld().get_inverse();
    const std::vector<Matrix4x4> bones = BoneMatrices();
    return MeshSkinner::BoundsOf(
        MeshSkinner::Skin(*sharedMesh_, blendShapeWeights_, bones, get_localToWorldMatrix(), toBounds)
            .vertices);
}

} // namespace Engine
