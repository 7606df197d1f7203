/*
 * Feeds scripted touches through the engine's input and frame loop and compares the ordered
 * gesture events that come out. An observer turns each event into text, adding the finger number
 * to single-finger events, and keeps the latest two-finger arguments for checks of angle and
 * pinch. Most tests hand Run a list of frames; it injects a frame's fingers and then runs that
 * frame, where an update hook passes them to the gesture code. The gesture state is static, so
 * fingers left down carry over to the next scenario unless Init is called.
 */
#include "Foundation/External/TouchGesture/TouchGesture.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/StandaloneInputModule.h"
#include "Foundation/External/TouchGesture/DoubleTouchProcessor.h"
#include "Foundation/External/TouchGesture/SimulateTouchInput.h"
#include "Foundation/External/TouchGesture/SingleTouchProcessor.h"
#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"
#include "Foundation/External/TouchGesture/TouchGestureTap2EventArgs.h"
#include "HostFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Orrin;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// One finger as seen in one frame. A tapCount of 2 marks the second tap of a pair and turns
// ET_SIMPLE_TAP into ET_MULTIPLE_TAP.
struct Finger {
    int id;
    float x, y;
    TouchPhase phase;
    int tapCount = 1;
};

// The deltaTime is in seconds and is what a hold is measured by, so two frames of 0.6 make a long
// tap without any real waiting.
struct Frame {
    float deltaTime;
    std::vector<Finger> fingers;
};

class TouchGestureTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // A fixed size matters: positions are limited to it, and the picking and UI tests count on
        // 400, 300 being its centre.
        Engine::Screen::SetResolution(800, 600, false);
        TouchGesture::Init();
        Engine::PlayerLoop::AddHook(Engine::PlayerLoop::Phase::Update, [] { TouchGesture::Update(); });
        TouchGesture::SetEventObserver([this](const char* eventId, const Runtime::ObjectPtr& args) {
            std::string event = eventId;
            // The cast gives null for two-finger arguments, so their events carry no number:
            // ET_TOUCH2 beside ET_TOUCH#0.
            if (auto single = std::dynamic_pointer_cast<TouchGestureEventArgs>(args))
                event += "#" + std::to_string(single->FingerId);
            events.push_back(event);
            // A copy is kept, so a test can read the values after the event is over.
            if (auto pair = std::dynamic_pointer_cast<TouchGestureTap2EventArgs>(args))
                lastPair = *pair;
        });
    }
    void TearDown() override {
        // The observer captures the fixture, so it is removed before the fixture is destroyed.
        // Init then forgets fingers that the test left down.
        TouchGesture::SetEventObserver(nullptr);
        TouchGesture::Init();
        HostTest::TearDown();
    }

    // Touches must be injected before RunFrame, as the hook reads them during it. Leaving a finger
    // out of a frame does not lift it; that takes an Ended or Canceled entry.
    void Run(const std::vector<Frame>& frames) {
        for (const auto& frame : frames) {
            for (const auto& finger : frame.fingers) {
                Engine::Touch touch;
                touch.fingerId = finger.id;
                touch.position = Vector2(finger.x, finger.y);
                touch.phase = finger.phase;
                touch.tapCount = finger.tapCount;
                Engine::Input::InjectTouch(touch);
            }
            Engine::Application::RunFrame(frame.deltaTime);
        }
    }

    std::vector<std::string> events;
    TouchGestureTap2EventArgs lastPair;
};

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Canceled;

} // namespace

// The drag limit is 15 pixels from where the finger began, and reaching it is not enough. From
// 100, 100 to 109, 112 is the root of 81 + 144, exactly 15, and ends as a tap, while 116, 100 is
// 16 away and begins a drag. The step from 115, 100 to 100, 109 is longer than 17 pixels and still
// no drag, so the distance between frames does not count.
TEST_F(TouchGestureTest, OneFingerScenarios) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<std::string> events;
    };
    // A hold is judged at the lift: the two frames of 0.6 seconds send just ET_TOUCH, and
    // ET_LONG_TAP comes with the end. A drag outranks a hold, so 1.5 seconds followed by a drag
    // ends in ET_DRAG_END without a long tap. A cancel is handled like a lift, and a finger first
    // seen moving sends nothing. Each row ends with its finger lifted or cancelled, so the rows
    // need no Init between them.
    const std::vector<Case> cases = {
        {"quick tap",
         {{0.02f, {{0, 100, 100, B}}}, {0.02f, {{0, 100, 100, S}}}, {0.02f, {{0, 100, 100, E}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH#0", "ET_SIMPLE_TAP#0", "ET_TOUCH_END#0"}},
        {"second tap",
         {{0.02f, {{0, 100, 100, B, 2}}}, {0.02f, {{0, 100, 100, E, 2}}}},
         {"ET_TOUCH_BEGIN#0", "ET_MULTIPLE_TAP#0", "ET_TOUCH_END#0"}},
        {"long tap, silent at the mark",
         {{0.02f, {{0, 100, 100, B}}},
          {0.6f, {{0, 100, 100, S}}},
          {0.6f, {{0, 100, 100, S}}},
          {0.02f, {{0, 100, 100, E}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH#0", "ET_TOUCH#0", "ET_LONG_TAP#0", "ET_TOUCH_END#0"}},
        {"exactly 15 pixels is no drag",
         {{0.02f, {{0, 100, 100, B}}},
          {0.02f, {{0, 115, 100, M}}},
          {0.02f, {{0, 100, 109, M}}},
          {0.02f, {{0, 109, 112, E}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH#0", "ET_TOUCH#0", "ET_SIMPLE_TAP#0", "ET_TOUCH_END#0"}},
        {"a drag after a long hold ends as a drag",
         {{0.02f, {{0, 100, 100, B}}},
          {1.5f, {{0, 100, 100, S}}},
          {0.02f, {{0, 116, 100, M}}},
          {0.02f, {{0, 120, 100, M}}},
          {0.02f, {{0, 120, 100, E}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH#0", "ET_DRAG_BEGIN#0", "ET_TOUCH#0", "ET_DRAG_MOVE#0", "ET_TOUCH#0",
          "ET_DRAG_MOVE#0", "ET_DRAG_END#0", "ET_TOUCH_END#0"}},
        {"cancelled",
         {{0.02f, {{3, 100, 100, B}}}, {0.02f, {{3, 100, 100, C}}}},
         {"ET_TOUCH_BEGIN#3", "ET_SIMPLE_TAP#3", "ET_TOUCH_END#3"}},
        {"an unknown finger going on is ignored",
         {{0.02f, {{5, 100, 100, M}}}, {0.02f, {{5, 100, 100, E}}}},
         {}},
    };
    for (const auto& c : cases) {
        events.clear();
        Run(c.frames);
        EXPECT_EQ(events, c.events) << c.name;
    }
}

// Within a frame the single-finger events come first, in finger order, and those of the pair
// follow. Lifting one finger ends the pair, while the other finger goes on with its own ET_TOUCH.
TEST_F(TouchGestureTest, TwoFingerScenarios) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<std::string> events;
    };
    // In the first row each finger moves 5 pixels, so neither drags, and no pinch is sent although
    // the gap grows from 200 to 210. In the second both pass the limit, and the offset goes from
    // -200, 0 to -240, -20: longer and turned, hence both ET_PINCH and ET_TWIST. In the last row
    // the third finger's lift sends nothing for itself, but the frame has a touch, so the pair
    // that is still down reports ET_TOUCH2.
    const std::vector<Case> cases = {
        {"spreading without dragging",
         {{0.02f, {{0, 100, 300, B}, {1, 300, 300, B}}}, {0.02f, {{0, 95, 300, M}, {1, 305, 300, M}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH_BEGIN#1", "ET_TOUCH2_BEGIN", "ET_TOUCH#0", "ET_TOUCH#1",
          "ET_TOUCH2"}},
        {"pinch and twist while dragging",
         {{0.02f, {{0, 100, 300, B}, {1, 300, 300, B}}}, {0.02f, {{0, 80, 280, M}, {1, 320, 300, M}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH_BEGIN#1", "ET_TOUCH2_BEGIN", "ET_DRAG_BEGIN#0", "ET_TOUCH#0",
          "ET_DRAG_MOVE#0", "ET_DRAG_BEGIN#1", "ET_TOUCH#1", "ET_DRAG_MOVE#1", "ET_PINCH", "ET_TWIST",
          "ET_TOUCH2"}},
        {"lifting one finger",
         {{0.02f, {{0, 100, 300, B}, {1, 300, 300, B}}}, {0.02f, {{0, 100, 300, E}, {1, 300, 300, S}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH_BEGIN#1", "ET_TOUCH2_BEGIN", "ET_SIMPLE_TAP#0", "ET_TOUCH_END#0",
          "ET_TOUCH#1", "ET_TOUCH2_END"}},
        {"a third finger never takes part",
         {{0.02f, {{0, 100, 300, B}, {1, 300, 300, B}, {2, 500, 300, B}}}, {0.02f, {{2, 500, 300, E}}}},
         {"ET_TOUCH_BEGIN#0", "ET_TOUCH_BEGIN#1", "ET_TOUCH2_BEGIN", "ET_TOUCH2"}},
    };
    for (const auto& c : cases) {
        // Each row leaves at least one finger down. Without this reset the next row would begin
        // with that finger still active.
        TouchGesture::Init();
        events.clear();
        Run(c.frames);
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST_F(TouchGestureTest, ATurnOfTheOffsetGivesASignedAngle) {
    struct Case {
        Vector2 from, to;
        float angle;
    };
    // Counter-clockwise is positive, so right to up is 90 and up to right is -90. A half turn
    // comes out as 180 and not -180. An offset of no length has no direction and gives 0.
    const Case cases[] = {
        {{100, 0}, {0, 100}, 90.0f},
        {{0, 100}, {100, 0}, -90.0f},
        {{100, 0}, {-100, 0}, 180.0f},
        {{0, 0}, {100, 0}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TouchGesture::DoubleTouchProcessor::SignedAngle(c.from, c.to), c.angle, 1e-3f);

    // The same turn made by fingers: finger 1 stays at the centre, finger 0 goes round it.
    Run({{0.02f, {{0, 500, 300, B}, {1, 400, 300, B}}}, {0.02f, {{0, 400, 400, M}, {1, 400, 300, S}}}});
    // The offset is finger 0 minus finger 1. It goes from 500 - 400 = 100, 0 to 0, 400 - 300 =
    // 100: a quarter turn at an unchanged length of 100, hence no pinch. InitOffset keeps the
    // value from the start of the pair.
    EXPECT_NEAR(lastPair.DeltaAngle, 90.0f, 1e-3f);
    EXPECT_NEAR(lastPair.DeltaPinch, 0.0f, 1e-3f);
    EXPECT_EQ(lastPair.InitOffset, Vector2(100, 0));
    EXPECT_EQ(lastPair.Offset, Vector2(0, 100));
}

TEST_F(TouchGestureTest, PositionsAreLimitedToTheScreen) {
    Run({{0.02f, {{0, -50, 900, B}}}});
    const auto& args = TouchGesture::GetProcessors()[0]->EventArgs();
    // An x of -50 is raised to 0 and a y of 900 lowered to the screen height of 600.
    EXPECT_EQ(args->InitPosition, Vector2(0, 600));
}

// No touches means no news and not a lift: the pair stays active, and not even ET_TOUCH2 is sent.
TEST_F(TouchGestureTest, AFrameWithoutTouchesChangesNothing) {
    Run({{0.02f, {{0, 100, 300, B}, {1, 300, 300, B}}}});
    events.clear();
    Run({{0.02f, {}}, {0.02f, {}}});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(TouchGesture::GetDoubleProcessor()->IsActive());
}

// The arguments object is shared with the processor and read again at the next frame. The finger
// lifts where it began, which would normally be ET_SIMPLE_TAP#0; the flag set from outside makes
// it a drag end.
TEST_F(TouchGestureTest, TheScriptsWriteTheStateTheProcessorReadsBack) {
    Run({{0.02f, {{0, 100, 100, B}}}});
    TouchGesture::GetProcessors()[0]->EventArgs()->IsDragging = true;
    events.clear();
    Run({{0.02f, {{0, 100, 100, E}}}});
    EXPECT_EQ(events, (std::vector<std::string>{"ET_DRAG_END#0", "ET_TOUCH_END#0"}));
}

// Both colliders lie under the screen centre. With the ground on layer 8 the 3D pick finds it and
// wins; on layer 0 the mask leaves it out, and the 2D token is picked.
TEST_F(TouchGestureTest, TheTouchedObjectIsPickedIn3DOnTheMaskThenIn2D) {
    Engine::LayerMask::SetLayerName(8, "Terrain");
    auto cameraObject = Engine::GameObject::Create("Main Camera", {&Engine::Camera::StaticType()});
    cameraObject->set_tag("MainCamera");
    cameraObject->get_transform()->set_position({0, 0, -10});
    cameraObject->GetComponent<Engine::Camera>()->set_orthographic(true);

    auto ground = Engine::GameObject::Create("Ground", {&Engine::BoxCollider::StaticType()});
    auto token = Engine::GameObject::Create("Token", {&Engine::BoxCollider2D::StaticType()});
    // Init runs again now that the Terrain layer and the main camera exist, since neither did at
    // the call in SetUp.
    TouchGesture::Init();

    struct Case {
        const char* name;
        int groundLayer;
        const char* picked;
    };
    const Case cases[] = {{"ground on the mask", 8, "Ground"}, {"ground off the mask", 0, "Token"}};
    for (const auto& c : cases) {
        ground->set_layer(c.groundLayer);
        Run({{0.02f, {{0, 400, 300, B}}}});
        const auto& picked = TouchGesture::GetProcessors()[0]->EventArgs()->RaycastObject;
        ASSERT_NE(picked, nullptr) << c.name;
        EXPECT_EQ(picked->get_name(), c.picked) << c.name;
        // Lifting the finger makes the next row's touch a new beginning, which is when the object
        // is picked.
        Run({{0.02f, {{0, 400, 300, E}}}});
    }
    // This point near the corner misses both colliders, so null also shows that no object is left
    // over from the touch before.
    Run({{0.02f, {{0, 10, 10, B}}}});
    EXPECT_EQ(TouchGesture::GetProcessors()[0]->EventArgs()->RaycastObject, nullptr);
}

// Where a touch begins decides. Finger 0 starts on the button and stays silent, even after moving
// to 400, 400 outside it and lifting there. Finger 1 starts at 500, 300, where the canvas has
// nothing to hit, and sends its events as usual.
TEST_F(TouchGestureTest, ATouchThatBeginsOverTheUIIsLeftToItForItsWholeLife) {
    auto systemObject =
        Engine::GameObject::Create("EventSystem", {&Engine::StandaloneInputModule::StaticType()});
    auto canvas = Engine::GameObject::Create("UIRoot", {&Engine::GraphicRaycaster::StaticType()});
    // The cast is unchecked and relies on the canvas object having a RectTransform as its
    // transform.
    auto canvasRect = std::static_pointer_cast<Engine::RectTransform>(canvas->get_transform());
    canvasRect->set_sizeDelta({800, 600});
    canvasRect->set_anchoredPosition({400, 300});
    auto button = Engine::GameObject::Create(
        "Button", {&Engine::RectTransform::StaticType(), &Engine::Image::StaticType()});
    button->get_transform()->SetParent(canvas->get_transform(), false);
    auto buttonRect = std::static_pointer_cast<Engine::RectTransform>(button->get_transform());
    buttonRect->set_sizeDelta({200, 200});
    // The button is 200 by 200 and centred here, so it covers 0 to 200 on both axes.
    buttonRect->set_position({100, 100, 0});

    // Checked first, so that a badly placed button fails here and not as a puzzling event list.
    EXPECT_TRUE(TouchGesture::RaycastUI({100, 100}));
    Run({{0.02f, {{0, 100, 100, B}, {1, 500, 300, B}}},
         {0.02f, {{0, 400, 400, M}, {1, 500, 300, S}}},
         {0.02f, {{0, 400, 400, E}, {1, 500, 300, E}}}});
    EXPECT_EQ(events, (std::vector<std::string>{"ET_TOUCH_BEGIN#1", "ET_TOUCH#1", "ET_SIMPLE_TAP#1",
                                                "ET_TOUCH_END#1"}));
}

TEST_F(TouchGestureTest, SimulatedFingersComeFromTheAltKeyAndTheMouse) {
    // From here on fingers come from the key and the mouse, not from Run.
    TouchGesture::SetTouchInput(std::make_unique<SimulateTouchInput>());
    struct Step {
        bool alt, mouse;
        Engine::Vector3 mousePosition;
        float deltaTime;
    };
    // With Alt held, finger 0 stays put while finger 1 follows the mouse. The 10 pixels of the
    // second step are no drag; the 40 to the right in the third are, and they change the pair's
    // offset too. Between the two presses lie 0.02 + 0.02 + 0.1 + 0.1 = 0.24 seconds. The second
    // press comes without Alt, so finger 1 is alone.
    const Step steps[] = {
        {true, true, {300, 200, 0}, 0.02f}, {true, true, {300, 210, 0}, 0.02f},
        {true, true, {340, 210, 0}, 0.02f}, {false, false, {340, 210, 0}, 0.1f},
        {false, true, {340, 210, 0}, 0.1f}, {false, false, {340, 210, 0}, 0.02f},
    };
    for (const auto& step : steps) {
        Engine::Input::SetKey(Engine::KeyCode::LeftAlt, step.alt);
        Engine::Input::SetMouseButton(0, step.mouse);
        Engine::Input::SetMousePosition(step.mousePosition);
        Engine::Application::RunFrame(step.deltaTime);
    }
    // The mouse's second press comes within 0.3 seconds of its first: a double tap.
    EXPECT_EQ(events, (std::vector<std::string>{"ET_TOUCH_BEGIN#0", "ET_TOUCH_BEGIN#1",  "ET_TOUCH2_BEGIN",
                                                "ET_TOUCH#0",       "ET_TOUCH#1",        "ET_TOUCH2",
                                                "ET_TOUCH#0",       "ET_DRAG_BEGIN#1",   "ET_TOUCH#1",
                                                "ET_DRAG_MOVE#1",   "ET_PINCH",          "ET_TWIST",
                                                "ET_TOUCH2",        "ET_SIMPLE_TAP#0",   "ET_TOUCH_END#0",
                                                "ET_DRAG_END#1",    "ET_TOUCH_END#1",    "ET_TOUCH2_END",
                                                "ET_TOUCH_BEGIN#1", "ET_MULTIPLE_TAP#1", "ET_TOUCH_END#1"}));
}
