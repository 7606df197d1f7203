-- Agent and obstacle entries, their argument counts, enumerations and receivers.
local walker = GameObject("walker")
walker.transform.position = Vector3(0, 0, -5)
local agent = walker:AddComponent(NavMeshAgent.__id)
assert(getmetatable(agent).__name == "NavMeshAgent" and walker:GetComponent(NavMeshAgent.__id) == agent)
-- The agent's owner is a navigation surface, a type scripts have no class for.
checkSurface("NavMeshAgent", agent, "NavMeshAgent", "navMeshOwner")
assert(agent.isOnNavMesh and nearV3(agent.nextPosition, 0, 0, -5, 0.1))

-- FindClosestEdge takes the agent alone.
assert(select("#", agent:FindClosestEdge()) == 2)
local onEdge, edgeHit = agent:FindClosestEdge()
assert(onEdge and near(edgeHit.distance, 4.3, 0.25))
fails("Argument missmatch, expect 1, got 2", agent.FindClosestEdge, agent, 1)
local met, hit = agent:Raycast(Vector3(0, 0, 5))
assert(met and near(hit.position.z, -0.7, 0.25))

-- CalculatePath fills the path it is given; SetPath hands it to the agent.
local path = NavMeshPath()
assert(select("#", agent:CalculatePath(Vector3(0, 0, 5), path)) == 1)
assert(path.status == NavMeshPathStatus.PathComplete and path.corners.Length >= 3)
assert(agent:SetPath(path) and agent.hasPath and agent.pathStatus == NavMeshPathStatus.PathComplete)
assert(agent.path.corners.Length == path.corners.Length)
local inside, sampled = agent:SamplePathPosition(NavMesh.AllAreas, 1)
assert(inside == false and near(sampled.distance, 1, 0.01))
fails("Argument missmatch, expect 3, got 2", agent.SamplePathPosition, agent, -1)
agent:ResetPath()
assert(not agent.hasPath)
fails("Object reference not set", agent.SetPath, agent, nil)

-- Enumerations cross as integers, unchecked.
for quality = 0, 4 do
    agent.obstacleAvoidanceType = quality
    assert(agent.obstacleAvoidanceType == quality)
end
agent.obstacleAvoidanceType = 7
assert(agent.obstacleAvoidanceType == 7)
fails("Bad type of argument 2", function() agent.obstacleAvoidanceType = "high" end)
assert(agent.pathStatus >= 0 and agent.pathStatus <= 2)
agent:SetAreaCost(3, 4)
assert(agent:GetAreaCost(3) == 4 and NavMesh.GetAreaCost(3) == 1)

-- A nil receiver raises before the engine is reached.
local before = agent.nextPosition
fails("Object reference not set", agent.Warp, nil, Vector3(3, 0, -3))
fails("Bad type of argument 1", agent.Warp, walker, Vector3(3, 0, -3))
assert(nearV3(agent.nextPosition, before.x, before.y, before.z), "the engine untouched")

-- One made on its own has no scene object.
local loose = NavMeshAgent.New()
assert(loose.isOnNavMesh == false and loose:SetDestination(Vector3(1, 0, 1)) == false)
fails("Object reference not set", loose.Warp, loose, Vector3(0, 0, 0))

-- The obstacle.
local block = GameObject("block")
local obstacle = block:AddComponent(NavMeshObstacle.__id)
checkSurface("NavMeshObstacle", obstacle, "NavMeshObstacle")
assert(obstacle.shape == NavMeshObstacleShape.Box)
obstacle.shape = NavMeshObstacleShape.Capsule
assert(obstacle.shape == 0)
obstacle.radius = 1
assert(obstacle.size.x == 2 and obstacle.size.z == 2)
assert(getmetatable(NavMeshObstacle.New()).__name == "NavMeshObstacle")
