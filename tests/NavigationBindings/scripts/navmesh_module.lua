-- The module "NavMesh" over a 20 m floor with a wall across z = 0 from x = -10 to 6.

assert(NavMesh.__type == "NavMesh" and NavMesh.__id == nil, "a static module")
checkSurface("NavMesh", NavMesh, "NavMesh")
assert(NavMesh.AllAreas == -1 and NavMesh.AllAreas == -1, "read afresh each time")
assert(rawget(NavMesh, "AllAreas") == nil, "a variable, not a constant")

-- Tuning values, area names and costs, agent types.
assert(near(NavMesh.avoidancePredictionTime, 2) and NavMesh.pathfindingIterationsPerFrame == 100)
NavMesh.avoidancePredictionTime = 3.5
NavMesh.pathfindingIterationsPerFrame = 250
assert(near(NavMesh.avoidancePredictionTime, 3.5) and NavMesh.pathfindingIterationsPerFrame == 250)
for name, index in pairs({Walkable = 0, ["Not Walkable"] = 1, Jump = 2, Lava = -1}) do
    assert(NavMesh.GetAreaFromName(name) == index, name)
end
assert(NavMesh.GetAreaCost(0) == 1 and NavMesh.GetAreaCost(2) == 2)
NavMesh.SetAreaCost(5, 7.5)
assert(NavMesh.GetAreaCost(5) == 7.5)
fails("Area index out of range", NavMesh.GetAreaCost, 32)
fails("Argument missmatch, expect 2, got 1", NavMesh.SetAreaCost, 5)
assert(NavMesh.GetSettingsCount() == 1 and NavMesh.GetSettingsNameFromID(0) == "Humanoid")
assert(NavMesh.GetSettingsNameFromID(99) == "")
NavMesh.RemoveSettings(99)
assert(NavMesh.GetSettingsCount() == 1)

-- SamplePosition: three arguments, two results; within its distance or not.
fails("Argument missmatch, expect 3, got 2", NavMesh.SamplePosition, Vector3(0, 1, -5), 2)
fails("Argument missmatch, expect 3, got 4", NavMesh.SamplePosition, Vector3(0, 1, -5), 2, -1, 0)
fails("Bad type of argument 2", NavMesh.SamplePosition, Vector3(0, 1, -5), "far", -1)
assert(select("#", NavMesh.SamplePosition(Vector3(0, 1, -5), 2, NavMesh.AllAreas)) == 2)
local found, hit = NavMesh.SamplePosition(Vector3(3, 1, -5), 2, NavMesh.AllAreas)
assert(found and hit.hit == true and getmetatable(hit).__name == "NavMeshHit")
assert(nearV3(hit.position, 3, 0, -5, 0.1) and near(hit.distance, 1, 0.1) and hit.mask == 1)
local missed, none = NavMesh.SamplePosition(Vector3(3, 1, -5), 0.5, NavMesh.AllAreas)
assert(missed == false and none.hit == false)

-- Raycast and FindClosestEdge stop at the wall, whose face is 0.2 from z = 0, less the radius 0.5.
local blocked, wall = NavMesh.Raycast(Vector3(0, 0, -5), Vector3(0, 0, 5), NavMesh.AllAreas)
assert(blocked and wall.hit and near(wall.position.z, -0.7, 0.25), tostring(wall.position.z))
local edge, closest = NavMesh.FindClosestEdge(Vector3(0, 0, -2), NavMesh.AllAreas)
assert(edge and near(closest.distance, 1.3, 0.25))
fails("Argument missmatch, expect 2, got 1", NavMesh.FindClosestEdge, Vector3(0, 0, -2))

-- Without data nothing is found.
NavMesh.RemoveAllNavMeshData()
assert(NavMesh.SamplePosition(Vector3(3, 1, -5), 2, NavMesh.AllAreas) == false)
