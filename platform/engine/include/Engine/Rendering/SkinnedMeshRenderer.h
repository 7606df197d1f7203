#pragma once

#include "Engine/Rendering/Renderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Mesh;
class Transform;

// A renderer whose mesh is deformed by blend shapes and bones: each blend shape adds its deltas by its
// weight (frames interpolated between their weights), then each vertex is carried by up to four bones,
// each bone's world matrix times its bind pose, blended by the vertex's bone weights. A mesh without bone
// weights, bind poses or bones stays at rest on the renderer's object.
//
// The bounds lie in the root bone's space (the renderer's own without one): the shared mesh's bounds, or,
// while `updateWhenOffscreen`, those of the skinned vertices as they are now.
class SkinnedMeshRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(SkinnedMeshRenderer)

public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    bool get_updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void set_updateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }
    bool get_forceMatrixRecalculationPerRender() const { return forceMatrixRecalculationPerRender_; }
    void set_forceMatrixRecalculationPerRender(bool value) { forceMatrixRecalculationPerRender_ = value; }
    const std::shared_ptr<Transform>& get_rootBone() const { return rootBone_; }
    void set_rootBone(std::shared_ptr<Transform> bone) { rootBone_ = std::move(bone); }
    // A copy of the renderer's bones; setting them replaces the renderer's own list.
    std::vector<std::shared_ptr<Transform>> get_bones() const { return bones_; }
    void set_bones(std::vector<std::shared_ptr<Transform>> bones) { bones_ = std::move(bones); }
    const std::shared_ptr<Mesh>& get_sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    bool get_skinnedMotionVectors() const { return skinnedMotionVectors_; }
    void set_skinnedMotionVectors(bool value) { skinnedMotionVectors_ = value; }

    // A weight never set is 0. A negative index is refused with an argument failure.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float value);

    // Replaces the mesh's geometry with the shared mesh skinned as it is now (nothing when there is none),
    // in the renderer's own space; with useScale the space keeps its object's scale, so the vertices carry
    // it. A null mesh is refused with an argument failure.
    void BakeMesh(const std::shared_ptr<Mesh>& mesh) const { BakeMesh(mesh, false); }
    void BakeMesh(const std::shared_ptr<Mesh>& mesh, bool useScale) const;

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    Bounds LocalBounds() const override;
    Matrix4x4 LocalBoundsToWorld() const override;

private:
    // The bones' world matrices, the renderer's own for a missing bone.
    std::vector<Matrix4x4> BoneMatrices() const;

    std::shared_ptr<Transform> rootBone_;
    std::vector<std::shared_ptr<Transform>> bones_;
    std::shared_ptr<Mesh> sharedMesh_;
    std::map<int, float> blendShapeWeights_;
    // Whether the shared mesh, at the version seen, uses every vertex: then a baked mesh's bounds are its
    // vertices' box, with no pass over the indices.
    mutable const Mesh* usageOf_ = nullptr;
    mutable uint64_t usageVersion_ = 0;
    mutable bool usesEveryVertex_ = false;
    bool updateWhenOffscreen_ = false;
    bool forceMatrixRecalculationPerRender_ = false;
    bool skinnedMotionVectors_ = true;
};

} // namespace Engine
