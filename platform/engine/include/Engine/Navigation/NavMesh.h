#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Navigation/NavMeshHit.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class NavMeshData;
class NavMeshPath;
class Object;

// The navigation as a whole: the data added to it, queries on Detour, the 32 areas with their names
// and costs, the agent types and two tuning values. Area masks carry one bit per area; the areas 15 to
// 31 share one filter bit of the mesh, so a mask selects them together.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int AREA_COUNT = 32;
    static constexpr int WALKABLE = 0;
    static constexpr int NOT_WALKABLE = 1;
    static constexpr int JUMP = 2;

    // Seconds ahead that agents look when they steer around each other (2 by default).
    static float get_avoidancePredictionTime();
    static void set_avoidancePredictionTime(float seconds);
    // Search steps that all pending agent paths share in one frame (100 by default); a path that needs
    // more stays pending into the next frames.
    static int get_pathfindingIterationsPerFrame();
    static void set_pathfindingIterationsPerFrame(int iterations);

    // True when the line along the surface stops before `targetPosition`: at an edge of the mesh, or at
    // once when the source is not on the mesh. `hit` holds where it stopped, or the target.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        int areaMask);
    // Fills `path` with the corners from the source to the target, or to the reachable point nearest to
    // it (partial). False, with an invalid path, when either end is off the mesh. A null path raises.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath* path);
    // The nearest boundary edge of the mesh around the source.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
    // The nearest point of the mesh within `maxDistance`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);

    // Areas are 0..31; other indexes raise.
    static void SetAreaCost(int areaIndex, float cost);
    static float GetAreaCost(int areaIndex);
    // -1 for a name no area has.
    static int GetAreaFromName(std::string_view areaName);
    static void SetAreaName(int areaIndex, std::string name);

    // Agent types: the default one (id 0, "Humanoid") and those made by CreateSettings.
    static NavMeshBuildSettings CreateSettings(std::string name = "");
    static void SetSettings(const NavMeshBuildSettings& settings);
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static int GetSettingsCount();
    // Empty for an id no type has.
    static std::string GetSettingsNameFromID(int agentTypeID);
    static void RemoveSettings(int agentTypeID);

    // Adds built data to the navigation, owned by `owner` (may be null), and returns its instance id;
    // several data can be live at once. Removing an id no data has does nothing.
    static int AddNavMeshData(const std::shared_ptr<NavMeshData>& data,
                              const std::shared_ptr<Object>& owner = nullptr);
    static void RemoveNavMeshData(int instance);
    static void RemoveAllNavMeshData();

    // Builds data from the mesh colliders, box colliders and mesh filters under `root` on the layers of
    // `layerMask`, with the settings of the agent type; the geometry is in `defaultArea` unless a
    // NavMeshModifier says otherwise. Off-mesh links come from the NavMeshLink components there.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(const GameObject& root, int layerMask,
                                                         const NavMeshBuildSettings& settings,
                                                         int defaultArea = WALKABLE);

    // Defaults back: no data, the default agent type, areas and tuning values.
    static void Reset();
};

} // namespace Engine
