/*
 * Describes the agent component to scripts as a class derived from O_Behaviour, with a factory,
 * properties and methods. Most rows name an engine member through Fn and add no logic of their
 * own. Lambdas stand where a plain member would not fit: where a hit must be unwrapped from its
 * output holder, and where a path is handed over by pointer. Bind declares the whole class in one
 * chain that ends with End, and the class's ID goes in at the start of it.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/AI/O_NavMeshAgent.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"

#include <memory>

namespace Core {

// Stays -1 until it is assigned; the code here does no more with it than hand it to ObjectClass in
// Bind.
int32_t O_NavMeshAgent::ID = -1;

// A property with one accessor can be read but has no setter row, as with remainingDistance or
// hasPath; a second accessor adds the write. Some state is reachable both ways: destination is
// written through set_destination, while the SetDestination method calls the engine function of
// that name and is a separate row, so a change to one leaves the other as it was.
void O_NavMeshAgent::Bind() {
    using namespace Binder;
    using Engine::NavMeshAgent;
    using Engine::NavMeshPath;
    using Engine::Vector3;
    using A = NavMeshAgent;
    using HitOut = Out<Engine::NavMeshHit>;

    // The factory gives a default-constructed agent under shared ownership. Writing the path
    // property and calling the SetPath method both end in the engine's SetPath, but the property's
    // lambda drops the result and the method returns it, so a script that needs the outcome has to
    // call the method. Both pass the path pointer on without testing it for null.
    ObjectClass<NavMeshAgent>(NAME, O_Behaviour::NAME, ID)
        .Factory([] { return std::make_shared<NavMeshAgent>(); })
        .Property("destination", Fn<&A::get_destination>{}, Fn<&A::set_destination>{})
        .Property("stoppingDistance", Fn<&A::get_stoppingDistance>{}, Fn<&A::set_stoppingDistance>{})
        .Property("velocity", Fn<&A::get_velocity>{}, Fn<&A::set_velocity>{})
        .Property("nextPosition", Fn<&A::get_nextPosition>{}, Fn<&A::set_nextPosition>{})
        .Property("steeringTarget", Fn<&A::get_steeringTarget>{})
        .Property("desiredVelocity", Fn<&A::get_desiredVelocity>{})
        .Property("remainingDistance", Fn<&A::get_remainingDistance>{})
        .Property("baseOffset", Fn<&A::get_baseOffset>{}, Fn<&A::set_baseOffset>{})
        .Property("isOnOffMeshLink", Fn<&A::get_isOnOffMeshLink>{})
        .Property("autoTraverseOffMeshLink", Fn<&A::get_autoTraverseOffMeshLink>{},
                  Fn<&A::set_autoTraverseOffMeshLink>{})
        .Property("autoBraking", Fn<&A::get_autoBraking>{}, Fn<&A::set_autoBraking>{})
        .Property("autoRepath", Fn<&A::get_autoRepath>{}, Fn<&A::set_autoRepath>{})
        .Property("hasPath", Fn<&A::get_hasPath>{})
        .Property("pathPending", Fn<&A::get_pathPending>{})
        .Property("isPathStale", Fn<&A::get_isPathStale>{})
        .Property("pathStatus", Fn<&A::get_pathStatus>{})
        .Property("pathEndPosition", Fn<&A::get_pathEndPosition>{})
        .Property("isStopped", Fn<&A::get_isStopped>{}, Fn<&A::set_isStopped>{})
        .Property("path", Fn<&A::get_path>{}, [](A& self, NavMeshPath* path) { self.SetPath(path); })
        .Property("navMeshOwner", Fn<&A::get_navMeshOwner>{})
        .Property("agentTypeID", Fn<&A::get_agentTypeID>{}, Fn<&A::set_agentTypeID>{})
        .Property("areaMask", Fn<&A::get_areaMask>{}, Fn<&A::set_areaMask>{})
        .Property("speed", Fn<&A::get_speed>{}, Fn<&A::set_speed>{})
        .Property("angularSpeed", Fn<&A::get_angularSpeed>{}, Fn<&A::set_angularSpeed>{})
        .Property("acceleration", Fn<&A::get_acceleration>{}, Fn<&A::set_acceleration>{})
        .Property("updatePosition", Fn<&A::get_updatePosition>{}, Fn<&A::set_updatePosition>{})
        .Property("updateRotation", Fn<&A::get_updateRotation>{}, Fn<&A::set_updateRotation>{})
        .Property("updateUpAxis", Fn<&A::get_updateUpAxis>{}, Fn<&A::set_updateUpAxis>{})
        .Property("radius", Fn<&A::get_radius>{}, Fn<&A::set_radius>{})
        .Property("height", Fn<&A::get_height>{}, Fn<&A::set_height>{})
        .Property("obstacleAvoidanceType", Fn<&A::get_obstacleAvoidanceType>{},
                  Fn<&A::set_obstacleAvoidanceType>{})
        .Property("avoidancePriority", Fn<&A::get_avoidancePriority>{}, Fn<&A::set_avoidancePriority>{})
        .Property("isOnNavMesh", Fn<&A::get_isOnNavMesh>{})
        .Method("SetDestination", Fn<&A::SetDestination>{})
        .Method("ActivateCurrentOffMeshLink", Fn<&A::ActivateCurrentOffMeshLink>{})
        .Method("CompleteOffMeshLink", Fn<&A::CompleteOffMeshLink>{})
        .Method("Warp", Fn<&A::Warp>{})
        .Method("Move", Fn<&A::Move>{})
        .Method("ResetPath", Fn<&A::ResetPath>{})
        .Method("SetPath", [](A& self, NavMeshPath* path) { return self.SetPath(path); })
        .Method("FindClosestEdge", [](A& self, HitOut& hit) { return self.FindClosestEdge(hit.Value); })
        .Method("Raycast",
                [](A& self, Vector3 target, HitOut& hit) { return self.Raycast(target, hit.Value); })
        .Method("CalculatePath",
                [](A& self, Vector3 target, NavMeshPath* path) { return self.CalculatePath(target, path); })
        .Method("SamplePathPosition",
                [](A& self, int32_t areaMask, float maxDistance, HitOut& hit) {
                    // Mask comes before distance here, the reverse of the NavMesh module's
                    // SamplePosition. Arguments (1, 2.5) mean mask 1 and distance 2.5; both are
                    // numbers, so a swapped pair is easy to miss.
                    return self.SamplePathPosition(areaMask, maxDistance, hit.Value);
                })
        .Method("SetAreaCost", Fn<&A::SetAreaCost>{})
        .Method("GetAreaCost", Fn<&A::GetAreaCost>{})
        .End();
}

} // namespace Core
