#include "EngineFixture.h"

#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/ScribaVell.h"
#include "Engine/Slider.h"
#include "Engine/TemplateFormat.h"
#include "Engine/Transform.h"
#include "Engine/UnityEvent.h"

#include <nlohmann/json.hpp>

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
    for (Case c : {Case{0.5f, 0.5f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{-3.0f, 0.0f}}) {
        slider->set_value(c.set);
        EXPECT_EQ(slider->get_value(), c.expected) << c.set;
    }
    // A value that does not change raises nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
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
    UnityAction::Ptr second;
    auto first = UnityAction::Create([&] {
        calls.push_back("first");
        button->get_onClick()->RemoveListener(second);
        button->get_onClick()->AddListener(UnityAction::Create([&] { calls.push_back("late"); }));
    });
    second = UnityAction::Create([&] { calls.push_back("second"); });
    button->get_onClick()->AddListener(first);
    button->get_onClick()->AddListener(second);
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    button->set_interactable(false);
    button->Press();
    EXPECT_TRUE(calls.empty());
    button->get_onClick()->RemoveAllListeners();
    EXPECT_EQ(button->get_onClick()->ListenerCount(), 0u);
}

TEST_F(UiControlsTest, ControlsComeFromTemplates) {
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
    ASSERT_TRUE(label);
    EXPECT_EQ(label->get_text(), "初始化");
    auto bar = window->get_transform()->Find("Bar")->get_gameObject()->GetComponent<Slider>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->get_maxValue(), 2.0f);
    EXPECT_EQ(bar->get_value(), 0.5f);
    EXPECT_FALSE(bar->get_interactable());
    EXPECT_TRUE(window->get_transform()->Find("Ok")->get_gameObject()->GetComponent<Button>());
}
