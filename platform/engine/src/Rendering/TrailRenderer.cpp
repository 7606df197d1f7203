/*
 * Stores a trail's positions and turns them into a flat ribbon mesh. Both BakeMesh overloads only
 * choose the direction the ribbon faces, then hand over to Bake, which puts two vertices at each
 * position and joins neighbouring pairs with triangles.
 */
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"

#include <cstddef>
#include <string>

namespace Engine {

namespace {

Mesh& CheckMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh)
        throw Runtime::Exception("Value cannot be null.\nParameter name: mesh",
                                 Runtime::ExceptionKind::ArgumentNull);
    return *mesh;
}

} // namespace

void TrailRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= get_positionCount())
        throw Runtime::Exception("Index " + std::to_string(index) + " is out of bounds of the " +
                                     std::to_string(get_positionCount()) + " trail positions.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
}

void TrailRenderer::SetPosition(int index, const Vector3& position) {
    CheckIndex(index);
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[static_cast<size_t>(index)];
}

void TrailRenderer::BakeMesh(const std::shared_ptr<Mesh>& mesh, bool useTransform) const {
    Mesh& target = CheckMesh(mesh);
    Transform* own = GetOwner() ? get_transform().get() : nullptr;
    // Without TransformZ alignment, or without an owner, the ribbon faces the world's forward
    // axis.
    Vector3 facing =
        alignment_ == LineAlignment::TransformZ && own ? own->get_forward() : Vector3::get_forward();
    Bake(target, facing, useTransform);
}

void TrailRenderer::BakeMesh(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Camera>& camera,
                             bool useTransform) const {
    Mesh& target = CheckMesh(mesh);
    Transform* own = GetOwner() ? get_transform().get() : nullptr;
    Vector3 facing = Vector3::get_forward();
    // The trail's own transform takes precedence over the camera when aligned to it; a missing or
    // ownerless camera falls back to the forward axis.
    if (alignment_ == LineAlignment::TransformZ && own)
        facing = own->get_forward();
    else if (camera && camera->GetOwner())
        facing = camera->get_transform()->get_forward();
    Bake(target, facing, useTransform);
}

void TrailRenderer::Bake(Mesh& mesh, const Vector3& facing, bool useTransform) const {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const size_t n = positions_.size();
    // One point has no direction and would make n - 1 zero below. The mesh is then still cleared
    // and left empty.
    if (n >= 2) {
        Transform* own = useTransform && GetOwner() ? get_transform().get() : nullptr;
        vertices.reserve(n * 2);
        for (size_t i = 0; i < n; ++i) {
            // At either end the missing neighbour is replaced by the point itself, so the
            // direction comes from one segment.
            const Vector3& before = positions_[i == 0 ? 0 : i - 1];
            const Vector3& after = positions_[i + 1 == n ? i : i + 1];
            Vector3 across = Vector3::Cross(after - before, facing).get_normalized();
            // The cross product vanishes when the neighbours coincide or the trail runs along
            // facing; up keeps the ribbon's width there.
            if (across == Vector3::get_zero())
                across = Vector3::get_up();
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            // Half the width goes to each side: going from 1 to 0 with multiplier 1, the middle of
            // three points has t = 0.5 and half = 0.25.
            const float half = (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_ * 0.5f;
            for (float side : {1.0f, -1.0f}) {
                Vector3 v = positions_[i] + across * (half * side);
                vertices.push_back(own ? own->InverseTransformPoint(v) : v);
                colors.push_back(Color::Lerp(startColor_, endColor_, t));
                uv.emplace_back(t, side > 0 ? 1.0f : 0.0f);
            }
            if (i + 1 < n) {
                // Position i owns vertices 2i and 2i + 1, so the first segment uses triangles 0,
                // 1, 2 and 1, 3, 2.
                const int a = static_cast<int>(i * 2);
                triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
            }
        }
    }
    mesh.Clear(false);
    // Beyond this count 16-bit indices cannot reach every vertex, so the format is widened before
    // the triangles are set.
    if (vertices.size() > static_cast<size_t>(Mesh::MAX_16BIT_VERTICES))
        mesh.set_indexFormat(IndexFormat::UInt32);
    mesh.set_vertices(std::move(vertices));
    mesh.set_colors(std::move(colors));
    mesh.set_uv(std::move(uv));
    mesh.set_triangles(triangles);
}

} // namespace Engine
