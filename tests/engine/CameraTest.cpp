/*
 * Checks the camera's conversions between world, viewport and screen space, its pixel rectangle
 * and aspect, the choice of main camera and the order of render callbacks. The expected pixel
 * values rest on the 800 by 600 screen set by the fixture before each test. Cameras are made by
 * one helper with a fixed, tilted pose, so an error in rotation or translation shows up in the
 * numbers.
 */
#include "EngineFixture.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, false);
    }
    // Makes a camera tagged as the main one, moved off the origin and turned about two axes.
    std::shared_ptr<Camera> MakeCamera(bool orthographic) {
        auto go = GameObject::Create("Main Camera", {&Camera::StaticType()});
        go->set_tag("MainCamera");
        go->get_transform()->SetPositionAndRotation({1, 2, -10}, Quaternion::Euler(10, 20, 0));
        auto camera = go->GetComponent<Camera>();
        camera->set_orthographic(orthographic);
        return camera;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST_F(CameraTest, WorldToScreenToWorldRoundTripsForBothProjections) {
    // All four points lie in front of the camera, so each has a positive depth to be carried back.
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 5}, {-4, 2, 30}, {1.5f, 2.5f, -2}};
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        auto camera = MakeCamera(orthographic);
        for (const auto& p : points) {
            // The z of the screen point is the depth along the view direction. Without it, the way
            // back could not pick one point on the ray.
            Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            Vector3 viewport = camera->WorldToViewportPoint(p);
            ExpectNear(camera->ViewportToWorldPoint(viewport), p);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
        }
        // Destroyed at once so that the next pass starts without this camera in the scene.
        Object::DestroyImmediate(camera->get_gameObject());
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForward) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        auto camera = MakeCamera(orthographic);
        Ray ray = camera->ScreenPointToRay({400, 300, 0});
        Vector3 forward = camera->get_transform()->get_forward();
        ExpectNear(ray.get_direction(), forward);
        // The ray starts on the near plane, not at the camera's position.
        ExpectNear(ray.get_origin(),
                   camera->get_transform()->get_position() + forward * camera->get_nearClipPlane());
        // A point in front of the camera has its distance along forward as depth.
        Vector3 ahead = camera->get_transform()->get_position() + forward * 7;
        // Depth counts from the camera itself, so the near distance is not taken off the 7.
        ExpectNear(camera->WorldToScreenPoint(ahead), {400, 300, 7});
        Object::DestroyImmediate(camera->get_gameObject());
    }
}

TEST_F(CameraTest, ViewportRectMapsOntoThePixels) {
    auto camera = MakeCamera(false);
    camera->set_rect({0.5f, 0, 0.5f, 0.5f});
    // Half of 800 and half of 600 give a 400 by 300 area starting at x 400.
    EXPECT_EQ(camera->get_pixelRect(), Rect(400, 0, 400, 300));
    EXPECT_EQ(camera->get_pixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera->get_aspect(), 400.0f / 300.0f);
    // Measured inside the camera's own area: (600 - 400) / 400 and 150 / 300 are both 0.5, and the
    // depth passes through.
    ExpectNear(camera->ScreenToViewportPoint({600, 150, 3}), {0.5f, 0.5f, 3});
    camera->set_aspect(2);
    EXPECT_EQ(camera->get_aspect(), 2);
    // A set aspect stays in force until this call, which returns to the one derived from the pixel
    // area.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->get_aspect(), 400.0f / 300.0f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::get_main(), nullptr);
    auto other = GameObject::Create("Other", {&Camera::StaticType()})->GetComponent<Camera>();
    auto main = MakeCamera(false);
    EXPECT_EQ(Camera::get_main(), main);
    EXPECT_EQ(Camera::get_allCamerasCount(), 2);
    std::shared_ptr<Camera> one[1];
    // With two cameras and room for one, the call fills the array and returns the number written.
    // The camera made first comes first.
    EXPECT_EQ(Camera::GetAllCameras(one), 1);
    EXPECT_EQ(one[0], other);
    main->set_enabled(false);
    // Disabling takes the camera out of both the main lookup and the count; the untagged one does
    // not step in.
    EXPECT_EQ(Camera::get_main(), nullptr);
    EXPECT_EQ(Camera::get_allCamerasCount(), 1);
}

TEST_F(CameraTest, RenderRunsTheStagesWithTheCameraCurrent) {
    auto camera = MakeCamera(false);
    std::vector<std::string> stages;
    // Builds a callback that notes its stage. The list is captured by reference so that all three
    // stages append to the same one.
    auto record = [&](const char* name) {
        return CameraCallback::Create([&stages, name, camera](std::shared_ptr<Camera> c) {
            EXPECT_EQ(c, camera);
            EXPECT_EQ(Camera::get_current(), camera);
            stages.push_back(name);
        });
    };
    Camera::onPreCull = record("cull");
    Camera::onPreRender = record("pre");
    Camera::onPostRender = record("post");
    camera->Render();
    EXPECT_EQ(stages, (std::vector<std::string>{"cull", "pre", "post"}));
    // The current camera is set only while rendering runs.
    EXPECT_EQ(Camera::get_current(), nullptr);
}
