/*
 * Publishes the engine's static navigation mesh functions to scripts as one module, with no object
 * behind it and so no class ID. Bind lists the rows in a single chain closed by End. The query
 * rows are lambdas that put the script's argument order into the engine's and pass the hit on as
 * an output.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/G_NavMesh.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"

#include <string>

namespace Core {

// A lambda's parameter list is the script signature, so changing a type or the order there changes
// what scripts must pass. HitOut parameters take no script argument, and none of the others is
// optional.
void G_NavMesh::Bind() {
    using namespace Binder;
    using Engine::NavMesh;
    using Engine::NavMeshPath;
    using Engine::Vector3;
    using HitOut = Out<Engine::NavMeshHit>;

    // "AllAreas" is read each time, not a constant of the module.
    StaticModule(NAME)
        .Property("AllAreas", [] { return int32_t{NavMesh::AllAreas}; })
        .Property("avoidancePredictionTime", Fn<&NavMesh::get_avoidancePredictionTime>{},
                  Fn<&NavMesh::set_avoidancePredictionTime>{})
        .Property("pathfindingIterationsPerFrame", Fn<&NavMesh::get_pathfindingIterationsPerFrame>{},
                  Fn<&NavMesh::set_pathfindingIterationsPerFrame>{})
        .Function("Raycast",
                  [](Vector3 source, Vector3 target, int32_t areaMask, HitOut& hit) {
                      // The engine wants the hit before the mask, while the script row keeps its
                      // output last.
                      return NavMesh::Raycast(source, target, hit.Value, areaMask);
                  })
        .Function("CalculatePath",
                  [](Vector3 source, Vector3 target, int32_t areaMask, NavMeshPath* path) {
                      // The path is the caller's own object, filled in place, and the pointer goes
                      // on without a null test here.
                      return NavMesh::CalculatePath(source, target, areaMask, path);
                  })
        .Function("FindClosestEdge",
                  [](Vector3 source, int32_t areaMask, HitOut& hit) {
                      return NavMesh::FindClosestEdge(source, hit.Value, areaMask);
                  })
        .Function("SamplePosition",
                  [](Vector3 source, float maxDistance, int32_t areaMask, HitOut& hit) {
                      // Script arguments (p, 2.5, 1) reach the engine as (p, hit, 2.5, 1):
                      // distance stays ahead of the mask.
                      return NavMesh::SamplePosition(source, hit.Value, maxDistance, areaMask);
                  })
        .Function("SetAreaCost", [](int32_t area, float cost) { NavMesh::SetAreaCost(area, cost); })
        .Function("GetAreaCost", [](int32_t area) { return NavMesh::GetAreaCost(area); })
        .Function("GetAreaFromName", [](std::string name) { return int32_t{NavMesh::GetAreaFromName(name)}; })
        .Function("RemoveSettings", [](int32_t agentTypeID) { NavMesh::RemoveSettings(agentTypeID); })
        .Function("GetSettingsCount", [] { return int32_t{NavMesh::GetSettingsCount()}; })
        .Function("GetSettingsNameFromID",
                  [](int32_t agentTypeID) { return NavMesh::GetSettingsNameFromID(agentTypeID); })
        .Function("RemoveAllNavMeshData", [] { NavMesh::RemoveAllNavMeshData(); })
        .End();
}

} // namespace Core
