#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Object.h"

#include <array>
#include <span>

namespace Engine {

class Camera;

// Geometry helpers of the camera's culling. Every member is static; an instance holds nothing.
class GeometryUtility : public Runtime::Object {
    ORRIN_OBJECT_TYPE(GeometryUtility)

public:
    // The six planes of the frustum of a world-to-projection matrix, normals pointing inwards: left,
    // right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjectionMatrix);
    // The same into `planes`, which must have room for six (an argument failure otherwise).
    static void CalculateFrustumPlanes(const Matrix4x4& worldToProjectionMatrix, std::span<Plane> planes);
    // The planes of a camera's view frustum; a null camera raises a null reference.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera* camera);
    static void CalculateFrustumPlanes(const Camera* camera, std::span<Plane> planes);
    // The bounds of the points after `transform`; empty bounds at the origin for no points.
    static Bounds CalculateBounds(std::span<const Vector3> positions, const Matrix4x4& transform);
    // The plane of a polygon, its normal by the winding of the vertices. False, with the plane left as it
    // is, for fewer than three vertices or vertices on one line.
    static bool TryCreatePlaneFromPolygon(std::span<const Vector3> vertices, Plane& plane);
    // Whether the bounds lie inside or cut every plane.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

} // namespace Engine
