/*
 * Tests navigation from building a mesh out of box colliders to agents that walk on it. A test
 * first places floors and walls under root, then calls Bake, which builds from what stands there
 * at that moment, and only then asks NavMesh for paths or creates agents and runs frames. The mesh
 * data, area costs and search budget are reached through static calls and so are shared by a whole
 * test, while the fixture's reset separates one test from the next. Most expected positions derive
 * from the wall's faces at z = -0.2 and 0.2 and the agent radius of 0.5.
 */
#include "EngineFixture.h"

#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshLink.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include "Runtime/Exception.h"
#include "TempDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// Scenes of boxes under one root that a surface builds on; sizes in metres, tops of floors at the y given.
class NavigationTest : public EngineTest {
protected:
    // The base must run first: it resets the engine to an empty scene, and a root created earlier
    // would not survive that.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("level");
    }

    // Parent of the boxes and owner of the surface. Agents and obstacles are made outside it.
    std::shared_ptr<GameObject> root;

    // The size goes to the collider and not to the transform's scale. The tilt is in degrees about
    // x, and a negative one raises the far end in z.
    std::shared_ptr<GameObject> Box(const Vector3& center, const Vector3& size, float tiltX = 0) {
        auto go = GameObject::Create("box", {&BoxCollider::StaticType()});
        go->get_transform()->SetParent(root->get_transform());
        go->get_transform()->set_position(center);
        go->get_transform()->set_rotation(Quaternion::Euler(tiltX, 0, 0));
        go->GetComponent<BoxCollider>()->set_size(size);
        return go;
    }
    // A floor whose top is at `top`, spanning x and z from min to max.
    std::shared_ptr<GameObject> Floor(float minX, float maxX, float minZ, float maxZ, float top = 0) {
        // The slab is 0.2 thick, so its centre lies 0.1 below the top: Floor(-10, 10, -10, 10) is
        // centred at (0, -0.1, 0) with size (20, 0.2, 20).
        return Box({(minX + maxX) / 2, top - 0.1f, (minZ + maxZ) / 2}, {maxX - minX, 0.2f, maxZ - minZ});
    }
    // A wall 2 m high and 0.4 m thick across z = 0 from minX to maxX.
    std::shared_ptr<GameObject> Wall(float minX, float maxX) {
        // Wall(-10, 6) is 16 wide and centred at x = -2. On a floor reaching to x = 10 it leaves a
        // gap from 6 to 10.
        return Box({(minX + maxX) / 2, 1, 0}, {maxX - minX, 2, 0.4f});
    }
    // Call this after the boxes are placed, as those added later are not in the mesh. The surface
    // stays on root, so the result may be ignored.
    std::shared_ptr<NavMeshSurface> Bake() {
        auto surface = root->AddComponent<NavMeshSurface>();
        surface->BuildNavMesh();
        return surface;
    }
    // The position is set before the component is added, so the agent finds the mesh at the right
    // place when it comes to life.
    static std::shared_ptr<NavMeshAgent> Agent(const Vector3& at) {
        auto go = GameObject::Create("agent");
        go->get_transform()->set_position(at);
        return go->AddComponent<NavMeshAgent>();
    }
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i)
            Application::RunFrame(dt);
    }
    // Drops the success flag of CalculatePath, so callers have to tell the outcome from the
    // status.
    static NavMeshPath Path(const Vector3& from, const Vector3& to, int mask = NavMesh::AllAreas) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, mask, &path);
        return path;
    }
};

} // namespace

TEST_F(NavigationTest, PathGoesAroundTheWallThroughTheGap) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    NavMeshPath path;
    // The straight line at x = 0 would run through the wall, which covers x from -10 to 6, so a
    // complete path has to bend.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, &path));
    EXPECT_EQ(path.get_status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.get_corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -5, 0.2f);
    EXPECT_NEAR(corners.back().z, 5, 0.2f);
    // The turns hug the wall's end at x = 6, one agent radius (0.5) out, a little either side of it.
    bool turnsAtTheEnd = false;
    for (const auto& c : corners)
        turnsAtTheEnd |= std::fabs(c.x - 6.5f) < 0.35f && std::fabs(c.z) < 1.0f;
    EXPECT_TRUE(turnsAtTheEnd);
}

TEST_F(NavigationTest, TargetsBehindAClosedWallOrOffTheMeshGiveSuchPaths) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 10);
    Bake();
    NavMeshPath behind = Path({0, 0, -5}, {0, 0, 5});
    // The wall spans the whole floor and cuts the mesh in two. A target that is on the mesh but
    // out of reach still gives corners, up to the nearest place.
    EXPECT_EQ(behind.get_status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(behind.get_corners().empty());
    // It ends at the wall, on the near side: the wall's face at -0.2 less the radius.
    EXPECT_NEAR(behind.get_corners().back().z, -0.7f, 0.25f);

    NavMeshPath away;
    // This target lies 40 m beyond the floor's edge. With no mesh near it the call fails and the
    // path stays empty, unlike the partial path above.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {50, 0, 50}, NavMesh::AllAreas, &away));
    EXPECT_EQ(away.get_status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(away.get_corners().empty());
}

TEST_F(NavigationTest, SamplePositionFindsTheFloorWithinItsDistanceOnly) {
    Floor(-10, 10, -10, 10);
    Bake();
    struct Case {
        float above;
        float maxDistance;
        bool found;
    };
    // The search distance is measured from the point given: 1 m above the floor is within 2 but
    // not within 0.5, and 0.3 is within 0.5.
    for (const Case& c : {Case{1, 2, true}, Case{1, 0.5f, false}, Case{0.3f, 0.5f, true}}) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({3, c.above, -5}, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, 3, 0.01f);
            EXPECT_NEAR(hit.position.y, 0, 0.1f);
            EXPECT_NEAR(hit.distance, c.above, 0.1f);
            // The mask holds one bit for the area that was hit, not the area's index.
            EXPECT_EQ(hit.mask, 1 << NavMesh::WALKABLE);
        }
    }
}

TEST_F(NavigationTest, RaycastStopsAtTheWallEdgeAndEdgesAreFound) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    NavMeshHit hit;
    // True means that the ray was blocked. It stops at the edge of the walkable mesh, z = -0.7,
    // which is 4.3 m from the start at -5.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -0.7f, 0.25f);
    EXPECT_NEAR(hit.distance, 4.3f, 0.25f);
    // The normal points back to the side the ray came from.
    EXPECT_NEAR(hit.normal.z, -1, 0.05f);

    NavMeshHit clear;
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -5}, {0, 0, -8}, clear, NavMesh::AllAreas));
    // An unblocked ray returns false and reports the full distance to its target, from -5 to -8.
    EXPECT_NEAR(clear.distance, 3, 0.05f);

    NavMeshHit edge;
    EXPECT_TRUE(NavMesh::FindClosestEdge({0, 0, -2}, edge, NavMesh::AllAreas));
    EXPECT_NEAR(edge.distance, 1.3f, 0.25f);
    EXPECT_NEAR(edge.position.z, -0.7f, 0.25f);
}

TEST_F(NavigationTest, AreaCostsChooseBetweenTwoGaps) {
    Floor(-10, 10, -10, 10);
    Wall(-10, -1);
    Wall(1, 7);
    // The three walls leave two gaps, x from -1 to 1 straight ahead and from 7 to 9 off to the
    // side.
    Wall(9, 10);
    // The near gap's floor is area 3.
    auto strip = Floor(-1, 1, -1, 1);
    auto modifier = strip->AddComponent<NavMeshModifier>();
    // The strip overlaps the main floor at the same height, and the override decides which area
    // the shared ground gets.
    modifier->set_overrideArea(true);
    modifier->set_area(3);
    Bake();
    // Gives the largest x among the corners, at least 0. That is enough to tell the gaps apart,
    // because the detour lies on the positive side.
    auto widest = [](const NavMeshPath& p) {
        float x = 0;
        for (const auto& c : p.get_corners())
            x = std::max(x, c.x);
        return x;
    };
    EXPECT_LT(widest(Path({0, 0, -5}, {0, 0, 5})), 1.0f);
    // The straight way crosses 2 m of the strip, so it now costs about 8 + 2 x 50 = 108. The
    // detour by x = 7.5 is about 18 m at cost 1 and wins.
    NavMesh::SetAreaCost(3, 50);
    EXPECT_GT(widest(Path({0, 0, -5}, {0, 0, 5})), 7.0f);
    // Leaving the area out of the mask has the same effect whatever its cost.
    NavMesh::SetAreaCost(3, 1);
    // Clearing bit 3 forbids the area outright, although at cost 1 it would again be the cheaper
    // way.
    EXPECT_GT(widest(Path({0, 0, -5}, {0, 0, 5}, ~(1 << 3))), 7.0f);
}

TEST_F(NavigationTest, ARampJoinsTwoFloors) {
    Floor(-5, 5, -10, 0, 0);
    // The floors leave 6 m open between z = 0 and z = 6, so the ramp is the one connection.
    Floor(-5, 5, 6, 16, 2);
    // 6 m rising 2 m: tilted so that its far end is up.
    float angle = std::atan2(2.0f, 6.0f) * 180.0f / 3.14159265f;
    // The slope is sqrt(6 x 6 + 2 x 2) = sqrt(40) long and about 18.4 degrees steep. Its middle
    // surface is near height 1, hence a centre at 0.9 for a slab 0.2 thick.
    Box({0, 0.9f, 3}, {4, 0.2f, std::sqrt(40.0f)}, -angle);
    Bake();
    NavMeshPath path = Path({0, 0, -5}, {0, 2, 10});
    EXPECT_EQ(path.get_status(), NavMeshPathStatus::PathComplete);
    ASSERT_FALSE(path.get_corners().empty());
    EXPECT_NEAR(path.get_corners().back().y, 2, 0.2f);
}

TEST_F(NavigationTest, AnAgentReachesItsDestinationWithinStoppingDistanceAndStops) {
    Floor(-10, 10, -10, 10);
    Bake();
    auto agent = Agent({0, 0, -8});
    agent->set_speed(2);
    // The high acceleration brings the agent to full speed almost at once, which lets the frame
    // count below be worked out from distance and speed.
    agent->set_acceleration(100);
    agent->set_stoppingDistance(0.5f);
    ASSERT_TRUE(agent->get_isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    // 15.5 m at 2 m/s is 77.5 frames of 0.1 s at full speed; braking in the last metre adds a few.
    int frames = 0;
    // Waiting on the pending path as well keeps the loop from ending before there is a route. The
    // cap of 120 turns a stuck agent into a failed check instead of an endless loop.
    while (frames < 120 && (agent->get_pathPending() || agent->get_remainingDistance() > 0.5f)) {
        Application::RunFrame(0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 76);
    EXPECT_LE(frames, 90);
    Vector3 stopped = agent->get_transform()->get_position();
    // The goal at z = 8 less the stopping distance of 0.5.
    EXPECT_NEAR(stopped.z, 7.5f, 0.2f);
    EXPECT_NEAR(stopped.x, 0, 0.05f);
    // One more second shows that the agent has come to rest and does not creep on to the goal.
    Frames(10);
    EXPECT_NEAR(agent->get_transform()->get_position().z, stopped.z, 0.02f);
    EXPECT_LT(agent->get_velocity().get_magnitude(), 0.01f);
    // It faced where it walked.
    EXPECT_GT(Vector3::Dot(agent->get_transform()->get_forward(), Vector3::get_forward()), 0.99f);
}

TEST_F(NavigationTest, TwoAgentsPassEachOtherWithoutOverlapping) {
    Floor(-10, 10, -10, 10);
    Bake();
    auto a = Agent({-6, 0, 0});
    // The small offset in z breaks the symmetry of a head-on meeting, so that there is a side to
    // pass on.
    auto b = Agent({6, 0, 0.05f});
    a->SetDestination({6, 0, 0});
    b->SetDestination({-6, 0, 0});
    float closest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        Application::RunFrame(0.05f);
        Vector3 pa = a->get_transform()->get_position();
        Vector3 pb = b->get_transform()->get_position();
        // Height is left out, since the agents' radii count in the horizontal plane.
        closest = std::min(closest, Vector3::Distance({pa.x, 0, pa.z}, {pb.x, 0, pb.z}));
    }
    // Two radii of 0.5; the crowd keeps them apart, give or take its collision slack.
    EXPECT_GT(closest, 0.9f);
    EXPECT_GT(a->get_transform()->get_position().x, 5);
    EXPECT_LT(b->get_transform()->get_position().x, -5);
}

TEST_F(NavigationTest, APathPendsOverFramesWhenTheIterationBudgetRunsOut) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    // One iteration per frame starves the search. It is set before SetDestination so that the
    // request does not start with a larger budget.
    NavMesh::set_pathfindingIterationsPerFrame(1);
    auto agent = Agent({0, 0, -5});
    agent->SetDestination({0, 0, 5});
    EXPECT_TRUE(agent->get_pathPending());
    Frames(1);
    EXPECT_TRUE(agent->get_pathPending());
    EXPECT_FALSE(agent->get_hasPath());
    // Starts at 1 for the frame already run above.
    int frames = 1;
    while (agent->get_pathPending() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 2);
    EXPECT_TRUE(agent->get_hasPath());
    EXPECT_EQ(agent->get_pathStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, AgentsCrossOffMeshLinksByThemselvesOrWhenTold) {
    Floor(-5, 5, -10, 0);
    Floor(-5, 5, 3, 13);
    auto link = root->AddComponent<NavMeshLink>();
    // The floors are 3 m apart. Less the radius their walkable edges are at -0.5 and 3.5, so both
    // end points lie 0.3 m inside the mesh.
    link->set_startPoint({0, 0, -0.8f});
    link->set_endPoint({0, 0, 3.8f});
    Bake();
    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 8}).get_status(), NavMeshPathStatus::PathComplete);

    for (bool automatic : {true, false}) {
        auto agent = Agent({0, 0, -5});
        agent->set_autoTraverseOffMeshLink(automatic);
        agent->SetDestination({0, 0, 8});
        bool sawLink = false;
        // The goal is z = 8, and 7.5 counts as arrival; 200 frames bound the walk if the agent
        // gets stuck.
        for (int i = 0; i < 200 && agent->get_transform()->get_position().z < 7.5f; ++i) {
            Application::RunFrame(0.1f);
            if (agent->get_isOnOffMeshLink()) {
                sawLink = true;
                // Without automatic crossing the agent stands at the link until it is told to go
                // on. Half a second of frames must not move it.
                if (!automatic) {
                    Vector3 waiting = agent->get_transform()->get_position();
                    Frames(5);
                    EXPECT_NEAR(agent->get_transform()->get_position().z, waiting.z, 0.01f);
                    EXPECT_TRUE(agent->get_isOnOffMeshLink());
                    // Switched off, the link carries no path; switched on again, it does.
                    agent->ActivateCurrentOffMeshLink(false);
                    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 8}).get_status(), NavMeshPathStatus::PathPartial);
                    agent->ActivateCurrentOffMeshLink(true);
                    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 8}).get_status(), NavMeshPathStatus::PathComplete);
                    // Completing the link releases the agent on to the far floor; without this
                    // call the second pass would never reach z = 7.5.
                    agent->CompleteOffMeshLink();
                    EXPECT_FALSE(agent->get_isOnOffMeshLink());
                }
            }
        }
        EXPECT_TRUE(sawLink) << automatic;
        EXPECT_GT(agent->get_transform()->get_position().z, 7.5f) << automatic;
        // Takes the first agent out of the crowd, so it does not stand at the goal when the second
        // arrives.
        agent->get_gameObject()->SetActive(false);
    }
}

TEST_F(NavigationTest, ACarvingObstacleClosesTheGapAndOpensItWhenRemoved) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 5}).get_status(), NavMeshPathStatus::PathComplete);
    auto block = GameObject::Create("block");
    block->get_transform()->set_position({8, 1, 0});
    auto obstacle = block->AddComponent<NavMeshObstacle>();
    // Centred at x = 8 and 4.5 wide, the obstacle covers 5.75 to 10.25, more than the gap from 6
    // to 10.
    obstacle->set_size({4.5f, 2, 1});
    obstacle->set_carving(true);
    // Otherwise the cut would wait for the obstacle to rest, and one frame would not be enough.
    obstacle->set_carveOnlyStationary(false);
    Frames(1);
    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 5}).get_status(), NavMeshPathStatus::PathPartial);
    Object::Destroy(block);
    Frames(2);
    EXPECT_EQ(Path({0, 0, -5}, {0, 0, 5}).get_status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, AnAgentSteersAroundAnObstacleThatDoesNotCarve) {
    Floor(-10, 10, -10, 10);
    Bake();
    auto block = GameObject::Create("block");
    block->get_transform()->set_position({0, 0.5f, 0});
    // Carving is not switched on, so the mesh stays whole and the path still leads straight
    // through the box. Keeping clear of it is left to steering.
    block->AddComponent<NavMeshObstacle>()->set_size({1, 1, 1});
    auto agent = Agent({0, 0, -6});
    agent->SetDestination({0, 0, 6});
    float closest = 1e9f;
    // 150 frames of 0.05 s give 7.5 s for the 12 m and the way round.
    for (int i = 0; i < 150; ++i) {
        Application::RunFrame(0.05f);
        Vector3 p = agent->get_transform()->get_position();
        closest = std::min(closest, Vector3::Distance({p.x, 0, p.z}, {0, 0, 0}));
    }
    // The box's half diagonal (0.71) and the agent's radius, less the crowd's slack.
    EXPECT_GT(closest, 0.9f);
    EXPECT_GT(agent->get_transform()->get_position().z, 5);
}

TEST_F(NavigationTest, AnAgentMadeOnItsOwnIsNeverOnTheMesh) {
    Floor(-10, 10, -10, 10);
    Bake();
    // It belongs to no GameObject. Queries and SetDestination answer with false or null, while
    // Warp and Move throw.
    NavMeshAgent agent;
    EXPECT_FALSE(agent.get_isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    EXPECT_EQ(agent.get_navMeshOwner(), nullptr);
    EXPECT_THROW(agent.Warp({0, 0, 0}), Runtime::Exception);
    EXPECT_THROW(agent.Move({1, 0, 0}), Runtime::Exception);
}

TEST_F(NavigationTest, TemplatesCarryTheSurfaceThatBuildsWhenInstantiated) {
    // Mud lies on the middle of Floor at the same height and overrides its area, so one template
    // holds both kinds of ground. The sizes of components come from JSON, with enums given as
    // numbers.
    auto tree = nlohmann::json::parse(R"({
        "name": "Arena",
        "components": [{"type": "Transform"}, {"type": "NavMeshSurface", "agentTypeID": 0, "layerMask": -1}],
        "children": [
            {"name": "Floor", "components": [{"type": "Transform"},
                {"type": "BoxCollider", "center": [0, -0.1, 0], "size": [20, 0.2, 20]}]},
            {"name": "Mud", "components": [{"type": "Transform"},
                {"type": "BoxCollider", "center": [0, -0.1, 0], "size": [4, 0.2, 4]},
                {"type": "NavMeshModifier", "overrideArea": true, "area": 3}]},
            {"name": "Guard", "components": [{"type": "Transform", "localPosition": [6, 0, 6]},
                {"type": "NavMeshAgent", "speed": 5, "stoppingDistance": 0.25, "obstacleAvoidanceType": 2}]},
            {"name": "Crate", "components": [{"type": "Transform", "localPosition": [-6, 0.5, -6]},
                {"type": "NavMeshObstacle", "shape": 0, "size": [1, 1, 1], "carving": true}]}
        ]})");
    auto templ = TemplateFormat::Read(tree);
    // The hit is an output reference and needs an object to bind to. The one made here lives until
    // the end of the full expression, which is enough as its content is not read.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, *std::make_unique<NavMeshHit>(), 1, NavMesh::AllAreas))
        << "a template outside the scene builds nothing";
    auto first = std::static_pointer_cast<GameObject>(Object::Instantiate(templ));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0.5f, 5}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::WALKABLE);
    // The point is inside the 4 x 4 m of Mud, so area 3 is reported, whereas (5, 5) above lies on
    // plain floor.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    auto guard = first->get_transform()->Find("Guard")->GetComponent<NavMeshAgent>();
    EXPECT_EQ(guard->get_speed(), 5);
    EXPECT_EQ(guard->get_obstacleAvoidanceType(), ObstacleAvoidanceType::MedQualityObstacleAvoidance);
    Frames(1);
    EXPECT_TRUE(guard->get_isOnNavMesh()) << "placed once the surface has built";
    EXPECT_EQ(guard->get_navMeshOwner(), first->GetComponent<NavMeshSurface>());
    auto crate = first->get_transform()->Find("Crate")->GetComponent<NavMeshObstacle>();
    EXPECT_EQ(crate->get_shape(), NavMeshObstacleShape::Capsule);
    EXPECT_TRUE(crate->get_carving());

    // A second instance brings data of its own; removing all data leaves the agents off the mesh.
    auto second = std::static_pointer_cast<GameObject>(Object::Instantiate(templ));
    // The move comes before the next frame, and the mesh is then found around x = 105, where the
    // point (5, 5) of this instance now is.
    second->get_transform()->set_position({100, 0, 0});
    Frames(1);
    EXPECT_NE(second->GetComponent<NavMeshSurface>()->get_navMeshData(), nullptr);
    EXPECT_TRUE(NavMesh::SamplePosition({105, 0.5f, 5}, hit, 1, NavMesh::AllAreas));
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0.5f, 5}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(guard->get_isOnNavMesh());
}

TEST_F(NavigationTest, AnObstacleThatCarvesOnlyWhenStationaryWaitsUntilItRests) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    auto block = GameObject::Create("block");
    block->get_transform()->set_position({8, 1, -4});
    auto obstacle = block->AddComponent<NavMeshObstacle>();
    obstacle->set_size({4.5f, 2, 1});
    obstacle->set_carving(true);
    obstacle->set_carvingTimeToStationary(0.5f);
    obstacle->set_carvingMoveThreshold(0.1f);
    auto status = [] { return Path({0, 0, -5}, {0, 0, 5}).get_status(); };
    // Sliding into the gap 0.2 m a frame: moving, so not cut.
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 0.2 m bring it from z = -4 to 0. Each step is above the move threshold
        // of 0.1, so the rest timer cannot run out on the way.
        block->get_transform()->set_position({8, 1, -4 + 0.2f * (i + 1)});
        Frames(1);
        EXPECT_EQ(status(), NavMeshPathStatus::PathComplete) << i;
    }
    // At rest for 0.5 s (five frames of 0.1 s) it cuts the gap shut.
    Frames(4);
    // 0.4 s of rest is short of the 0.5 s required. The two frames that follow take it past that.
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete);
    Frames(2);
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial);
    // A nudge below the threshold keeps the cut; a move beyond it lifts it until it rests again.
    block->get_transform()->set_position({8, 1, 0.05f});
    // The shift of 0.05 m is below the threshold of 0.1, while the next one, to z = 3, is far
    // above it.
    Frames(1);
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial);
    block->get_transform()->set_position({8, 1, 3});
    Frames(1);
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, AnAgentRepathsWhenCarvingMakesItsPathStale) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    for (bool repath : {true, false}) {
        auto agent = Agent({0, 0, -5});
        agent->set_autoRepath(repath);
        agent->SetDestination({0, 0, 5});
        // Three frames let the path be found while the gap is still open; otherwise there would be
        // no path to go stale.
        Frames(3);
        ASSERT_EQ(agent->get_pathStatus(), NavMeshPathStatus::PathComplete);
        auto block = GameObject::Create("block");
        block->get_transform()->set_position({8, 1, 0});
        auto obstacle = block->AddComponent<NavMeshObstacle>();
        obstacle->set_size({4.5f, 2, 1});
        obstacle->set_carving(true);
        obstacle->set_carveOnlyStationary(false);
        Frames(3);
        if (repath) {
            EXPECT_FALSE(agent->get_isPathStale());
            EXPECT_EQ(agent->get_pathStatus(), NavMeshPathStatus::PathPartial);
        } else {
            // Without automatic repathing the agent keeps its old path and merely reports that it
            // no longer fits the mesh.
            EXPECT_TRUE(agent->get_isPathStale());
        }
        // Six seconds are given for the walk, so a position short of the wall means that the agent
        // was held back and was not just slow.
        Frames(60);
        EXPECT_LT(agent->get_transform()->get_position().z, -0.5f) << "never through the closed gap";
        // The obstacle must be gone before the second pass, which expects an open gap again.
        Object::DestroyImmediate(block);
        agent->get_gameObject()->SetActive(false);
    }
}

TEST_F(NavigationTest, WarpMoveStopAndTheTransformThatFollowsOrNot) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    Bake();
    auto agent = Agent({0, 0, -5});
    auto transform = agent->get_transform();
    EXPECT_FALSE(agent->Warp({50, 0, 50})) << "no mesh there";
    // Warp needs mesh at the target but no route to it: this one lands on the far side of the
    // wall.
    EXPECT_TRUE(agent->Warp({2, 0, 1.5f}));
    EXPECT_NEAR(transform->get_position().z, 1.5f, 0.01f);
    // A small move slides along the surface and stops at the wall's edge.
    agent->Move({0, 0, -2});
    // The move aims at z = -0.5 but ends at the mesh edge, the wall's face at 0.2 plus the radius
    // of 0.5.
    EXPECT_NEAR(transform->get_position().z, 0.7f, 0.25f);
    agent->Warp({0, 0, -5});

    agent->set_speed(2);
    agent->set_acceleration(100);
    agent->SetDestination({-5, 0, -5});
    Frames(10);
    agent->set_isStopped(true);
    // Gives the agent time to slow down before its resting place is noted.
    Frames(10);
    float stoppedAt = transform->get_position().x;
    Frames(5);
    EXPECT_NEAR(transform->get_position().x, stoppedAt, 0.01f);
    // Stopping suspends the walk but keeps the path, so clearing isStopped is enough to resume it.
    EXPECT_TRUE(agent->get_hasPath());

    agent->set_isStopped(false);
    agent->set_updatePosition(false);
    Frames(5);
    EXPECT_NEAR(transform->get_position().x, stoppedAt, 0.01f) << "the transform stays";
    // Five frames at 2 m/s are about 1 m, so half a metre leaves room for starting up. The
    // simulated position has to be read from nextPosition while the transform is not updated.
    EXPECT_LT(agent->get_nextPosition().x, stoppedAt - 0.5f) << "the simulation goes on";
    agent->ResetPath();
    EXPECT_FALSE(agent->get_hasPath());
    EXPECT_FALSE(agent->get_pathPending());
}

TEST_F(NavigationTest, WithoutAutoBrakingAnAgentKeepsItsPaceToTheGoal) {
    Floor(-10, 10, -10, 10);
    Bake();
    int frames[2] = {0, 0};
    for (bool braking : {true, false}) {
        auto agent = Agent({0, 0, -8});
        agent->set_speed(2);
        agent->set_acceleration(100);
        agent->set_autoBraking(braking);
        agent->SetDestination({0, 0, 4});
        // Index 0 counts the frames with braking and index 1 those without. The reference lets the
        // loop below add to the right one.
        int& count = frames[braking ? 0 : 1];
        while (count < 200 && (agent->get_pathPending() || agent->get_remainingDistance() > 0.05f)) {
            Application::RunFrame(0.1f);
            ++count;
        }
        EXPECT_NEAR(agent->get_transform()->get_position().z, 4, 0.06f) << braking;
        agent->get_gameObject()->SetActive(false);
    }
    // 12 m at 2 m/s is 60 frames; braking eases the last metre in over about a second more.
    EXPECT_LE(frames[1], 63);
    EXPECT_GE(frames[0], frames[1] + 5);
}

TEST_F(NavigationTest, BuiltDataTravelsInABundleAndALoadedSurfaceAddsIt) {
    Floor(-10, 10, -10, 10);
    Wall(-10, 6);
    // Builds data straight from the boxes without a surface component, so that nothing of it is in
    // the scene yet.
    auto built = NavMesh::BuildNavMeshData(*root, -1, NavMesh::GetSettingsByID(0));
    // The boxes must go, or the path at the end could not be credited to the loaded data.
    Object::DestroyImmediate(root);
    TempDirectory dir;
    dir.Write("src/level.navmesh", built->Serialize());
    // The surface names its data by the asset name "Level" from the manifest and not by file, so
    // the two names must agree.
    dir.Write("src/arena.prefab.json", R"({"name": "Arena",
        "components": [{"type": "Transform"}, {"type": "NavMeshSurface", "navMeshData": "Level"}]})");
    dir.Write("src/bundle.json", R"({"name": "nav", "assets": {
        "Arena": {"type": "GameObject", "file": "arena.prefab.json"},
        "Level": {"type": "NavMeshData", "file": "level.navmesh"}}})");
    AssetBundleBuilder::Pack(dir / "src", dir / "nav.bundle", "nav");
    auto bundle = AssetBundle::LoadFromFile(dir / "nav.bundle");
    ASSERT_NE(bundle, nullptr);
    auto arena = bundle->LoadAsset<GameObject>("Arena");
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->GetComponent<NavMeshSurface>(), nullptr);
    ASSERT_NE(arena->GetComponent<NavMeshSurface>()->get_navMeshData(), nullptr);
    auto live = std::static_pointer_cast<GameObject>(Object::Instantiate(arena));
    // The copy in the scene must keep its link to the data, since that is what it adds to the
    // mesh.
    ASSERT_NE(live->GetComponent<NavMeshSurface>()->get_navMeshData(), nullptr);
    // No geometry in the scene: the path around the wall comes from the loaded data alone.
    NavMeshPath path = Path({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(path.get_status(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.get_corners().size(), 3u);
    // Loaded bundles are static state, so they are dropped here together with their assets.
    AssetBundle::UnloadAllAssetBundles(true);
}

TEST_F(NavigationTest, BytesThatAreNoNavigationDataAreRefused) {
    Floor(-2, 2, -2, 2);
    std::string bytes = NavMesh::BuildNavMeshData(*root, -1, NavMesh::GetSettingsByID(0))->Serialize();
    // The untouched bytes must load first; otherwise the refusals below would prove nothing about
    // the damage.
    ASSERT_NE(NavMeshData::Deserialize(bytes), nullptr);
    std::string wrongMagic = bytes, badLayer = bytes;
    wrongMagic[0] = 'X';
    // The first layer's header starts after the magic, 7 settings, 9 vectors' floats, 2 counts and 3 ints.
    badLayer[8 + 8 * 4 + 9 * 4 + 2 * 4 + 4 + 3 * 4] ^= 0x55;
    // Covers no bytes, a bare beginning, one byte too few and one too many, then two changes of
    // content at full length. The data has to fill the input exactly.
    for (const std::string& bad : {std::string(), bytes.substr(0, 8), bytes.substr(0, bytes.size() - 1),
                                   bytes + "x", wrongMagic, badLayer})
        EXPECT_THROW(NavMeshData::Deserialize(bad), Runtime::Exception) << bad.size();
}

TEST_F(NavigationTest, AgentsKeepTheirPathsAndPlacesWhenTheCrowdGrows) {
    Floor(-20, 20, -20, 20);
    Bake();
    std::vector<std::shared_ptr<NavMeshAgent>> first;
    // Places agents 1 m apart, which is two radii, in a row from x = -19. Each is sent straight
    // across to the mirrored z, so the lanes of a row do not cross.
    auto add = [](std::vector<std::shared_ptr<NavMeshAgent>>& into, int count, float z) {
        for (int i = 0; i < count; ++i) {
            auto agent = Agent({-19.0f + static_cast<float>(i), 0, z});
            agent->SetDestination({-19.0f + static_cast<float>(i), 0, -z});
            into.push_back(agent);
        }
    };
    add(first, 38, -15);
    // Their paths found within the budget, all under way.
    Frames(15);
    // The places are taken just before the crowd grows, so that the later difference covers a
    // single frame.
    std::vector<Vector3> before;
    for (const auto& agent : first)
        before.push_back(agent->get_nextPosition());
    std::vector<std::shared_ptr<NavMeshAgent>> second;
    // Past the first capacity twice over.
    add(second, 38, 15);
    // The crowd now holds 3 x 38 = 114 agents.
    add(second, 38, 12);
    Frames(1);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i]->get_hasPath()) << i;
        float moved = Vector3::Distance(first[i]->get_nextPosition(), before[i]);
        // An agent that lost its path would hardly move, and one that was put somewhere else would
        // jump. One frame of normal walking lies between 0.1 and 0.5 m.
        EXPECT_GT(moved, 0.1f) << i;
        EXPECT_LT(moved, 0.5f) << i;
    }
    // The last agent added must have found room in the crowd too.
    EXPECT_TRUE(second.back()->get_isOnNavMesh());
}
