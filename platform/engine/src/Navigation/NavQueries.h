#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Navigation/NavSurface.h"

#include <cstdint>
#include <vector>

namespace Engine {
class NavMeshPath;
}

namespace Engine::Nav {

// The queries that NavMesh and the agents share, on one surface from a point already on it.
constexpr int MAX_PATH_POLYS = 256;

// The corners of the polygon corridor from `start` to `end`; a partial corridor ends nearest the target.
std::vector<Vector3> Corners(const NavSurface& surface, const Vector3& start, const Vector3& end,
                             const std::vector<uint32_t>& polygons);
// A full search; fills the path and returns whether it reaches anywhere (complete or partial).
bool FindPath(const NavSurface& surface, dtPolyRef startRef, const Vector3& start, const Vector3& target,
              const dtQueryFilter& filter, NavMeshPath& path);
bool RaycastFrom(const NavSurface& surface, dtPolyRef startRef, const Vector3& start, const Vector3& target,
                 const dtQueryFilter& filter, NavMeshHit& hit);
bool ClosestEdgeFrom(const NavSurface& surface, dtPolyRef startRef, const Vector3& start,
                     const dtQueryFilter& filter, NavMeshHit& hit);
// The area bit of a polygon.
int AreaMaskOf(const NavSurface& surface, dtPolyRef ref);
// What a query that found nothing reports.
NavMeshHit Missed();

} // namespace Engine::Nav
