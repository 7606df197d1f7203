#include "Rendering/MeshSkinner.h"
#include "Engine/Rendering/Mesh.h"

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

// Moves the vertex and turns its normal and tangent (made unit again); inlined into the loops, which are
// the whole cost of skinning.
inline __attribute__((always_inline)) void Deform(const Affine& a, Vector3& vertex, Vector3* normal,
                                                  Vector4* tangent) {
    const float* m = a.m;
    const Vector3 p = vertex;
    vertex = {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
              m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
    auto turn = [m](float& x, float& y, float& z) {
        const float tx = m[0] * x + m[1] * y + m[2] * z, ty = m[4] * x + m[5] * y + m[6] * z,
                    tz = m[8] * x + m[9] * y + m[10] * z;
        const float squared = tx * tx + ty * ty + tz * tz;
        const float scale = squared > 1e-40f ? 1.0f / std::sqrt(squared) : 1.0f;
        x = tx * scale;
        y = ty * scale;
        z = tz * scale;
    };
    if (normal)
        turn(normal->x, normal->y, normal->z);
    if (tangent)
        turn(tangent->x, tangent->y, tangent->z);
}

} // namespace

Bounds MeshSkinner::BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty())
        return Bounds();
    Vector3 min = points.front(), max = min;
    // Plain comparisons, which compile to single instructions.
    for (const Vector3& v : points) {
        min = {v.x < min.x ? v.x : min.x, v.y < min.y ? v.y : min.y, v.z < min.z ? v.z : min.z};
        max = {v.x > max.x ? v.x : max.x, v.y > max.y ? v.y : max.y, v.z > max.z ? v.z : max.z};
    }
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void MeshSkinner::ApplyBlendShape(const Mesh& mesh, int shapeIndex, float weight,
                                  std::vector<Vector3>& vertices, std::vector<Vector3>& normals,
                                  std::vector<Vector4>& tangents) {
    const int frames = mesh.GetBlendShapeFrameCount(shapeIndex);
    if (frames == 0 || weight == 0)
        return;
    // A single frame scales by the weight; below the first of several the shape grows from nothing to it;
    // between two frames (and past the last, along the last two) it moves from one frame to the next.
    int lower = -1;
    if (frames > 1) {
        while (lower + 1 < frames && mesh.GetBlendShapeFrameWeight(shapeIndex, lower + 1) <= weight)
            ++lower;
        if (lower == frames - 1)
            lower = frames - 2;
    }
    const int upper = lower + 1;
    const auto to = mesh.GetBlendShapeFrame(shapeIndex, upper);
    const float fromWeight = lower >= 0 ? mesh.GetBlendShapeFrameWeight(shapeIndex, lower) : 0.0f;
    const float span = to.weight - fromWeight;
    const float t = span != 0 ? (weight - fromWeight) / span : 1.0f;
    auto add = [&](auto& channel, const std::vector<Vector3>* from, const std::vector<Vector3>& target) {
        if (target.empty() || channel.size() != target.size())
            return;
        const size_t count = channel.size();
        const Vector3* end = target.data();
        if (from && from->size() == count) {
            // base + (end - base) t = base (1 - t) + end t
            const Vector3* base = from->data();
            const float keep = 1 - t;
            for (size_t i = 0; i < count; ++i) {
                channel[i].x += base[i].x * keep + end[i].x * t;
                channel[i].y += base[i].y * keep + end[i].y * t;
                channel[i].z += base[i].z * keep + end[i].z * t;
            }
            return;
        }
        for (size_t i = 0; i < count; ++i) {
            channel[i].x += end[i].x * t;
            channel[i].y += end[i].y * t;
            channel[i].z += end[i].z * t;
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
    Result r{mesh.get_vertices(), mesh.get_normals(), mesh.get_tangents(), Bounds()};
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
        r.bounds = BoundsOf(r.vertices);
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
    // The box of the skinned vertices is gathered on the way.
    Vector3 min{INFINITY, INFINITY, INFINITY}, max{-INFINITY, -INFINITY, -INFINITY};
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
        Vector3& v = r.vertices[i];
        Deform(blended, v, hasNormals ? &r.normals[i] : nullptr, hasTangents ? &r.tangents[i] : nullptr);
        min = {v.x < min.x ? v.x : min.x, v.y < min.y ? v.y : min.y, v.z < min.z ? v.z : min.z};
        max = {v.x > max.x ? v.x : max.x, v.y > max.y ? v.y : max.y, v.z > max.z ? v.z : max.z};
    }
    if (count > 0)
        r.bounds.SetMinMax(min, max);
    return r;
}

} // namespace Engine
