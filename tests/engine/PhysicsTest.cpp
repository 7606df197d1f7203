/*
 * Checks 3D raycasts against box, sphere, capsule and mesh colliders, and when changes to a scene
 * reach the physics world. Tests build colliders with Make, move them through their transforms and
 * compare hits with positions worked out by hand. Transform changes wait for a fixed step, an
 * explicit sync or, with the automatic sync on, the next query. Most tests switch that on through
 * AutoSync, while the ones about the waiting itself begin without it.
 */
#include "EngineFixture.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Engine;

namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    static std::shared_ptr<T> Make(const char* name, const Vector3& position, int layer = 0) {
        auto go = GameObject::Create(name, {&T::StaticType()});
        go->get_transform()->set_position(position);
        go->set_layer(layer);
        return go->template GetComponent<T>();
    }
};

// Transforms reach the physics world at fixed steps; the tests move things and query at once.
struct AutoSync {
    // Nothing here switches the flag back, so tests that expect it off rely on it being off when
    // they begin.
    AutoSync() { Physics::set_autoSyncTransforms(true); }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST_F(PhysicsTest, RayThroughTheScreenCentreHitsTheBoxInFrontUnlessMasked) {
    AutoSync sync;
    // Fixes the size so that pixel (400, 300) is the exact centre and the ray runs straight along
    // z.
    Screen::SetResolution(800, 600, false);
    auto cameraObject = GameObject::Create("Main Camera", {&Camera::StaticType()});
    // The tag is what lets get_main find this camera.
    cameraObject->set_tag("MainCamera");
    cameraObject->get_transform()->set_position({0, 0, -10});
    auto box = Make<BoxCollider>("Hill", {0, 0, 5}, LayerMask::NameToLayer("Terrain"));
    box->set_size({2, 2, 2});

    Ray ray = Camera::get_main()->ScreenPointToRay({400, 300, 0});
    int terrainAndCharacters = LayerMask::GetMask({"Terrain", "Character"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, terrainAndCharacters));
    EXPECT_EQ(hit.get_collider(), box);
    EXPECT_EQ(hit.get_collider()->get_gameObject(), box->get_gameObject());
    ExpectNear(hit.point, {0, 0, 4});
    ExpectNear(hit.normal, {0, 0, -1});
    // The front face at z 4 is 14 from the camera at -10, but the ray starts 0.3 in front of the
    // camera, which leaves 13.7.
    EXPECT_NEAR(hit.distance, 14 - 0.3f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Character"})));
    // 13 falls short of the 13.7 to the box.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 13.0f, terrainAndCharacters));
    // Layer 2 is outside the default mask, so the plain ray misses and only AllLayers finds the
    // box.
    box->get_gameObject()->set_layer(2);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, Physics::AllLayers));
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformsRotationAndScale) {
    auto box = Make<BoxCollider>("Box", {0, 0, 0});
    box->get_transform()->set_rotation(Quaternion::Euler(0, 45, 0));
    box->get_transform()->set_localScale({2, 1, 2});
    // Without the automatic sync a moved collider waits for the next fixed step or an explicit sync.
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, Physics::Infinity, Physics::AllLayers));
    RaycastHit before;
    Physics::Raycast({-5, 0, 0}, {1, 0, 0}, before);
    // Still the face of the unrotated, unscaled unit box, since the new pose has not been synced.
    EXPECT_NEAR(before.point.x, -0.5f, 1e-3f);
    Physics::SyncTransforms();

    struct Case {
        const char* name;
        Vector3 origin, direction;
        bool hits;
        Vector3 point;
        // Left zero where it is not to be checked: on the box's vertical edge two faces meet and
        // neither normal is the obvious one.
        Vector3 normal;
    };
    const float corner = std::sqrt(2.0f); // a unit half size scaled by 2, seen along its diagonal
    // The y scale stays 1, so the top is at 0.5 and a ray at 0.6 passes over it. A ray that starts
    // inside the box does not report it.
    const Case cases[] = {
        {"onto the rotated corner", {-5, 0, 0}, {1, 0, 0}, true, {-corner, 0, 0}, {}},
        {"onto the top, scaled by 1", {0.2f, 5, 0}, {0, -1, 0}, true, {0.2f, 0.5f, 0}, {0, 1, 0}},
        {"over the top", {-5, 0.6f, 0}, {1, 0, 0}, false, {}, {}},
        {"from inside", {0, 0, 0}, {1, 0, 0}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit), c.hits);
        if (!c.hits)
            continue;
        ExpectNear(hit.point, c.point);
        if (c.normal.get_sqrMagnitude() > 0)
            ExpectNear(hit.normal, c.normal);
    }

    // With the automatic sync, moving the object moves the shape for the next query.
    Physics::set_autoSyncTransforms(true);
    box->get_transform()->set_position({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
    // The ray below runs at y 10, where the box now is, so its miss comes from the disabled
    // collider and not from the move.
    box->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({-5, 10, 0}, {1, 0, 0}));
}

TEST_F(PhysicsTest, SpheresAndCapsulesScaleByTheirLargestAxes) {
    AutoSync sync;
    auto sphere = Make<SphereCollider>("Sphere", {0, 0, 0});
    // The sphere stays round and takes the largest axis: radius 0.5 times 3 gives 1.5, even along
    // x, whose own scale is 1.
    sphere->get_transform()->set_localScale({1, 3, 1});
    auto capsule = Make<CapsuleCollider>("Capsule", {10, 0, 0});
    // Direction 0 lays the capsule along x, so the x scale stretches its length: its end is 2 from
    // the centre at 10, hence the hit at 12.
    capsule->set_direction(0);
    capsule->get_transform()->set_localScale({2, 1, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, -1.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 12, 1e-3f);
    EXPECT_EQ(hit.get_collider(), capsule);
    // Only the axes 0, 1 and 2 exist.
    EXPECT_THROW(capsule->set_direction(3), Runtime::Exception);
}

TEST_F(PhysicsTest, MeshHitsGiveTheTriangleAndItsCoordinates) {
    AutoSync sync;
    auto mesh = std::make_shared<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The winding makes both triangles face -z, towards the rays cast from z -5. The shared
    // diagonal runs from vertex 0 to vertex 2.
    mesh->set_triangles(std::vector<int>{0, 2, 1, 0, 3, 2});
    auto collider = Make<MeshCollider>("Floor", {0, 0, 0});
    collider->get_transform()->set_localScale({4, 4, 1});
    collider->set_sharedMesh(mesh);

    RaycastHit hit;
    // Scale 4 puts the hit at (0.75, 0.25) of the unit quad. That is below the diagonal, so in
    // triangle 0, and the texture coordinates equal the local position.
    ASSERT_TRUE(Physics::Raycast({3, 1, -5}, {0, 0, 1}, hit));
    ExpectNear(hit.point, {3, 1, 0});
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    Vector3 b = hit.barycentricCoordinate;
    EXPECT_NEAR(b.x + b.y + b.z, 1, 1e-5f);
    // Here the local point is (0.25, 0.75), above the diagonal, so in the second triangle.
    ASSERT_TRUE(Physics::Raycast({1, 3, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    // Back faces are not hit.
    EXPECT_FALSE(Physics::Raycast({1, 3, 5}, {0, 0, -1}, hit));

    // The collider follows its mesh as it changes.
    mesh->Clear();
    // The mesh was emptied in place and not assigned again, yet the collider has nothing left to
    // hit.
    EXPECT_FALSE(Physics::Raycast({3, 1, -5}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstAndTriggersAsAsked) {
    AutoSync sync;
    // Made farthest first, so the order of the results must come from distance (3.5, 6.5, 9.5) and
    // not from creation.
    auto far = Make<BoxCollider>("Far", {0, 0, 10});
    auto near = Make<SphereCollider>("Near", {0, 0, 4});
    auto trigger = Make<BoxCollider>("Zone", {0, 0, 7});
    trigger->set_isTrigger(true);
    Ray ray({0, 0, 0}, {0, 0, 1});

    auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].get_collider(), near);
    EXPECT_EQ(all[1].get_collider(), trigger);
    EXPECT_EQ(all[2].get_collider(), far);
    EXPECT_EQ(Physics::RaycastAll(ray, Physics::Infinity, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              2u);

    RaycastHit two[2];
    // Three colliders lie on the ray but the array holds two, so the count stops at 2 and the
    // nearest two are kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, two), 2);
    EXPECT_EQ(two[1].get_collider(), trigger);

    // A hit outlives its collider safely.
    RaycastHit hit = all[0];
    // The test still owns the collider through its pointer; the hit must give null because the
    // object is destroyed.
    Object::DestroyImmediate(near->get_gameObject());
    EXPECT_EQ(hit.get_collider(), nullptr);
    EXPECT_EQ(hit.get_transform(), nullptr);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.get_collider(), trigger);
}

TEST_F(PhysicsTest, FixedStepsTakeUpMovedTransforms) {
    auto box = Make<BoxCollider>("Box", {0, 0, 0});
    box->get_transform()->set_position({0, 0, 10});
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 3.0f));
    PlayerLoop::RunFrame(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 10.0f));
    // The frame's fixed step has taken over the move: the front face is at 10 - 0.5.
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    // A collider's own properties count at once.
    box->set_size({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 10.0f));
    // Depth 4 puts the front face at 10 - 2 = 8, with no step or sync after the resize.
    EXPECT_NEAR(hit.point.z, 8, 1e-3f);
}

// Each step changes the scene and the next query sees the box where the change put it, with no explicit
// sync: moved itself, moved with its parent (also after a move of its own nobody read yet), carried by a new
// parent, scaled, and switched off and on.
TEST_F(PhysicsTest, AutomaticSyncFindsEveryKindOfMoveAtTheNextQuery) {
    AutoSync sync;
    auto parent = GameObject::Create("Parent");
    auto carrier = GameObject::Create("Carrier");
    carrier->get_transform()->set_position({-40, 0, 0});
    auto box = Make<BoxCollider>("Box", {0, 0, 0});
    auto transform = box->get_transform();
    // False keeps the local pose rather than the world pose, so from here the box's place follows
    // from its parent's.
    transform->SetParent(parent->get_transform(), false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));

    struct Step {
        const char* name;
        std::function<void()> change;
        Vector3 probe; // a ray straight down through this point
        bool hits;
        float top = 0.5f; // where it meets the box
    };
    // The order matters: each entry starts from the pose and switches the one before it left
    // behind.
    const Step steps[] = {
        {"moved itself",
         [&] {
             transform->set_localPosition({5, 0, 0});
         },
         {5, 0, 0},
         true},
        {"left its old place", [] {}, {0, 0, 0}, false},
        {"moved with its parent, its pose read in between",
         [&] {
             parent->get_transform()->set_position({0, 0, 20});
             // Reading the pose brings the transform up to date, and the query after it must still
             // notice the move.
             EXPECT_NEAR(transform->get_position().z, 20, 1e-4f);
         },
         {5, 0, 20},
         true},
        {"moved itself, then its parent",
         [&] {
             // No one reads the pose between this move and the parent's, so both changes are
             // pending at once when the query comes.
             transform->set_localPosition({0, 0, 0});
             parent->get_transform()->set_position({30, 0, 0});
         },
         {30, 0, 0},
         true},
        {"carried off by a new parent",
         [&] { transform->SetParent(carrier->get_transform(), false); },
         {-40, 0, 0},
         true},
        {"scaled with its parent",
         [&] {
             // The half size grows from 0.5 to 2, so the top is at 2. The probe is 1.5 off the
             // centre, which only the scaled box covers.
             carrier->get_transform()->set_localScale({4, 4, 4});
         },
         {-38.5f, 0, 0},
         true,
         2},
        {"collider switched off", [&] { box->set_enabled(false); }, {-40, 0, 0}, false},
        {"moved while off, then on",
         [&] {
             // A move made while the collider is off must not be lost: switched on again, it has
             // to be found at the new place.
             carrier->get_transform()->set_position({-40, 0, 10});
             box->set_enabled(true);
         },
         {-40, 0, 10},
         true,
         2},
        {"parent object made inactive", [&] { carrier->SetActive(false); }, {-40, 0, 10}, false},
        {"moved while inactive, then active again",
         [&] {
             carrier->get_transform()->set_position({-40, 0, -10});
             // The box lies below the carrier, so it left the physics world and returns with it,
             // now at z -10.
             carrier->SetActive(true);
         },
         {-40, 0, -10},
         true,
         2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The ray starts 5 above the probe point, clear of the highest top at 2.
        ASSERT_EQ(Physics::Raycast(step.probe + Vector3(0, 5, 0), {0, -1, 0}, hit), step.hits);
        if (step.hits) {
            EXPECT_EQ(hit.get_collider(), box);
            EXPECT_NEAR(hit.point.y, step.top, 1e-3f);
        }
    }
}
