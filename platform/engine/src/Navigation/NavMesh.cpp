/*
 * Offers static navigation calls on top of one shared NavWorld, which holds the surfaces, area
 * names and costs, and agent types. A query first calls BuildPending, then makes a filter from the
 * area mask, finds the surface location nearest the source and passes that to a Nav helper;
 * without a location it reports failure in its own way. Baking is separate: BuildNavMeshData
 * collects world-space triangles and links under a root and returns data, which takes part in
 * queries only after AddNavMeshData has made a surface of it.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshLink.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Navigation/NavQueries.h"
#include "Navigation/NavTileBuilder.h"
#include "Navigation/NavWorld.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <cmath>
#include <optional>

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshData, "NavMeshData", Engine::Object)

namespace Engine {

namespace {

Nav::NavWorld& World() {
    return Nav::NavWorld::Get();
}

// Returns the index so that callers can check it inside a subscript; valid values run from 0 to
// AREA_COUNT - 1.
int CheckArea(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= NavMesh::AREA_COUNT)
        throw Runtime::Exception("Area index out of range", Runtime::ExceptionKind::ArgumentOutOfRange);
    return areaIndex;
}

// The area of geometry on an object: the nearest modifier above it decides; nullopt leaves it out.
std::optional<int> AreaOf(const GameObject& object, const GameObject& root, int defaultArea) {
    // Starts at the object itself and climbs. Disabled modifiers are passed over as if absent.
    for (const Transform* t = object.get_transform().get(); t; t = t->get_parent().get()) {
        auto modifier = t->GetComponent<NavMeshModifier>();
        if (modifier && modifier->get_enabled()) {
            // Exclusion is tested before the area override, so a modifier with both set leaves the
            // geometry out.
            if (modifier->get_ignoreFromBuild())
                return std::nullopt;
            if (modifier->get_overrideArea())
                return modifier->get_area();
            // An enabled modifier without an override still ends the search, so an override higher
            // up has no effect.
            return defaultArea;
        }
        // Tested after the modifier, so the root's own modifier counts but those above the root do
        // not.
        if (t->GetOwner() == &root)
            break;
    }
    return defaultArea;
}

// Transforms each vertex once up front, since triangles share vertices by index.
void AddMesh(Nav::NavGeometry& geometry, const Mesh& mesh, const Transform& transform, int area) {
    std::vector<Vector3> world;
    world.reserve(mesh.get_vertices().size());
    for (const Vector3& v : mesh.get_vertices())
        world.push_back(transform.TransformPoint(v));
    // A mesh without submeshes still gets one pass, which reads its whole triangle list.
    for (int submesh = 0; submesh < std::max(1, mesh.get_subMeshCount()); ++submesh) {
        std::vector<int> tris =
            mesh.get_subMeshCount() > 0 ? mesh.GetTriangles(submesh) : mesh.get_triangles();
        // Leftover indices that do not make a full triangle are dropped.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            // A negative index becomes a huge size_t, so the range check below skips that triangle
            // too.
            auto a = static_cast<size_t>(tris[i]), b = static_cast<size_t>(tris[i + 1]),
                 c = static_cast<size_t>(tris[i + 2]);
            if (a < world.size() && b < world.size() && c < world.size())
                geometry.AddTriangle(world[a], world[b], world[c], area);
        }
    }
}

void AddBox(Nav::NavGeometry& geometry, const BoxCollider& box, const Transform& transform, int area) {
    Vector3 h = box.get_size() * 0.5f;
    Vector3 c = box.get_center();
    Vector3 p[8];
    // The bits of i choose the sides: 1 for x, 2 for y, 4 for z. Corner 5 is therefore +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        p[i] = transform.TransformPoint(
            {c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)});
    // Each row goes around the edge of one face, so splitting it from its first to its third
    // corner gives two triangles that cover the face without overlap. The first row has bit 4
    // clear throughout: the low z side.
    static constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : FACES) {
        geometry.AddTriangle(p[f[0]], p[f[1]], p[f[2]], area);
        geometry.AddTriangle(p[f[0]], p[f[2]], p[f[3]], area);
    }
}

// Layer n is bit n of the mask, so a mask of 8 admits only layer 3.
bool OnLayer(const GameObject& object, int layerMask) {
    return (layerMask & (1 << object.get_layer())) != 0;
}

} // namespace

float NavMesh::get_avoidancePredictionTime() {
    return World().avoidancePredictionTime;
}
void NavMesh::set_avoidancePredictionTime(float seconds) {
    World().avoidancePredictionTime = seconds;
}
int NavMesh::get_pathfindingIterationsPerFrame() {
    return World().pathfindingIterationsPerFrame;
}
void NavMesh::set_pathfindingIterationsPerFrame(int iterations) {
    World().pathfindingIterationsPerFrame = iterations;
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    World().BuildPending();
    Nav::AreaFilter filter = World().GlobalFilter(areaMask);
    Nav::Location at = World().Nearest(sourcePosition, filter);
    // A source with no surface nearby counts as blocked on the spot: the result is true, with the
    // hit at the source and distance 0.
    if (!at.surface) {
        hit = NavMeshHit{sourcePosition, Vector3::get_zero(), 0, 0, true};
        return true;
    }
    return Nav::RaycastFrom(*at.surface, at.ref, at.point, targetPosition, filter.Make(), hit);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath* path) {
    World().BuildPending();
    Runtime::CheckNotNull(path);
    // The same filter serves the start lookup and the search, so both obey one area mask.
    dtQueryFilter filter = World().GlobalFilter(areaMask).Make();
    Nav::Location at = World().Nearest(sourcePosition, filter);
    if (!at.surface) {
        // Overwrites the path so that corners from an earlier call are not taken for this result.
        path->Assign({}, NavMeshPathStatus::PathInvalid, 0, {});
        return false;
    }
    return Nav::FindPath(*at.surface, at.ref, at.point, targetPosition, filter, *path);
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    World().BuildPending();
    Nav::AreaFilter filter = World().GlobalFilter(areaMask);
    Nav::Location at = World().Nearest(sourcePosition, filter);
    // Unlike Raycast, a missing start is a plain failure here: false, with the hit marked as
    // missed.
    if (!at.surface) {
        hit = Nav::Missed();
        return false;
    }
    return Nav::ClosestEdgeFrom(*at.surface, at.ref, at.point, filter.Make(), hit);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    World().BuildPending();
    // Set before any check, so each early return leaves a miss and not the caller's old values.
    hit = Nav::Missed();
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0))
        return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Nav::Location at = World().Nearest(sourcePosition, World().GlobalFilter(areaMask), -1, extents);
    if (!at.surface)
        return false;
    float distance = Vector3::Distance(sourcePosition, at.point);
    // The search extents describe a box, whose corners reach beyond maxDistance. With a maximum of
    // 1, a point offset by (0.9, 0.9, 0) is about 1.27 away and is turned down.
    if (distance > maxDistance)
        return false;
    hit.position = at.point;
    hit.normal = Vector3::get_up();
    hit.distance = distance;
    hit.mask = Nav::AreaMaskOf(*at.surface, at.ref);
    hit.hit = true;
    return true;
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    World().areaCosts[static_cast<size_t>(CheckArea(areaIndex))] = cost;
    // Marks filters built from the earlier costs as out of date. A bad index throws above, leaving
    // the version alone.
    ++World().costsVersion;
}

float NavMesh::GetAreaCost(int areaIndex) {
    return World().areaCosts[static_cast<size_t>(CheckArea(areaIndex))];
}

// Unnamed areas never match, and the lowest index wins if names repeat. The -1 for an unknown name
// must be checked by the caller, as the cost methods throw on it.
int NavMesh::GetAreaFromName(std::string_view areaName) {
    const auto& names = World().areaNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == areaName)
            return static_cast<int>(i);
    return -1;
}

void NavMesh::SetAreaName(int areaIndex, std::string name) {
    World().areaNames[static_cast<size_t>(CheckArea(areaIndex))] = std::move(name);
}

// Registers default settings under a fresh id and returns a copy. Changes to that copy take effect
// only when passed to SetSettings.
NavMeshBuildSettings NavMesh::CreateSettings(std::string name) {
    NavMeshBuildSettings settings;
    settings.agentTypeID = World().nextAgentTypeId++;
    World().agentTypes.emplace_back(settings, std::move(name));
    return settings;
}

// Replaces the entry with the same id and keeps its name; an unknown id throws and adds nothing.
void NavMesh::SetSettings(const NavMeshBuildSettings& settings) {
    for (auto& [type, name] : World().agentTypes)
        if (type.agentTypeID == settings.agentTypeID) {
            type = settings;
            return;
        }
    throw Runtime::Exception("No agent type with this id", Runtime::ExceptionKind::Argument);
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    for (const auto& [type, name] : World().agentTypes)
        if (type.agentTypeID == agentTypeID)
            return type;
    // An unknown id is reported through an agentTypeID of -1, not by an exception.
    NavMeshBuildSettings none;
    none.agentTypeID = -1;
    return none;
}

// The index is a position in the list, so removing an earlier agent type shifts it; ids stay put.
NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    const auto& types = World().agentTypes;
    if (index < 0 || static_cast<size_t>(index) >= types.size())
        throw Runtime::Exception("Index out of range", Runtime::ExceptionKind::IndexOutOfRange);
    return types[static_cast<size_t>(index)].first;
}

int NavMesh::GetSettingsCount() {
    return static_cast<int>(World().agentTypes.size());
}

// An unknown id gives an empty string, the same answer as an agent type created with an empty
// name.
std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    for (const auto& [type, name] : World().agentTypes)
        if (type.agentTypeID == agentTypeID)
            return name;
    return {};
}

// Does nothing for an unknown id. The id counter is not wound back, so CreateSettings will not
// hand out the removed id next.
void NavMesh::RemoveSettings(int agentTypeID) {
    std::erase_if(World().agentTypes,
                  [&](const auto& entry) { return entry.first.agentTypeID == agentTypeID; });
}

// Returns the id that RemoveNavMeshData needs. Adding the same data twice makes two surfaces, each
// with its own id.
int NavMesh::AddNavMeshData(const std::shared_ptr<NavMeshData>& data, const std::shared_ptr<Object>& owner) {
    Runtime::CheckNotNull(data);
    auto& world = World();
    int id = world.nextSurfaceId++;
    world.surfaces.push_back(std::make_unique<Nav::NavSurface>(id, data, owner));
    return id;
}

void NavMesh::RemoveNavMeshData(int instance) {
    auto& world = World();
    auto it = std::find_if(world.surfaces.begin(), world.surfaces.end(),
                           [&](const auto& surface) { return surface->Id() == instance; });
    if (it == world.surfaces.end())
        return;
    // Must come before the erase, which destroys the surface that DetachSurface is given.
    world.DetachSurface(**it);
    world.surfaces.erase(it);
}

void NavMesh::RemoveAllNavMeshData() {
    auto& world = World();
    // Goes through RemoveNavMeshData so that each surface is detached before it is destroyed. Each
    // pass shortens the list, which ends the loop.
    while (!world.surfaces.empty())
        RemoveNavMeshData(world.surfaces.back()->Id());
}

std::shared_ptr<NavMeshData> NavMesh::BuildNavMeshData(const GameObject& root, int layerMask,
                                                       const NavMeshBuildSettings& settings,
                                                       int defaultArea) {
    Nav::NavGeometry geometry;
    // Shared gate for all geometry: the owner must be active and on a chosen layer, and its area
    // must not be excluded. Only then does add receive the transform and area.
    auto take = [&](const Component& c, auto&& add) {
        const GameObject* object = c.GetOwner();
        if (!object || !object->get_activeInHierarchy() || !OnLayer(*object, layerMask))
            return;
        if (auto area = AreaOf(*object, root, defaultArea))
            add(*object->get_transform(), *area);
    };
    for (const auto& filter : root.GetComponentsInChildren<MeshFilter>())
        if (filter->get_sharedMesh())
            take(*filter, [&](const Transform& t, int area) {
                AddMesh(geometry, *filter->get_sharedMesh(), t, area);
            });
    // Render meshes and colliders are gathered independently, so an object with both contributes
    // both.
    for (const auto& collider : root.GetComponentsInChildren<MeshCollider>())
        if (collider->get_enabled() && collider->get_sharedMesh())
            take(*collider, [&](const Transform& t, int area) {
                AddMesh(geometry, *collider->get_sharedMesh(), t, area);
            });
    for (const auto& box : root.GetComponentsInChildren<BoxCollider>())
        if (box->get_enabled())
            take(*box, [&](const Transform& t, int area) { AddBox(geometry, *box, t, area); });

    std::vector<NavMeshLinkData> links;
    for (const auto& link : root.GetComponentsInChildren<NavMeshLink>()) {
        if (!link->get_enabled())
            continue;
        const Transform& t = *link->get_transform();
        // End points are converted to world space to match the triangles, while the width is
        // passed on unscaled.
        links.push_back({t.TransformPoint(link->get_startPoint()), t.TransformPoint(link->get_endPoint()),
                         link->get_width(), link->get_bidirectional(), link->get_area()});
    }
    return Nav::BuildTiles(geometry, settings, std::move(links));
}

void NavMesh::Reset() {
    World().Reset();
}

} // namespace Engine
