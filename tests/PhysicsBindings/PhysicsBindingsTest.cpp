#include "BindingFixture.h"

#include "Engine/CapsuleCollider.h"
#include "Engine/CircleCollider2D.h"
#include "Engine/ComponentTypes.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Engine/Vector3.h"

#include <gtest/gtest.h>

using BindingTest::BindingFixture;

namespace {

// A collider kind that no binding class knows, as the engine's character controller is.
class Controller : public Engine::CapsuleCollider {
    ORRIN_OBJECT_TYPE(Controller)
public:
    Controller() = default;
    Controller(const Controller&) = default;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Controller, "Controller", Engine::CapsuleCollider)

class PhysicsBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        Engine::ComponentTypes::Register<Controller>();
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
