/*
 * Checks the script bindings of cameras, render settings and the utilities that take a camera, by
 * running Lua against live engine objects. Some tests hand over entirely to a script file; the
 * others prepare objects in C++, let an inline script find them by name, and then check in C++
 * what the engine holds. Camera callbacks and render settings are static, so script and C++ see
 * the same state without passing it along.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Camera.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RenderSettings.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BindingTest::BindingFixture;

namespace {

// Tests that consist of a single ScriptFile call keep their assertions in the named script; this
// class just gives them a known screen and the engine state of the base fixture.
class CameraBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The scripts rely on this size: a camera without a target texture is 800 pixels wide, and
        // the middle of the view is (400, 300). The base set-up runs first so that this setting
        // comes on top of it.
        Engine::Screen::SetResolution(800, 600, false);
    }

    // A camera on its own object, as the scene holds one.
    static std::shared_ptr<Engine::Camera> SceneCamera(const std::string& name) {
        auto go = Engine::GameObject::Create(name, {&Engine::Camera::StaticType()});
        return go->GetComponent<Engine::Camera>();
    }
};

} // namespace

TEST_F(CameraBindingsTest, EveryEntryIsRegisteredWithItsAccess) {
    ScriptFile("camera_entries");
}

TEST_F(CameraBindingsTest, RenderStagesHoldOneDelegateEach) {
    ScriptFile("camera_callbacks");
    // The stage a script set fires when the engine renders, with the camera as a "Camera" object.
    auto camera = SceneCamera("from the engine");
    // Calls the engine directly, with no script on the stack. The callback left behind by the
    // script file has to run from here and store the camera's name in the global fromEngine, which
    // the next script reads.
    camera->Render();
    Script(R"(
        assert(fromEngine == "from the engine", tostring(fromEngine))
        Camera.onPreCull, Camera.onPreRender, Camera.onPostRender = nil, nil, nil
    )");
    // Assigning nil in the script must leave the engine's static delegates empty, not holding a
    // wrapper around nothing.
    EXPECT_FALSE(Engine::Camera::onPreCull || Engine::Camera::onPreRender || Engine::Camera::onPostRender);
}

TEST_F(CameraBindingsTest, TheCameraListMainAndCurrent) {
    ScriptFile("camera_list");
}

TEST_F(CameraBindingsTest, PointsAndRaysBetweenWorldScreenAndViewport) {
    ScriptFile("camera_conversions");
}

TEST_F(CameraBindingsTest, SettingsTakeBackWhatTheyAreGiven) {
    ScriptFile("camera_settings");
}

// With one argument the cubemap call renders all faces, with two the second is a bit mask of
// faces. Renders are counted through the static post-render callback, so calls that fail or get no
// texture must not add to the count.
TEST_F(CameraBindingsTest, RenderingIntoACubemapChoosesItsFormByCount) {
    auto cubemap = std::make_shared<Engine::RenderTexture>(64, 64, 16);
    int renders = 0;
    std::shared_ptr<Engine::RenderTexture> seen;
    Engine::Camera::onPostRender =
        Engine::CameraCallback::Create([&](std::shared_ptr<Engine::Camera> camera) {
            ++renders;
            seen = camera->get_activeTexture();
        });
    // The script takes the cubemap from where the camera holds it.
    SceneCamera("cube")->set_targetTexture(cubemap);
    // The target is cleared before rendering, so the cubemap can only become the active texture
    // through the call itself. A wrong count, a wrong type or a receiver of another kind matches
    // no form and gives the mismatch error; a nil receiver does match and fails later as a null
    // reference. The mask 63 has all six bits set, yet a nil texture still renders nothing.
    Script(R"(
        local cam = GameObject.Find("cube"):GetComponent(Camera.__id)
        local cubemap = cam.targetTexture
        cam.targetTexture = nil
        assert(cam:RenderToCubemap(cubemap) == true)
        assert(cam:RenderToCubemap(cubemap, 5) == true)
        assert(cam:RenderToCubemap(nil) == false, "no texture renders nothing")
        assert(cam:RenderToCubemap(nil, 63) == false)
        fails("Argument missmatch.", function() return cam:RenderToCubemap(cubemap, "faces") end)
        fails("Argument missmatch.", function() return cam:RenderToCubemap(cubemap, 63, 1) end)
        fails("Argument missmatch.", function() return cam:RenderToCubemap() end)
        fails("Argument missmatch.", function() return cam.RenderToCubemap(5, cubemap) end)
        fails("Argument missmatch.", function() return cam:RenderToCubemap(cam) end)
        fails("NullReferenceException", function() return cam.RenderToCubemap(nil, cubemap) end)
        assert(cam.activeTexture == nil, "nothing is being rendered now")
    )");
    // All six faces, then faces 0 and 2, each a render into the cubemap.
    EXPECT_EQ(renders, 8);
    // Compares pointers: what the camera had active during the last render is the very object the
    // script passed, not a copy.
    EXPECT_EQ(seen, cubemap);
    // Nothing in this test creates the texture explicitly, so rendering into it must have done so.
    EXPECT_TRUE(cubemap->IsCreated());
}

TEST_F(CameraBindingsTest, TheTargetTextureCanBeCleared) {
    auto camera = SceneCamera("target");
    auto texture = std::make_shared<Engine::RenderTexture>(256, 128, 0);
    camera->set_targetTexture(texture);
    // The camera's pixel size follows the target: 256 by 128 with the texture, 800 wide again from
    // the screen once it is nil. Assigning a camera must be refused by type. The last line puts
    // the texture back so that C++ can compare it.
    Script(R"(
        local cam = GameObject.Find("target"):GetComponent(Camera.__id)
        local texture = cam.targetTexture
        assert(texture ~= nil and getmetatable(texture).__name == "RenderTexture")
        assert(cam.pixelWidth == 256 and cam.pixelHeight == 128, "the viewport is the texture's")
        cam.targetTexture = nil
        assert(cam.targetTexture == nil and cam.pixelWidth == 800)
        fails("Bad type of argument 2, expect 'RenderTexture'", function() cam.targetTexture = cam end)
        cam.targetTexture = texture
    )");
    // The texture went out to Lua and back, and must still be the same object.
    EXPECT_EQ(camera->get_targetTexture(), texture);
}

TEST_F(CameraBindingsTest, ANilReceiverFailsAndLeavesTheEngineAlone) {
    int renders = 0;
    Engine::Camera::onPreRender =
        Engine::CameraCallback::Create([&](std::shared_ptr<Engine::Camera>) { ++renders; });
    auto camera = SceneCamera("untouched");
    // An unusual value, so that a Reset reaching the camera in spite of the nil receiver would
    // show in the final check.
    camera->set_fieldOfView(33);
    // Functions are fetched from a real camera and then called with nil in its place. table.pack
    // records the argument count in n, and unpacking up to n keeps nil arguments such as the
    // missing shader, which a plain unpack could drop and so change the number of arguments.
    Script(R"(
        local cam = GameObject.Find("untouched"):GetComponent(Camera.__id)
        local point = Vector3(1, 2, 3)
        local function call(name, ...) return {name, table.pack(...)} end
        local calls = {
            call("Reset"), call("ResetTransparencySortSettings"), call("ResetAspect"), call("ResetCullingMatrix"),
            call("SetReplacementShader", nil, "tag"), call("ResetReplacementShader"),
            call("GetGateFittedFieldOfView"), call("GetGateFittedLensShift"), call("ResetWorldToCameraMatrix"),
            call("ResetProjectionMatrix"), call("CalculateObliqueMatrix", Vector4(0, 0, 1, 1)),
            call("WorldToScreenPoint", point), call("WorldToViewportPoint", point),
            call("ViewportToWorldPoint", point), call("ScreenToWorldPoint", point),
            call("ScreenToViewportPoint", point), call("ViewportToScreenPoint", point),
            call("ViewportPointToRay", point), call("ScreenPointToRay", point),
            call("ResetStereoProjectionMatrices"), call("ResetStereoViewMatrices"), call("Render"),
            call("RenderWithShader", nil, "tag"), call("RenderDontRestore"), call("CopyFrom", cam),
            call("RemoveAllCommandBuffers"),
        }
        for _, c in ipairs(calls) do
            local f, args = cam[c[1]], c[2]
            fails("NullReferenceException", function() return f(nil, table.unpack(args, 1, args.n)) end)
        end
        -- A receiver of another kind is the first error, before a bad later argument.
        fails("Bad type of argument 1, expect 'Camera'", function() return cam.WorldToScreenPoint(5, 5) end)
        -- With a nil receiver a bad later argument comes first.
        fails("Bad type of argument 2, expect 'Vector3'", function() return cam.WorldToScreenPoint(nil, 5) end)
    )");
    // The list includes several render calls; none of them may have reached the engine before
    // failing.
    EXPECT_EQ(renders, 0);
    EXPECT_FLOAT_EQ(camera->get_fieldOfView(), 33.0f);
}

TEST_F(CameraBindingsTest, RenderSettingsAreTheEngines) {
    ScriptFile("camera_render_settings");
    // These values were set by the script file, so reading them here shows that the script wrote
    // to the engine's settings and not to a copy of its own.
    EXPECT_TRUE(Engine::RenderSettings::get_fog());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::get_fogDensity(), 0.25f);
    EXPECT_EQ(Engine::RenderSettings::get_reflectionBounces(), 3);
    // An assertion and not an expectation, because the next line dereferences the light.
    ASSERT_TRUE(Engine::RenderSettings::get_sun());
    EXPECT_EQ(Engine::RenderSettings::get_sun()->get_gameObject()->get_name(), "sun");

    // Nil hands the engine no object.
    Engine::RenderSettings::set_skybox(std::make_shared<Engine::Material>(nullptr));
    // The settings are filled from C++ first, so the nil assignments below have something to
    // remove; the sun is still set from the script file. The type names checked in the script show
    // that the objects arrive there as their concrete types.
    Engine::RenderSettings::set_customReflection(std::make_shared<Engine::Texture2D>(4, 4));
    Script(R"(
        assert(getmetatable(RenderSettings.skybox).__name == "Material")
        assert(getmetatable(RenderSettings.customReflection).__name == "Texture2D")
        RenderSettings.skybox = nil
        RenderSettings.sun = nil
        RenderSettings.customReflection = nil
    )");
    EXPECT_FALSE(Engine::RenderSettings::get_skybox());
    EXPECT_FALSE(Engine::RenderSettings::get_sun());
    EXPECT_FALSE(Engine::RenderSettings::get_customReflection());
}

TEST_F(CameraBindingsTest, RenderSettingsStartAfreshWithTheEngine) {
    Engine::RenderSettings::set_fog(true);
    Engine::RenderSettings::set_haloStrength(9);
    // Both settings were moved away from their starting values above, so the checks can tell a
    // real reset from values that never changed. Since the settings are static, they would
    // otherwise carry over into whatever runs next.
    Engine::Application::ResetEngine();
    EXPECT_FALSE(Engine::RenderSettings::get_fog());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::get_haloStrength(), 0.5f);
}

TEST_F(CameraBindingsTest, UtilitiesTakeACamera) {
    auto camera = SceneCamera("view");
    // Places the camera 10 units behind the origin, looking towards it, so the world origin falls
    // in the middle of the 800 by 600 screen, at (400, 300).
    camera->get_transform()->set_position({0, 0, -10});
    // The planes are computed three ways, from the camera, from its matrix and into a given array,
    // and must agree within a small float tolerance. The array counts from 0, hence the loop from
    // 0 to 5. The 2 by 2 panel sits at the origin, so the screen centre hits it while (10, 10),
    // near a corner, misses.
    Script(R"(
        local cam = GameObject.Find("view"):GetComponent(Camera.__id)
        -- The frustum of the camera is that of its view-projection matrix.
        local planes = GeometryUtility.CalculateFrustumPlanes(cam)
        local fromMatrix = GeometryUtility.CalculateFrustumPlanes(cam.cullingMatrix)
        assert(planes.Length == 6)
        for i = 0, 5 do
            assert(near(planes[i].distance, fromMatrix[i].distance, 1e-3), "plane " .. i)
        end
        local into = Array.New(Plane.__id or 25, 6)
        GeometryUtility.CalculateFrustumPlanes(cam, into)
        assert(near(into[4].distance, planes[4].distance, 1e-3))
        assert(GeometryUtility.TestPlanesAABB(planes, Bounds(-1, -1, -1, 1, 1, 1)))

        -- A world-space rectangle seen through the camera.
        local panel = GameObject("panel"):AddComponent(RectTransform.__id)
        panel.sizeDelta = Vector2(2, 2)
        assert(RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(400, 300), cam))
        assert(not RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(10, 10), cam))
        assert(RectTransformUtility.RectangleContainsScreenPoint(panel, Vector2(400, 300), cam, Vector4(0, 0, 0, 0)))
        local screen = RectTransformUtility.WorldToScreenPoint(cam, Vector3(0, 0, 0))
        assert(near(screen.x, 400, 1e-2) and near(screen.y, 300, 1e-2))
    )");
}
