/*
 * Checks what Lua scripts can do with 3D and 2D physics, including what they meet when a collider
 * has no script class. Most tests leave their checks to a script file, the 2D ones after Scene2D
 * has placed two colliders for them. One test calls the 2D queries from C++ instead, because its
 * expected distances follow from the positions and sizes of that scene.
 */
#include "BindingFixture.h"

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/RaycastHit2D.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"

#include <memory>

#include <gtest/gtest.h>

using BindingTest::BindingFixture;

namespace {

// A collider kind that no binding class knows, as the engine's character controller is.
class Controller : public Engine::CapsuleCollider {
    ORRIN_OBJECT_TYPE(Controller)
public:
    Controller() = default;
    // Declaring a copy constructor suppresses the implicit default one, so both are spelled out.
    Controller(const Controller&) = default;
};

} // namespace

// The name given here is the one scripts read in the error "Unkown type. type=Controller".
ORRIN_DEFINE_OBJECT_TYPE(Controller, "Controller", Engine::CapsuleCollider)

class PhysicsBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // Done in the set-up, so the type is known to the engine before a test adds it to an
        // object.
        Engine::ComponentTypes::Register<Controller>();
    }

    // A unit box at (5, 0) on layer 0 and a circle of radius 0.5 at (10, 0), depth 2, on layer 8: scripts
    // cannot add 2D colliders, which have no script class.
    static void Scene2D() {
        auto box = Engine::GameObject::Create("box2d");
        box->get_transform()->set_position({5, 0, 0});
        box->AddComponent<Engine::BoxCollider2D>();
        auto circle = Engine::GameObject::Create("circle2d");
        // The depth of 2 matters only to queries that run along z; the planar casts find the
        // circle all the same.
        circle->get_transform()->set_position({10, 0, 2});
        circle->set_layer(8);
        circle->AddComponent<Engine::CircleCollider2D>();
    }
};

TEST_F(PhysicsBindingsTest, CollidersExposeTheirShapesAndSettings) {
    ScriptFile("physics_colliders");
}

TEST_F(PhysicsBindingsTest, RaycastHitsAreTheScriptsOwnCopies) {
    ScriptFile("physics_hits");
}

TEST_F(PhysicsBindingsTest, RaysChooseTheirFormsAndFillTheScriptsArrays) {
    ScriptFile("physics_rays");
}

TEST_F(PhysicsBindingsTest, ShapeCastsSweepAndReportTheNearestFirst) {
    ScriptFile("physics_casts");
}

TEST_F(PhysicsBindingsTest, OverlapsPenetrationAndClosestPoints) {
    ScriptFile("physics_overlaps");
}

TEST_F(PhysicsBindingsTest, SettingsAndCollisionSwitchesRoundTrip) {
    ScriptFile("physics_settings");
}

TEST_F(PhysicsBindingsTest, AColliderKindWithoutAClassIsNotDelivered) {
    auto body = Engine::GameObject::Create("body");
    body->AddComponent<Controller>();
    // The queries themselves succeed, and the instance id can be read. The error comes only when a
    // script reads the collider, from the hit or from the array, since that is when an object
    // without a class would have to be handed over.
    Script(R"(
        Physics.SyncTransforms()
        local hits = Physics.RaycastAll(Ray(0, 0, -5, 0, 0, 1))
        assert(hits.Length == 1, "the hit is found")
        local hit = hits[0]
        assert(hit.colliderInstanceID ~= 0)
        fails("Unkown type. type=Controller", function() return hit.collider end)
        local found = Physics.OverlapSphere(Vector3(0, 0, 0), 0.1)
        assert(found.Length == 1, "the overlap still returns its array")
        fails("Unkown type. type=Controller", function() return found[0] end)
    )");
}

TEST_F(PhysicsBindingsTest, Physics2DQueriesCountWhatTheyFind) {
    Scene2D();
    ScriptFile("physics2d");
}

TEST_F(PhysicsBindingsTest, Physics2DCastsMeasureAlongTheirDirection) {
    Scene2D();
    using Engine::Physics2D;
    // Box2D keeps a skin of 0.01 around polygons, so casts against the box stop a little short.
    auto circle = Physics2D::CircleCastAll({0, 0}, 0.5f, {1, 0});
    ASSERT_EQ(circle.size(), 2u);
    // The box's near edge is at 5 - 0.5 = 4.5, and the circle touches it when its centre has gone
    // 4.5 - 0.5 = 4.
    EXPECT_NEAR(circle[0].distance, 4.0f, 0.02f);
    EXPECT_NEAR(circle[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(circle[0].point.x, 4.5f, 0.02f);
    // Both radii count here: 10 - 0.5 - 0.5 = 9. The cast goes on past the box, and the hits come
    // nearest first.
    EXPECT_NEAR(circle[1].distance, 9.0f, 0.02f);
    EXPECT_EQ(circle[1].get_collider()->get_gameObject()->get_name(), "circle2d");
    auto box = Physics2D::BoxCastAll({0, 0}, {1, 1}, 45, {1, 0});
    ASSERT_EQ(box.size(), 2u);
    // Turned by 45 degrees, the unit box leads with a corner, half its diagonal or 0.7071 ahead of
    // the centre, so it travels about 3.793.
    EXPECT_NEAR(box[0].distance, 4.5f - 0.7071f, 0.02f);
    auto crossed = Physics2D::GetRayIntersectionAll(Engine::Ray({10, 0, -5}, {0, 0, 1}));
    ASSERT_EQ(crossed.size(), 1u);
    // From z = -5 to the circle's depth of 2 is 7. The box, which ends at x = 5.5, is not on this
    // ray.
    EXPECT_NEAR(crossed[0].distance, 7.0f, 1e-4f);
    EXPECT_NEAR(crossed[0].point.x, 10.0f, 1e-4f);

    // The caller's array is written in place from its start; the rest keeps what it held.
    auto results = Runtime::Array::Create<Engine::RaycastHit2D>(3);
    // Three places for two hits: the second is the circle's near edge at 10 - 0.5 = 9.5, and the
    // third stays an empty hit, which tests as false.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, results), 2);
    EXPECT_NEAR(results->Get<Engine::RaycastHit2D>(1).distance, 9.5f, 1e-3f);
    EXPECT_FALSE(results->Get<Engine::RaycastHit2D>(2));
}

TEST_F(PhysicsBindingsTest, ShortFormsTakeTheEnginesDefaults) {
    Scene2D();
    ScriptFile("physics_defaults");
}

TEST_F(PhysicsBindingsTest, PenetrationAndRoundCastsAreExact) {
    ScriptFile("physics_exact");
}
