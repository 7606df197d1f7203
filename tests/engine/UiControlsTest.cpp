/*
 * Drives the UI controls through their own setters, without pointer input, and reads the outcome
 * from their values, their listeners and the rectangles they lay out. Two tests build their
 * objects from JSON, which also covers type names, properties and references between objects. The
 * slider and scrollbar tables run on one shared control, so a row starts from the state the row
 * before it left, and the lists of reported values depend on that order. The canvas table makes a
 * new canvas for each row.
 */
#include "EngineFixture.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UnityEvent.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

using UiControlsTest = EngineTest;

TEST_F(UiControlsTest, SliderClampsAndReportsChanges) {
    auto go = GameObject::Create("slider");
    auto slider = go->AddComponent<Slider>();
    std::vector<float> seen;
    slider->get_onValueChanged()->AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    // The range starts as 0..1, so 1.5 is cut to 1 and -0.2 to 0. The last row is cut to 0 again,
    // which is no change, so four calls give three reports.
    for (Case c : {Case{0.5f, 0.5f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{-3.0f, 0.0f}}) {
        slider->set_value(c.set);
        EXPECT_EQ(slider->get_value(), c.expected) << c.set;
    }
    // A value that does not change raises nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    // The maximum has to go up first, or 3.6 would be cut to 1. Whole numbers then round it to 4,
    // which is 0.4 of the way from 0 to 10.
    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    slider->set_value(3.6f);
    EXPECT_EQ(slider->get_value(), 4.0f);
    EXPECT_FLOAT_EQ(slider->get_normalizedValue(), 0.4f);
}

TEST_F(UiControlsTest, ClickListenersRunOverASnapshot) {
    auto go = GameObject::Create("button");
    auto button = go->AddComponent<Button>();
    std::vector<std::string> calls;
    // Declared before it is filled because the first listener captures it by reference, and it has
    // its value by the time the button is pressed.
    UnityAction::Ptr second;
    auto first = UnityAction::Create([&] {
        calls.push_back("first");
        // The press goes through the listeners as they stood when it began: the one removed here
        // still runs in this press, and the one added here does not.
        button->get_onClick()->RemoveListener(second);
        button->get_onClick()->AddListener(UnityAction::Create([&] { calls.push_back("late"); }));
    });
    second = UnityAction::Create([&] { calls.push_back("second"); });
    button->get_onClick()->AddListener(first);
    button->get_onClick()->AddListener(second);
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    // Listeners are still attached at this point, so the empty list comes from the button being
    // switched off.
    button->set_interactable(false);
    button->Press();
    EXPECT_TRUE(calls.empty());
    button->get_onClick()->RemoveAllListeners();
    EXPECT_EQ(button->get_onClick()->ListenerCount(), 0u);
}

TEST_F(UiControlsTest, ControlsComeFromTemplates) {
    // The tree sets properties next to the type name. The label's text lies outside ASCII to show
    // that it comes through parsing unchanged, and the slider's values differ from one another so
    // that a mix-up would show.
    auto tree = nlohmann::json::parse(R"({
        "name": "Window",
        "components": [{"type": "RectTransform"}],
        "children": [
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "ScribaVell", "text": "初始化"}]},
            {"name": "Bar", "components": [{"type": "RectTransform"},
                                            {"type": "Slider", "maxValue": 2, "value": 0.5, "interactable": false}]},
            {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Button"}]}
        ]})");
    auto window = TemplateFormat::Instantiate(tree);
    auto label = window->get_transform()->Find("Label")->get_gameObject()->GetComponent<ScribaVell>();
    // Stops the test here if the component was not made, since the next line uses the pointer.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->get_text(), "初始化");
    auto bar = window->get_transform()->Find("Bar")->get_gameObject()->GetComponent<Slider>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->get_maxValue(), 2.0f);
    EXPECT_EQ(bar->get_value(), 0.5f);
    EXPECT_FALSE(bar->get_interactable());
    EXPECT_TRUE(window->get_transform()->Find("Ok")->get_gameObject()->GetComponent<Button>());
}

TEST_F(UiControlsTest, AClonedScrollViewMovesItsOwnContentAndListensToItsOwnBar) {
    // A reference is written as the object's name, a # and the component's type. The content is
    // three times as tall as the view, which leaves 200 units to scroll.
    auto view = TemplateFormat::Read(nlohmann::json::parse(R"({
        "name": "View",
        "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                       {"type": "ScrollRect", "content": "Content#RectTransform", "horizontal": false,
                        "verticalScrollbar": "Bar#Scrollbar"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [100, 300]}]},
                     {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar"}]}]})"));
    auto clone = Object::Instantiate(view);
    auto scroll = clone->GetComponent<ScrollRect>();
    auto content = std::static_pointer_cast<RectTransform>(clone->get_transform()->Find("Content"));
    auto bar = clone->get_transform()->Find("Bar")->get_gameObject()->GetComponent<Scrollbar>();
    // Cloning must turn references inside the template into references to the clone's own objects.
    // If they still pointed at the template, scrolling the clone would move the template's
    // content.
    EXPECT_EQ(scroll->get_content(), content);
    EXPECT_EQ(scroll->get_verticalScrollbar(), bar);
    // The content starts centred on the view. The template's own bar does not reach the clone; the
    // clone's does.
    EXPECT_NEAR(scroll->get_verticalNormalizedPosition(), 0.5f, 1e-4f);
    view->get_transform()->Find("Bar")->get_gameObject()->GetComponent<Scrollbar>()->set_value(1);
    EXPECT_NEAR(scroll->get_verticalNormalizedPosition(), 0.5f, 1e-4f);
    // At 1 the tops meet. The content's top is 150 above its centre and the view's is 50 above its
    // own, so the content moves down by 100.
    bar->set_value(1);
    EXPECT_NEAR(scroll->get_verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content->get_anchoredPosition().y, -100, 1e-3f); // its top at the view's top
}

TEST_F(UiControlsTest, TheScrollbarHandleSitsAtItsValueInItsSteps) {
    auto bar = GameObject::Create("Bar", {&RectTransform::StaticType()})->AddComponent<Scrollbar>();
    auto handle = GameObject::Create("Handle", {&RectTransform::StaticType()});
    // The handle is a child of the bar because its anchors are fractions of the bar's rectangle;
    // the checks below read those anchors rather than a position.
    handle->get_transform()->SetParent(bar->get_transform(), false);
    bar->set_handleRect(std::static_pointer_cast<RectTransform>(handle->get_transform()));
    std::vector<float> heard;
    bar->get_onValueChanged()->AddListener([&](float v) { heard.push_back(v); });
    struct Case {
        Scrollbar::Direction direction;
        int steps;
        float set;
        float value;
        float low, high; // the handle's anchors along the bar's axis
    };
    // A size of 0.5 leaves the handle half the bar to move in: low = value * 0.5 (from the far end when
    // reversed); five steps are 0, 0.25, 0.5, 0.75 and 1.
    const Case cases[] = {
        {Scrollbar::Direction::LeftToRight, 0, 0.3f, 0.3f, 0.15f, 0.65f},
        {Scrollbar::Direction::RightToLeft, 0, 0.3f, 0.3f, 0.35f, 0.85f},
        {Scrollbar::Direction::BottomToTop, 5, 0.3f, 0.25f, 0.125f, 0.625f},
        {Scrollbar::Direction::TopToBottom, 5, 2.0f, 1.0f, 0.0f, 0.5f},
    };
    auto rect = std::static_pointer_cast<RectTransform>(handle->get_transform());
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        bar->set_size(0.5f);
        bar->set_direction(c.direction);
        bar->set_numberOfSteps(c.steps);
        bar->set_value(c.set);
        // Picks x or y of the anchors from the direction just set, so one table serves both kinds
        // of bar.
        const int axis = bar->IsHorizontal() ? 0 : 1;
        EXPECT_FLOAT_EQ(bar->get_value(), c.value);
        EXPECT_FLOAT_EQ(rect->get_anchorMin()[axis], c.low);
        EXPECT_FLOAT_EQ(rect->get_anchorMax()[axis], c.high);
    }
    // The second row sets 0.3 again, which is no change although the handle moves to the other
    // side, so four rows give three reports.
    EXPECT_EQ(heard, (std::vector<float>{0.3f, 0.25f, 1.0f}));
}

TEST_F(UiControlsTest, ScreenCanvasesCoverTheScreenWorldCanvasesKeepTheirRectangle) {
    // The expected sizes below are worked out from this resolution, so it is set before a canvas
    // exists.
    Screen::SetResolution(800, 600, false);
    auto eye = GameObject::Create("Eye");
    auto camera = eye->AddComponent<Camera>();
    camera->set_fieldOfView(60);
    // From z = -10, a canvas 100 ahead of the camera is at z = 90, the position expected in the
    // camera row.
    eye->get_transform()->set_position({0, 0, -10});
    struct Case {
        const char* name;
        RenderMode mode;
        float scaleFactor;
        Vector2 size;     // the rectangle, in canvas units
        Vector3 position; // where its centre is in the world
        float unit;       // world units per canvas unit
    };
    // A camera canvas 100 in front of a camera of 60 degrees sees 2 * 100 * tan(30 degrees) = 115.47 of
    // the world over the screen's 600 pixels.
    const float viewHeight = 2 * 100 * std::tan(30 * Mathf::Deg2Rad);
    // An overlay canvas uses pixels as world units, so its centre is at (400, 300). At scale 2 it
    // has 800 / 2 = 400 by 600 / 2 = 300 units, and each covers 2 world units. The camera row
    // spreads 115.47 world units over 600 canvas units, about 0.192 each.
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, 1, {800, 600}, {400, 300, 0}, 1},
        {"overlay at twice the scale", RenderMode::ScreenSpaceOverlay, 2, {400, 300}, {400, 300, 0}, 2},
        {"camera", RenderMode::ScreenSpaceCamera, 1, {800, 600}, {0, 0, 90}, viewHeight / 600},
        {"world", RenderMode::WorldSpace, 1, {100, 100}, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = GameObject::Create("Canvas", {&RectTransform::StaticType()});
        auto rect = std::static_pointer_cast<RectTransform>(go->get_transform());
        // Different from the screen's size, so a screen canvas that was not resized would fail the
        // size checks.
        rect->set_sizeDelta({100, 100});
        auto canvas = go->AddComponent<Canvas>();
        canvas->set_worldCamera(camera);
        canvas->set_renderMode(c.mode);
        canvas->set_scaleFactor(c.scaleFactor);
        // Size, scale and position are given after the mode is set, so they replace whatever the
        // canvas did to the rectangle before that.
        if (c.mode == RenderMode::WorldSpace) {
            // A world canvas keeps what it is given, frame after frame.
            rect->set_sizeDelta({100, 100});
            rect->set_localScale({1, 1, 1});
            rect->set_position({0, 0, 0});
        }
        // Called directly, so the rectangles are brought up to date without running a frame.
        Canvas::DriveScreenRects();
        EXPECT_NEAR(rect->get_rect().width, c.size.x, 1e-3f);
        EXPECT_NEAR(rect->get_rect().height, c.size.y, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(rect->get_position(), c.position), 0, 1e-3f);
        EXPECT_NEAR(rect->get_lossyScale().x, c.unit, 1e-5f);
        // Removes this row's canvas at once, so the next call that drives the canvases does not
        // meet it again.
        Object::DestroyImmediate(go);
    }
}
