/*
 * Keeps the points of a line, can thin them out, and bakes them into a flat strip mesh. Baking
 * moves the points to world space, gives each one two vertices on either side of the line, and
 * joins neighbouring pairs with two triangles. Width, colour and texture coordinate follow the
 * distance travelled along the line.
 */
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void LineRenderer::set_positionCount(int count) {
    if (count < 0)
        throw Runtime::Exception(
            Runtime::Format("LineRenderer.positionCount may not be negative: {0}.", count),
            Runtime::ExceptionKind::ArgumentOutOfRange);
    // Growing appends default positions and keeps the existing ones; shrinking drops points from
    // the end.
    positions_.resize(static_cast<size_t>(count));
}

namespace {

void CheckIndex(int index, size_t count) {
    // The negative test comes first, since the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw Runtime::Exception(
            Runtime::Format("Index {0} is out of bounds of the line's {1} positions.", index, count),
            Runtime::ExceptionKind::IndexOutOfRange);
}

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float length2 = ab.get_sqrMagnitude();
    // Both ends coincide, so there is no direction to project on and the distance to the point
    // itself is used.
    if (length2 <= 0.0f)
        return (p - a).get_magnitude();
    // Clamping keeps the nearest point between a and b: a projection of 1.4 measures to b rather
    // than to the line beyond it.
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / length2);
    return (p - (a + ab * t)).get_magnitude();
}

// Ramer-Douglas-Peucker step: finds the point strictly between first and last that strays farthest
// from their segment. If it strays beyond the tolerance it is kept and both halves are examined
// again, otherwise everything between is dropped. Each half is shorter than the range, so the
// recursion ends.
void KeepFarthest(const std::vector<Vector3>& points, size_t first, size_t last, float tolerance,
                  std::vector<bool>& keep) {
    if (last <= first + 1)
        return;
    float farthest = -1.0f;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        float d = DistanceToSegment(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            at = i;
        }
    }
    if (farthest <= tolerance)
        return;
    keep[at] = true;
    KeepFarthest(points, first, at, tolerance, keep);
    KeepFarthest(points, at, last, tolerance, keep);
}

// The direction a strip's width lies in, across the line and the facing direction.
Vector3 Across(const Vector3& along, const Vector3& facing) {
    Vector3 side = Vector3::Cross(along, facing);
    // A line running along the facing direction gives a near-zero cross product, so up is tried
    // next; if that vanishes too, plain right leaves something to normalize.
    if (side.get_sqrMagnitude() < 1e-12f)
        side = Vector3::Cross(along, Vector3::get_up());
    if (side.get_sqrMagnitude() < 1e-12f)
        side = Vector3::get_right();
    return side.get_normalized();
}

} // namespace

void LineRenderer::SetPosition(int index, const Vector3& position) {
    CheckIndex(index, positions_.size());
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index, positions_.size());
    return positions_[static_cast<size_t>(index)];
}

// The two end points are kept whatever the tolerance. A negative tolerance counts as 0, which
// still removes points lying exactly on the segment.
void LineRenderer::Simplify(float tolerance) {
    if (positions_.size() < 3)
        return;
    std::vector<bool> keep(positions_.size(), false);
    keep.front() = keep.back() = true;
    KeepFarthest(positions_, 0, positions_.size() - 1, std::max(tolerance, 0.0f), keep);
    std::vector<Vector3> kept;
    for (size_t i = 0; i < positions_.size(); ++i) {
        if (keep[i])
            kept.push_back(positions_[i]);
    }
    positions_ = std::move(kept);
}

void LineRenderer::BakeMesh(Mesh* mesh, const Camera* camera, bool useTransform) const {
    if (mesh == nullptr)
        throw Runtime::Exception("Value cannot be null.\nParameter name: mesh",
                                 Runtime::ExceptionKind::ArgumentNull);
    const Transform* transform = GetOwner() ? get_transform().get() : nullptr;
    auto forwardOf = [](const Component* c) {
        return c && c->GetOwner() ? c->get_transform()->get_forward() : Vector3::get_forward();
    };
    Vector3 facing;
    if (alignment_ == LineAlignment::TransformZ) {
        facing = transform ? transform->get_forward() : Vector3::get_forward();
    } else {
        // The shared pointer keeps the main camera alive while its raw pointer is used below.
        std::shared_ptr<Camera> main = camera ? nullptr : Camera::get_main();
        facing = forwardOf(camera ? camera : main.get());
    }

    // The line's points in the world, then in the space the mesh is baked in.
    std::vector<Vector3> points;
    for (const Vector3& p : positions_)
        points.push_back(!useWorldSpace_ && transform ? transform->TransformPoint(p) : p);
    // A loop repeats its first point at the end, so the closing segment is built like the others
    // and has its own texture coordinates.
    if (loop_ && points.size() > 2)
        points.push_back(points.front());
    const size_t n = points.size();

    // Running length up to each point: points at x 0, 3 and 10 give 0, 3 and 10, hence t of 0, 0.3
    // and 1 below.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + (points[i] - points[i - 1]).get_magnitude();
    const float total = n > 0 ? along.back() : 0.0f;

    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    if (n >= 2) {
        const bool closed = loop_ && positions_.size() > 2;
        for (size_t i = 0; i < n; ++i) {
            // The direction at a point runs from its previous to its next neighbour. In a closed
            // line the last point duplicates the first, so the neighbour before point 0 is n - 2
            // and the one after the last is 1.
            size_t prev = i > 0 ? i - 1 : (closed ? n - 2 : 0);
            size_t next = i + 1 < n ? i + 1 : (closed ? 1 : n - 1);
            Vector3 direction = (points[next] - points[prev]).get_normalized();
            // If all points coincide the length is 0, and t is spread evenly by index instead.
            float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
            float half = Mathf::LerpUnclamped(startWidth_, endWidth_, t) * widthMultiplier_ * 0.5f;
            Vector3 side = Across(direction, facing) * half;
            // The points are in world space here. With useTransform they stay there; otherwise
            // they are brought back into the transform's local space.
            for (const Vector3& v : {points[i] - side, points[i] + side})
                vertices.push_back(useTransform || !transform ? v : transform->InverseTransformPoint(v));
            Color c = Color::LerpUnclamped(startColor_, endColor_, t);
            colors.insert(colors.end(), {c, c});
            // Modes without a case below keep t, which stretches the texture once over the line.
            float u = t;
            switch (textureMode_) {
            case LineTextureMode::Tile:
                u = along[i] * textureScale_.x;
                break;
            case LineTextureMode::DistributePerSegment:
                u = static_cast<float>(i) / static_cast<float>(n - 1);
                break;
            case LineTextureMode::RepeatPerSegment:
                u = static_cast<float>(i) * textureScale_.x;
                break;
            default:
                break;
            }
            uv.insert(uv.end(), {Vector2(u, 0.0f), Vector2(u, 1.0f)});
            if (i + 1 < n) {
                // Point i owns vertices 2i and 2i + 1, so i = 1 gives the triangles 2, 3, 4 and 3,
                // 5, 4.
                int a = static_cast<int>(2 * i);
                triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
            }
        }
    }

    // The order matters. Old triangles must go first or set_vertices could refuse a shorter line,
    // the index format must be widened before a large vertex array arrives, and colours,
    // coordinates and triangles are checked against the new vertices.
    mesh->Clear(true);
    if (vertices.size() > static_cast<size_t>(Mesh::MAX_16BIT_VERTICES))
        mesh->set_indexFormat(IndexFormat::UInt32);
    mesh->set_vertices(std::move(vertices));
    mesh->set_colors(std::move(colors));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(triangles);
}

} // namespace Engine
