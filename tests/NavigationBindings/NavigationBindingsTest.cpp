/*
 * Checks what Lua scripts see of the navigation mesh, on a small level that SetUp builds and bakes
 * in code before each test. A test either leaves all its checks to a script file or alternates
 * script chunks with engine frames. The chunks of one test share their Lua globals, so an agent
 * made in the first can be examined in a later one, once Frames has let the engine move it.
 */
#include "BindingFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <gtest/gtest.h>

using BindingTest::BindingFixture;

namespace {

// A 20 m floor with a wall across z = 0 from x = -10 to 6, built under "level", whose surface owns the
// data; scripts add agents and obstacles themselves.
class NavigationBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        level = Engine::GameObject::Create("level");
        Box({0, -0.1f, 0}, {20, 0.2f, 20});
        // Centre -2 and width 16 put the wall from x = -10 to 6, while the floor reaches x = 10,
        // so the one way round is the 4 m gap at positive x.
        Box({-2, 1, 0}, {16, 2, 0.4f});
        // Built last, because the mesh is made from the boxes that exist under "level" at this
        // call.
        level->AddComponent<Engine::NavMeshSurface>()->BuildNavMesh();
    }

    void Box(const Engine::Vector3& center, const Engine::Vector3& size) {
        auto go = Engine::GameObject::Create("box", {&Engine::BoxCollider::StaticType()});
        go->get_transform()->SetParent(level->get_transform());
        go->get_transform()->set_position(center);
        go->GetComponent<Engine::BoxCollider>()->set_size(size);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Application::RunFrame(0.1f);
    }

    std::shared_ptr<Engine::GameObject> level;
};

} // namespace

TEST_F(NavigationBindingsTest, TheModuleQueriesAndSettings) {
    ScriptFile("navmesh_module");
}

TEST_F(NavigationBindingsTest, PathsAndHitsBelongToTheScript) {
    ScriptFile("navmesh_paths_hits");
}

TEST_F(NavigationBindingsTest, AgentAndObstacleMembersFollowTheArgumentRules) {
    ScriptFile("navmesh_agent_members");
}

TEST_F(NavigationBindingsTest, AnAgentSentByAScriptWalksAroundTheWallInTheFrameLoop) {
    Script(R"lua(
walker = GameObject("walker")
walker.transform.position = Vector3(0, 0, -5)
agent = walker:AddComponent(NavMeshAgent.__id)
agent.speed = 4
agent.acceleration = 50
assert(agent.isOnNavMesh and agent:SetDestination(Vector3(0, 0, 5)))
assert(agent.pathPending and agent.remainingDistance == math.huge)
)lua");
    // SetDestination only files the request; the path is found in the frame loop, so one frame has
    // to pass before the agent has corners to read.
    Frames(1);
    Script(R"lua(
assert(not agent.pathPending and agent.hasPath)
assert(agent.pathStatus == NavMeshPathStatus.PathComplete)
local corners = agent.path.corners
assert(corners.Length >= 3, "around the wall's end: " .. corners.Length)
assert(math.abs(agent.pathEndPosition.z - 5) < 0.2)
local steer = agent.steeringTarget
assert(steer.x > 6, "towards the gap first: " .. tostring(steer.x))
)lua");
    // Past the wall's end at x = 6 the way is at least 15.6 m, about 4 s at speed 4; 80 frames of
    // 0.1 s give 8 s.
    Frames(80);
    Script(R"lua(
local at = walker.transform.position
assert(math.abs(at.x) < 0.2 and math.abs(at.z - 5) < 0.2, tostring(at.x) .. "," .. tostring(at.z))
assert(agent.remainingDistance < 0.1)
)lua");
}

TEST_F(NavigationBindingsTest, NavMeshOwnerIsPushedUnderItsOwnClassOrRefused) {
    Script(R"lua(
local go = GameObject("walker")
go.transform.position = Vector3(0, 0, -5)
local agent = go:AddComponent(NavMeshAgent.__id)
fails("Unkown type. type=NavMeshSurface", function() return agent.navMeshOwner end)
assert(NavMeshAgent.New().navMeshOwner == nil, "nil off the mesh")
)lua");
    // Data owned by a scene object reaches the script as that object.
    Engine::NavMesh::RemoveAllNavMeshData();
    auto data = Engine::NavMesh::BuildNavMeshData(*level, -1, Engine::NavMesh::GetSettingsByID(0));
    // The owner is now the game object itself, for which scripts have a class, so the getter that
    // raised an error for the surface returns it. The surface's data had to go first, or the new
    // agent could still stand on it.
    Engine::NavMesh::AddNavMeshData(data, level);
    Script(R"lua(
local go = GameObject("other")
go.transform.position = Vector3(3, 0, -5)
local agent = go:AddComponent(NavMeshAgent.__id)
assert(agent.navMeshOwner == GameObject.Find("level"))
)lua");
}
