#include "Rendering/MeshSkinner.h"
#include "Engine/Mesh.h"

#include <cmath>

namespace Engine {

namespace {

// The upper three rows of a matrix, row by row: all that moves a point or a direction.
struct Affine {
    float m[12];
};

Affine AffineOf(const Matrix4x4& a) {
    return {{a.m00, a.m01, a.m02, a.m03, a.m10, a.m11, a.m12, a.m13, a.m20, a.m21, a.m22, a.m23}};
}

Vector3 Point(const Affine& a, const Vector3& v) {
    return {a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z + a.m[3],
            a.m[4] * v.x + a.m[5] * v.y + a.m[6] * v.z + a.m[7],
            a.m[8] * v.x + a.m[9] * v.y + a.m[10] * v.z + a.m[11]};
}

Vector3 Direction(const Affine& a, const Vector3& v) {
    return {a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z, a.m[4] * v.x + a.m[5] * v.y + a.m[6] * v.z,
            a.m[8] * v.x + a.m[9] * v.y + a.m[10] * v.z};
}

Vector3 Normalized(const Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-20f ? Vector3{v.x / length, v.y / length, v.z / length} : v;
}

void Deform(const Affine& a, Vector3& vertex, Vector3* normal, Vector4* tangent) {
    vertex = Point(a, vertex);
    if (normal)
        *normal = Normalized(Direction(a, *normal));
    if (tangent) {
        Vector3 t = Normalized(Direction(a, {tangent->x, tangent->y, tangent->z}));
        *tangent = {t.x, t.y, t.z, tangent->w};
    }
}

} // namespace

void MeshSkinner::ApplyBlendShape(const Mesh& mesh, int shapeIndex, float weight,
                                  std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
                                  std::vector<Vector4>& tangents) {
    const int frames = mesh.GetBlendShapeFrameCount(shapeIndex);
    if (frames == 0 || weight == 0)
        return;
    // Below the first frame the shape grows from nothing to that frame; between two frames (and past the
    // last, along the last two) it moves from one frame to the next.
    int lower = -1;
    while (lower + 1 < frames && mesh.GetBlendShapeFrameWeight(shapeIndex, lower + 1) <= weight)
        ++lower;
    if (lower == frames - 1 && frames > 1)
        lower = frames - 2;
    const int upper = lower + 1 < frames ? lower + 1 : lower;
    const auto to = mesh.GetBlendShapeFrame(shapeIndex, upper);
    const float fromWeight = lower >= 0 ? mesh.GetBlendShapeFrameWeight(shapeIndex, lower) : 0.0f;
    const float span = to.weight - fromWeight;
    const float t = span != 0 ? (weight - fromWeight) / span : 1.0f;
    auto add = [&](auto& channel, const std::vector<Vector3>* from, const std::vector<Vector3>& target) {
        if (target.empty() || channel.size() != target.size())
            return;
        for (size_t i = 0; i < channel.size(); ++i) {
            const Vector3 base = from && !from->empty() ? (*from)[i] : Vector3();
            const Vector3 d = base + (target[i] - base) * t;
            channel[i].x += d.x;
            channel[i].y += d.y;
            channel[i].z += d.z;
        }
    };
    if (lower >= 0) {
        const auto from = mesh.GetBlendShapeFrame(shapeIndex, lower);
        add(vertices, &from.deltaVertices, to.deltaVertices);
        add(normals, &from.deltaNormals, to.deltaNormals);
        add(tangents, &from.deltaTangents, to.deltaTangents);
    } else {
        add(vertices, nullptr, to.deltaVertices);
        add(normals, nullptr, to.deltaNormals);
        add(tangents, nullptr, to.deltaTangents);
    }
}

MeshSkinner::Result MeshSkinner::Skin(const Mesh& mesh, const std::map<int, float>& blendShapeWeights,
                                      std::span<const Matrix4x4> boneToWorld, const Matrix4x4& restToWorld,
                                      const Matrix4x4& toTarget) {
    Result r{mesh.get_vertices(), mesh.get_normals(), mesh.get_tangents()};
    for (const auto& [shape, weight] : blendShapeWeights) {
        if (shape < mesh.get_blendShapeCount())
            ApplyBlendShape(mesh, shape, weight, r.vertices, r.normals, r.tangents);
    }
    // Normals blended from blend shapes are unit again only after a final normalisation, which Deform does.
    const size_t count = r.vertices.size();
    const bool hasNormals = r.normals.size() == count;
    const bool hasTangents = r.tangents.size() == count;
    const auto& weights = mesh.get_boneWeights();
    const auto& bindposes = mesh.get_bindposes();
    if (weights.size() != count || bindposes.empty() || boneToWorld.empty()) {
        const Affine whole = AffineOf(toTarget * restToWorld);
        for (size_t i = 0; i < count; ++i)
            Deform(whole, r.vertices[i], hasNormals ? &r.normals[i] : nullptr,
                   hasTangents ? &r.tangents[i] : nullptr);
        return r;
    }
    // One matrix per bone from its bind pose to the target space; a bone index past the bones or bind poses
    // leaves the vertex at rest.
    const size_t bones = std::min(boneToWorld.size(), bindposes.size());
    std::vector<Affine> skin(bones + 1);
    for (size_t b = 0; b < bones; ++b)
        skin[b] = AffineOf(toTarget * boneToWorld[b] * bindposes[b]);
    skin[bones] = AffineOf(toTarget * restToWorld);
    auto slot = [&](int index) {
        return index >= 0 && static_cast<size_t>(index) < bones ? index : static_cast<int>(bones);
    };
    for (size_t i = 0; i < count; ++i) {
        const BoneWeight& w = weights[i];
        const Affine& a0 = skin[static_cast<size_t>(slot(w.boneIndex0))];
        const Affine& a1 = skin[static_cast<size_t>(slot(w.boneIndex1))];
        const Affine& a2 = skin[static_cast<size_t>(slot(w.boneIndex2))];
        const Affine& a3 = skin[static_cast<size_t>(slot(w.boneIndex3))];
        Affine blended;
        for (int k = 0; k < 12; ++k)
            blended.m[k] =
                a0.m[k] * w.weight0 + a1.m[k] * w.weight1 + a2.m[k] * w.weight2 + a3.m[k] * w.weight3;
        Deform(blended, r.vertices[i], hasNormals ? &r.normals[i] : nullptr,
               hasTangents ? &r.tangents[i] : nullptr);
    }
    return r;
}

} // namespace Engine
