/*
 * Exercises the controls from script and from C++, in places on the same object. Where a script
 * file builds the scene, Control finds the result by name and the C++ side acts on it. Listeners
 * that push what they hear into a vector show which changes were told and in what order, so a
 * silent or refused change shows as a missing entry. The C++ side runs no frames here, so the
 * effects it checks have to happen within the calls themselves.
 */
#include "BindingFixture.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using BindingTest::BindingFixture;

namespace {

class SelectableBindingsTest : public BindingFixture {};

// A missing object is reported here with its name, but a missing component only shows as null, so
// callers assert on the result. The check is an EXPECT because gtest's ASSERT macros return
// without a value and cannot stand in a function that returns one.
template <class T> std::shared_ptr<T> Control(const std::string& name) {
    auto go = Engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->GetComponent<T>() : nullptr;
}

TEST_F(SelectableBindingsTest, EveryClassHasItsMembersBasesAndEnumerations) {
    ScriptFile("selectable_entries");
}

TEST_F(SelectableBindingsTest, AListenerAddedToAButtonsClickRunsWhenTheButtonIsPressed) {
    ScriptFile("selectable_button_click");
    auto button = Control<Engine::Button>("Ok");
    ASSERT_NE(button, nullptr);
    button->Press();
    Script("assert(clicks == 2, 'the replaced event runs the listener: ' .. clicks)");
    // The count is a Lua global that lasts between Script calls; a press on a button that is not
    // interactable must leave it at 2.
    button->set_interactable(false);
    button->Press();
    Script("assert(clicks == 2)");
}

TEST_F(SelectableBindingsTest, AGroupKeepsOneToggleOnAndRefusesTogglesNotInIt) {
    ScriptFile("selectable_toggle_group");
}

TEST_F(SelectableBindingsTest, TogglesTellTheirListenersOnlyOfChanges) {
    auto go = Engine::GameObject::Create("switch");
    auto group = go->AddComponent<Engine::ToggleGroup>();
    auto first = Engine::GameObject::Create("first")->AddComponent<Engine::Toggle>();
    auto second = Engine::GameObject::Create("second")->AddComponent<Engine::Toggle>();
    first->set_group(group);
    second->set_group(group);
    std::vector<std::string> heard;
    first->get_onValueChanged()->AddListener(
        [&](bool on) { heard.push_back(on ? "first on" : "first off"); });
    second->get_onValueChanged()->AddListener(
        [&](bool on) { heard.push_back(on ? "second on" : "second off"); });

    first->set_isOn(true);
    second->set_isOn(true);
    second->set_isOn(false); // the group keeps it on: no change, nothing heard
    // The silent switch still works through the group: second goes off as first comes on, and
    // neither listener hears of it.
    first->SetIsOnWithoutNotify(true);
    // Switching second on gives "first off" before "second on": the group turns the old toggle off
    // before the new one tells its listeners.
    EXPECT_EQ(heard, (std::vector<std::string>{"first on", "first off", "second on"}));
    EXPECT_TRUE(first->get_isOn());
    EXPECT_FALSE(second->get_isOn());

    // A toggle that leaves the group no longer answers to it.
    second->set_group(nullptr);
    second->set_isOn(true);
    EXPECT_TRUE(first->get_isOn());
    EXPECT_EQ(group->ToggleCount(), 1u);
}

TEST_F(SelectableBindingsTest, SlidersKeepTheirValueInRangeAndFindNoNeighbourAlongTheirAxis) {
    ScriptFile("selectable_slider");
    auto slider = Control<Engine::Slider>("slider");
    ASSERT_NE(slider, nullptr);
    std::vector<float> heard;
    slider->get_onValueChanged()->AddListener([&](float v) { heard.push_back(v); });
    slider->set_value(7);
    // The silent change leaves 2 as the stored value, so setting 2 again is no change and 7 is the
    // only value heard.
    slider->SetValueWithoutNotify(2);
    slider->set_value(2);
    EXPECT_EQ(heard, (std::vector<float>{7}));
}

TEST_F(SelectableBindingsTest, SelectablesAreListedWhileEnabledAndFoundByDirection) {
    ScriptFile("selectable_navigation");
}

TEST_F(SelectableBindingsTest, DropdownOptionsAreRecordsAndTheValueStaysWithinThem) {
    ScriptFile("selectable_dropdown");
}

TEST_F(SelectableBindingsTest, TheDropdownCaptionShowsTheCurrentOption) {
    auto dropdown = Engine::GameObject::Create("d")->AddComponent<Engine::Dropdown>();
    auto caption = Engine::GameObject::Create("caption")->AddComponent<Engine::Text>();
    auto picture = Engine::GameObject::Create("picture")->AddComponent<Engine::Image>();
    dropdown->set_captionText(caption);
    dropdown->set_captionImage(picture);
    EXPECT_EQ(caption->get_text(), "");
    EXPECT_FALSE(picture->get_enabled());

    auto sprite = std::make_shared<Engine::Sprite>();
    auto options = Runtime::List::Create<Engine::Dropdown::OptionData>();
    options->Add(Runtime::Value(std::make_shared<Engine::Dropdown::OptionData>("red")));
    options->Add(Runtime::Value(std::make_shared<Engine::Dropdown::OptionData>("blue", sprite)));
    dropdown->AddOptions(options);
    // Adding options refreshes the caption for value 0 by itself, with no call to set_value.
    EXPECT_EQ(caption->get_text(), "red");

    std::vector<int> heard;
    dropdown->get_onValueChanged()->AddListener([&](int v) { heard.push_back(v); });
    // Two options make 1 the highest index, so 5 is stored as 1, and the listener is told 1, not
    // 5.
    dropdown->set_value(5);
    EXPECT_EQ(dropdown->get_value(), 1);
    EXPECT_EQ(caption->get_text(), "blue");
    EXPECT_EQ(picture->get_sprite(), sprite);
    EXPECT_TRUE(picture->get_enabled());
    dropdown->set_value(9); // clamps to the value it has: no change
    EXPECT_EQ(heard, (std::vector<int>{1}));

    // The list opens only with a template that holds a toggle as its item.
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    auto listTemplate = Engine::GameObject::Create("template")->AddComponent<Engine::RectTransform>();
    dropdown->set_template(listTemplate);
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    auto item = Engine::GameObject::Create(
        "Item", {&Engine::RectTransform::StaticType(), &Engine::Toggle::StaticType()});
    item->get_transform()->SetParent(listTemplate, false);
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    // The cancel handler works without event data, and the dropdown counts as closed as soon as it
    // returns.
    dropdown->OnCancel(nullptr);
    EXPECT_FALSE(dropdown->IsExpanded());

    dropdown->ClearOptions();
    EXPECT_EQ(caption->get_text(), "");
    EXPECT_FALSE(picture->get_enabled());
}

} // namespace
