/*
 * Derives view-volume planes from matrices, fits boxes and planes to points, and tests boxes
 * against planes. The camera overloads build one combined matrix and pass it to the matrix
 * overloads, where sums and differences of rows become normalized planes. Their normals face into
 * the volume, which is the sign TestPlanesAABB expects: a negative distance means outside.
 */
#include "Engine/Math/GeometryUtility.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector4.h"
#include "Runtime/Exception.h"

#include <cmath>

namespace Engine {

ORRIN_DEFINE_OBJECT_TYPE(GeometryUtility, "GeometryUtility", Runtime::Object)

namespace {

// The plane a x + b y + c z + d = 0, scaled to a unit normal.
Plane FromCoefficients(const Vector4& v) {
    // Normal and distance are divided by the same length, so the plane stays put: (0, 0, 2, 6)
    // becomes normal (0, 0, 1) with distance 3. A zero normal yields a default Plane.
    Vector3 normal(v.x, v.y, v.z);
    float length = normal.get_magnitude();
    Plane plane;
    if (length > 0.0f) {
        plane.normal = normal * (1.0f / length);
        plane.distance = v.w / length;
    }
    return plane;
}

} // namespace

// A point is inside when -w <= x <= w, and likewise for y and z, so row 3 plus or minus another
// row gives a plane that is positive inside. The order is left, right, bottom, top, near, far.
std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    return {FromCoefficients(r3 + r0), FromCoefficients(r3 - r0), FromCoefficients(r3 + r1),
            FromCoefficients(r3 - r1), FromCoefficients(r3 + r2), FromCoefficients(r3 - r2)};
}

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m, std::span<Plane> planes) {
    if (planes.size() < 6)
        throw Runtime::Exception("Planes array must be of length 6.", Runtime::ExceptionKind::Argument);
    auto computed = CalculateFrustumPlanes(m);
    for (size_t i = 0; i < 6; ++i)
        planes[i] = computed[i];
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera* camera) {
    const Camera& checked = Runtime::CheckNotNull(camera);
    // The world-to-camera matrix acts first, so the planes come out in world space.
    return CalculateFrustumPlanes(checked.get_projectionMatrix() * checked.get_worldToCameraMatrix());
}

void GeometryUtility::CalculateFrustumPlanes(const Camera* camera, std::span<Plane> planes) {
    const Camera& checked = Runtime::CheckNotNull(camera);
    CalculateFrustumPlanes(checked.get_projectionMatrix() * checked.get_worldToCameraMatrix(), planes);
}

Bounds GeometryUtility::CalculateBounds(std::span<const Vector3> positions, const Matrix4x4& transform) {
    if (positions.empty())
        return Bounds();
    // Starting from the first transformed point at zero size keeps the box from reaching to a
    // place that is not in the input.
    Bounds bounds(transform.MultiplyPoint3x4(positions[0]), Vector3());
    for (size_t i = 1; i < positions.size(); ++i)
        bounds.Encapsulate(transform.MultiplyPoint3x4(positions[i]));
    return bounds;
}

bool GeometryUtility::TryCreatePlaneFromPolygon(std::span<const Vector3> vertices, Plane& plane) {
    if (vertices.size() < 3)
        return false;
    // Newell's normal: exact for planar polygons, a best fit for slightly bent ones.
    Vector3 normal;
    Vector3 centre;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& a = vertices[i];
        // The modulo joins the last vertex back to the first. For (0,0,0), (1,0,0), (0,1,0) the
        // sums give (0, 0, 1), twice the area, facing the viewer who sees the vertices
        // counter-clockwise.
        const Vector3& b = vertices[(i + 1) % vertices.size()];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
        centre = centre + a;
    }
    float length = normal.get_magnitude();
    // Written as a negated comparison so that a NaN length is rejected along with collinear
    // points; plane is then left untouched.
    if (!(length > 1e-12f))
        return false;
    centre = centre * (1.0f / static_cast<float>(vertices.size()));
    plane = Plane(normal * (1.0f / length), centre);
    return true;
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    const Vector3& c = bounds.get_center();
    const Vector3& e = bounds.get_extents();
    for (const Plane& plane : planes) {
        const Vector3& n = plane.normal;
        // How far the box extends from its centre along the normal. With normal (1,0,0), distance
        // 0 and extent 2, a centre at x = -3 gives -1 and is rejected, while x = -1 gives 1 and
        // passes. A box outside near a corner of the volume can still pass, as it need not lie
        // wholly behind one plane.
        float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
        if (plane.GetDistanceToPoint(c) + reach < 0.0f)
            return false;
    }
    return true;
}

} // namespace Engine
