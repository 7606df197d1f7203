#include "Navigation/NavQueries.h"

#include "Engine/Navigation/NavMeshPath.h"

#include <DetourCommon.h>

#include <limits>

namespace Engine::Nav {

namespace {

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

} // namespace

NavMeshHit Missed() {
    NavMeshHit hit;
    hit.position = Vector3::get_positiveInfinity();
    hit.distance = std::numeric_limits<float>::infinity();
    return hit;
}

int AreaMaskOf(const NavSurface& surface, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(surface.Mesh().getPolyArea(ref, &area)))
        return 0;
    return static_cast<int>(1u << area);
}

std::vector<Vector3> Corners(const NavSurface& surface, const Vector3& start, const Vector3& end,
                             const std::vector<uint32_t>& polygons) {
    std::vector<Vector3> corners;
    if (polygons.empty())
        return corners;
    float points[MAX_PATH_POLYS * 3];
    int count = 0;
    surface.Query().findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                                     points, nullptr, nullptr, &count, MAX_PATH_POLYS);
    corners.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.push_back(V(&points[i * 3]));
    return corners;
}

bool FindPath(const NavSurface& surface, dtPolyRef startRef, const Vector3& start, const Vector3& target,
              const dtQueryFilter& filter, NavMeshPath& path) {
    float endPoint[3];
    dtPolyRef endRef = surface.Nearest(target, surface.QueryExtents(), filter, endPoint);
    if (!startRef || !endRef) {
        path.Assign({}, NavMeshPathStatus::PathInvalid, 0, {});
        return false;
    }
    dtPolyRef found[MAX_PATH_POLYS];
    int count = 0;
    dtStatus status = surface.Query().findPath(startRef, endRef, &start.x, endPoint, &filter, found, &count,
                                               MAX_PATH_POLYS);
    if (dtStatusFailed(status) || count == 0) {
        path.Assign({}, NavMeshPathStatus::PathInvalid, 0, {});
        return false;
    }
    std::vector<uint32_t> polys(found, found + count);
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys.back() != endRef;
    Vector3 end = V(endPoint);
    if (partial) {
        float closest[3];
        surface.Query().closestPointOnPoly(polys.back(), endPoint, closest, nullptr);
        end = V(closest);
    }
    auto corners = Corners(surface, start, end, polys);
    path.Assign(std::move(corners),
                partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete, surface.Id(),
                std::vector<uint64_t>(polys.begin(), polys.end()));
    return true;
}

bool RaycastFrom(const NavSurface& surface, dtPolyRef startRef, const Vector3& start, const Vector3& target,
                 const dtQueryFilter& filter, NavMeshHit& hit) {
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef polys[MAX_PATH_POLYS];
    int count = 0;
    surface.Query().raycast(startRef, &start.x, &target.x, &filter, &t, normal, polys, &count,
                            MAX_PATH_POLYS);
    dtPolyRef last = count > 0 ? polys[count - 1] : startRef;
    bool blocked = t <= 1.0f;
    Vector3 end = blocked ? Vector3::LerpUnclamped(start, target, t) : target;
    float height = end.y;
    if (dtStatusSucceed(surface.Query().getPolyHeight(last, &end.x, &height)))
        end.y = height;
    hit.position = end;
    hit.normal = blocked ? V(normal) : Vector3::get_zero();
    hit.distance = Vector3::Distance(start, end);
    hit.mask = AreaMaskOf(surface, last);
    hit.hit = blocked;
    return blocked;
}

bool ClosestEdgeFrom(const NavSurface& surface, dtPolyRef startRef, const Vector3& start,
                     const dtQueryFilter& filter, NavMeshHit& hit) {
    float distance = 0;
    float point[3], normal[3];
    // The search shrinks its radius to the nearest wall found, so a wide start costs little.
    constexpr float SEARCH_RADIUS = 1.0e4f;
    if (dtStatusFailed(surface.Query().findDistanceToWall(startRef, &start.x, SEARCH_RADIUS, &filter,
                                                          &distance, point, normal)) ||
        distance >= SEARCH_RADIUS) {
        hit = Missed();
        return false;
    }
    hit.position = V(point);
    hit.normal = V(normal);
    hit.distance = distance;
    hit.mask = AreaMaskOf(surface, startRef);
    hit.hit = true;
    return true;
}

} // namespace Engine::Nav
