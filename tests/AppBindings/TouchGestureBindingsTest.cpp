#include "BindingFixture.h"

#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Foundation/External/TouchGesture/DoubleTouchProcessor.h"
#include "Foundation/External/TouchGesture/SingleTouchProcessor.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"
#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"
#include "Foundation/External/TouchGesture/TouchGestureTap2EventArgs.h"
#include "Manager/EventSystem.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/LogType.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Screen.h"
#include "Engine/Services/Touch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// The recogniser as the game runs it: every frame's update reads the engine's touches and sends the
// gestures through the event channel to a script listener. The scripts drive it through "TouchRig":
// "Listen"(function) makes the function the channel's listener, "Touch"(finger, x, y, phase, tapCount,
// dx, dy) injects a touch for the next frame, "Frame"(dt) runs one frame of the engine.
class TouchGestureBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        Orrin::EventSystem::Init();
        Orrin::TouchGesture::Init();
        Engine::PlayerLoop::AddHook(Engine::PlayerLoop::Phase::Update, [] { Orrin::TouchGesture::Update(); });
        Core::Binder::StaticModule("TouchRig")
            .Function("Listen",
                      [](std::shared_ptr<Core::LuaFunction> listener) {
                          Orrin::EventSystem::SetListener(std::move(listener));
                      })
            .Function("Touch",
                      [](int32_t fingerId, float x, float y, Engine::TouchPhase phase, int32_t tapCount,
                         float dx, float dy) {
                          Engine::Touch touch;
                          touch.fingerId = fingerId;
                          touch.position = Engine::Vector2(x, y);
                          touch.deltaPosition = Engine::Vector2(dx, dy);
                          touch.phase = phase;
                          touch.tapCount = tapCount;
                          Engine::Input::InjectTouch(touch);
                      })
            .Function("Frame", [](float deltaTime) { Engine::Application::RunFrame(deltaTime); })
            .End();
    }
    void TearDown() override {
        // A listener's script error stays in the VM and a failed send is only logged by the frame loop:
        // both must still fail the test.
        for (const auto& entry : log_.Entries())
            EXPECT_TRUE(entry.type == Engine::LogType::Log || entry.type == Engine::LogType::Warning)
                << entry.condition;
        Orrin::EventSystem::Shutdown();
        BindingFixture::TearDown();
    }

    // The rig's helpers, then the scenario.
    static void Scenario(const std::string& name) {
        ScriptFile("touch_rig");
        ScriptFile(name);
    }

    static std::shared_ptr<Orrin::TouchGestureEventArgs> Finger(int slot) {
        return Orrin::TouchGesture::GetProcessors()[slot]->EventArgs();
    }

    Engine::LogCapture log_{false};
};

} // namespace

TEST_F(TouchGestureBindingsTest, TheMaskIsReadAndWrittenAsACopy) {
    Scenario("touch_layer_mask");
    // The script ends with the mask of the layer "Water" written back.
    EXPECT_EQ(Orrin::TouchGesture::GetLayerMask().value, 1 << Engine::LayerMask::NameToLayer("Water"));
}

TEST_F(TouchGestureBindingsTest, NewArgumentObjectsStartEmptyAndKeepWhatIsWritten) {
    ScriptFile("touch_new");
}

TEST_F(TouchGestureBindingsTest, OneFingerEventsCarryTheFingersOwnObject) {
    Scenario("touch_one_finger");
}

TEST_F(TouchGestureBindingsTest, WritesToAFingersObjectSteerTheRecogniser) {
    Scenario("touch_one_finger_writes");
}

TEST_F(TouchGestureBindingsTest, TwoFingerEventsCarryThePairAndItsFingers) {
    Scenario("touch_two_fingers");
}

TEST_F(TouchGestureBindingsTest, APairWithoutAFingerObjectEndsInsteadOfFailing) {
    Scenario("touch_two_fingers_nil");
    EXPECT_FALSE(Orrin::TouchGesture::GetDoubleProcessor()->IsActive());
}

TEST_F(TouchGestureBindingsTest, TheTouchedObjectIsPickedWithTheScriptsMask) {
    auto cameraObject = Engine::GameObject::Create("Main Camera", {&Engine::Camera::StaticType()});
    cameraObject->set_tag("MainCamera");
    cameraObject->get_transform()->set_position({0, 0, -10});
    cameraObject->GetComponent<Engine::Camera>()->set_orthographic(true);
    auto ground = Engine::GameObject::Create("Ground", {&Engine::BoxCollider::StaticType()});
    ground->set_layer(Engine::LayerMask::NameToLayer("Terrain"));
    auto token = Engine::GameObject::Create("Token", {&Engine::BoxCollider2D::StaticType()});
    // The recogniser takes its camera when it starts.
    Orrin::TouchGesture::Init();

    Scenario("touch_pick");
    EXPECT_EQ(Finger(0)->RaycastObject, nullptr) << "the script cleared it";
}
