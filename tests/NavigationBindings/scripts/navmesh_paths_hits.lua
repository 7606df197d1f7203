-- Paths filled in place, hits that are the script's own copies, the status enumeration.

assert(NavMeshPathStatus.PathComplete == 0 and NavMeshPathStatus.PathPartial == 1 and NavMeshPathStatus.PathInvalid == 2)
assert(NavMeshObstacleShape.Capsule == 0 and NavMeshObstacleShape.Box == 1)
local qualities = {"NoObstacleAvoidance", "LowQualityObstacleAvoidance", "MedQualityObstacleAvoidance",
                   "GoodQualityObstacleAvoidance", "HighQualityObstacleAvoidance"}
for i, name in ipairs(qualities) do assert(ObstacleAvoidanceType[name] == i - 1, name) end

-- "New" takes no argument; "__event_call" makes one too.
local path = NavMeshPath.New()
assert(getmetatable(path).__name == "NavMeshPath" and NavMeshPath() ~= nil)
fails("Argument missmatch, expect 0, got 1", NavMeshPath.New, 1)
checkSurface("NavMeshPath", path, "NavMeshPath")
assert(path.corners.Length == 0)

-- CalculatePath returns one value and changes the very path it was given.
assert(select("#", NavMesh.CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), -1, path)) == 1)
assert(NavMesh.CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), NavMesh.AllAreas, path) == true)
assert(path.status == NavMeshPathStatus.PathComplete)
local corners = path.corners
assert(getmetatable(corners).__name == "Array" and corners.Length >= 3)
assert(near(corners[0].z, -5, 0.2) and near(corners[corners.Length - 1].z, 5, 0.2))
local turned = false
for i = 0, corners.Length - 1 do turned = turned or near(corners[i].x, 6.5, 0.35) end
assert(turned, "around the wall's end")
assert(NavMesh.CalculatePath(Vector3(0, 0, -5), Vector3(50, 0, 50), -1, path) == false)
assert(path.status == NavMeshPathStatus.PathInvalid and path.corners.Length == 0)
NavMesh.CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5), -1, path)
path:ClearCorners()
assert(path.corners.Length == 0)
fails("Object reference not set", NavMesh.CalculatePath, Vector3(0, 0, -5), Vector3(0, 0, 5), -1, nil)
fails("Bad type of argument 4", NavMesh.CalculatePath, Vector3(0, 0, -5), Vector3(0, 0, 5), -1, GameObject("x"))
fails("Object reference not set", function() return getmetatable(path).__index(nil, "corners") end)

-- Hits: no factory, five read-write members, every call a holder of its own.
assert(NavMeshHit.New == nil and NavMeshHit.__type == "NavMeshHit")
local _, first = NavMesh.Raycast(Vector3(0, 0, -5), Vector3(0, 0, 5), -1)
local _, second = NavMesh.Raycast(Vector3(0, 0, -5), Vector3(0, 0, 5), -1)
checkSurface("NavMeshHit", first, "NavMeshHit")
local original = second.distance
first.distance = 42
assert(first.distance == 42 and second.distance == original)
first.position = Vector3(1, 2, 3)
first.normal = Vector3(0, 1, 0)
first.mask = 8
first.hit = false
assert(nearV3(first.position, 1, 2, 3) and nearV3(first.normal, 0, 1, 0) and first.mask == 8 and first.hit == false)
fails("Bad type of argument 2", function() first.hit = "yes" end)
fails("expect 'NavMeshHit'", function() return getmetatable(first).__index(path, "distance") end)
