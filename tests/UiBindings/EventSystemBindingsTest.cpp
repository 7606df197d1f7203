/*
 * Tests the script bindings of the event system: selection, raycasts, pointer data, input module
 * and event triggers. Helpers build a small scene with an event system and, where a pointer needs
 * something to hit, a canvas with one image. A test then runs a Lua script file or drives the
 * input module from C++. Trigger tests attach listeners with Record, which append labels to a
 * local log, and compare that log with the expected order of events.
 */
#include "BindingFixture.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using BindingTest::BindingFixture;
using Engine::EventTriggerType;

namespace {

class EventSystemBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The same size that MakeCanvasWithImage gives its canvas; the pointer positions in the
        // tests are meant for this screen.
        Engine::Screen::SetResolution(800, 600, false);
    }

    // The scene object "EventSystem" with its input module; its system is the current one.
    static std::shared_ptr<Engine::EventSystem> MakeEventSystem() {
        // Names only the input module; the event system fetched on the next line has to come with
        // it.
        auto go = Engine::GameObject::Create("EventSystem", {&Engine::StandaloneInputModule::StaticType()});
        return go->GetComponent<Engine::EventSystem>();
    }

    // An overlay canvas "UIRoot" over the whole screen, with its graphic raycaster, holding an image
    // named `name` whose bottom left is at (x, y).
    static std::shared_ptr<Engine::GameObject> MakeCanvasWithImage(const std::string& name, float x, float y,
                                                                   float w, float h) {
        auto canvas = Engine::GameObject::Create("UIRoot", {&Engine::GraphicRaycaster::StaticType()});
        // The cast is not checked at run time. It relies on the canvas object having a
        // RectTransform, although only the raycaster is named at creation.
        auto rt = std::static_pointer_cast<Engine::RectTransform>(canvas->get_transform());
        rt->set_sizeDelta({800, 600});
        // Centre of the 800 by 600 screen, so that the canvas reaches from (0,0) to (800,600).
        rt->set_anchoredPosition({400, 300});
        auto image = Engine::GameObject::Create(
            name, {&Engine::RectTransform::StaticType(), &Engine::Image::StaticType()});
        image->get_transform()->SetParent(canvas->get_transform(), false);
        auto irt = std::static_pointer_cast<Engine::RectTransform>(image->get_transform());
        irt->set_sizeDelta({w, h});
        // The position is that of the centre, hence the half sizes. For (100, 100, 200, 100) it is
        // (200,150), and the image covers x 100 to 300 and y 100 to 200. It is set after the
        // parent, so that it holds as a position in the scene.
        irt->set_position({x + w / 2, y + h / 2, 0});
        return image;
    }

    // The kinds of the entries that ran, in order.
    static void Record(const std::shared_ptr<Engine::EventTrigger>& trigger, EventTriggerType kind,
                       std::vector<std::string>& log, const std::string& label) {
        // Each call adds an entry of its own, even for a kind that already has one. The listener
        // copies the label but refers to the log, so the log must live as long as events can reach
        // the trigger. A handler called without event data leaves the mark "(null)".
        trigger->AddEntry(kind)->callback->AddListener(
            [&log, label](const std::shared_ptr<Engine::BaseEventData>& data) {
                log.push_back(label + (data ? "" : "(null)"));
            });
    }
};

} // namespace

TEST_F(EventSystemBindingsTest, ClassesModulesAndTheirEntries) {
    ScriptFile("eventsystem_entries");
}

TEST_F(EventSystemBindingsTest, CurrentSystemSelectionAndDispatch) {
    ScriptFile("eventsystem_selection");
}

TEST_F(EventSystemBindingsTest, ToolkitOverrideIsKept) {
    MakeEventSystem();
    // The refused call comes second and passes nil and true, so the checks below also show that it
    // leaves the values of the first call in place.
    Script(R"lua(
        EventSystem.SetUITookitEventSystemOverride(EventSystem.current, false, true)
        fails("Argument missmatch, expect 3, got 2", function() EventSystem.SetUITookitEventSystemOverride(nil, true) end)
    )lua");
    const auto& chosen = Engine::EventSystem::GetUITookitEventSystemOverride();
    // The stored system is a weak reference, so it has to be locked before it is compared.
    EXPECT_EQ(chosen.activeEventSystem.lock(), Engine::EventSystem::get_current());
    EXPECT_FALSE(chosen.sendEvents);
    EXPECT_TRUE(chosen.createPanelGameObjectsOnStart);
}

TEST_F(EventSystemBindingsTest, RaycastAllFindsTheImageUnderThePointer) {
    MakeEventSystem();
    MakeCanvasWithImage("Target", 100, 100, 200, 100);
    ScriptFile("eventsystem_raycast");
}

TEST_F(EventSystemBindingsTest, RaycastResultHoldersAreCopies) {
    MakeEventSystem();
    MakeCanvasWithImage("Target", 100, 100, 200, 100);
    ScriptFile("eventsystem_result_values");
}

TEST_F(EventSystemBindingsTest, PointerEventDataMembers) {
    MakeEventSystem();
    ScriptFile("eventsystem_pointer_data");
}

TEST_F(EventSystemBindingsTest, InputModuleKeepsHoveredInTheSharedList) {
    auto system = MakeEventSystem();
    auto image = MakeCanvasWithImage("Target", 100, 100, 200, 100);
    auto module = system->get_gameObject()->GetComponent<Engine::StandaloneInputModule>();
    // The two flags are press and release; with both false the pointer only moves. (150,150) lies
    // inside the image.
    module->ProcessPointer(0, {150, 150}, false, false);
    auto data = module->GetPointerData(0);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->hovered->Count(), 2); // the image, then its canvas
    EXPECT_EQ(data->hovered->Get<std::shared_ptr<Engine::GameObject>>(0), image);
    // What a script put there besides is dropped with the rest when the pointer leaves.
    data->hovered->Add(Runtime::Value());
    // The new position is still over the canvas but right of the image, which ends at x = 300, so
    // nothing is hovered. The data fetched earlier is checked again without a new lookup, so the
    // module must go on using the same list for pointer 0.
    module->ProcessPointer(0, {700, 500}, false, false);
    EXPECT_EQ(data->hovered->Count(), 0);
}

TEST_F(EventSystemBindingsTest, TriggerEntriesRunWhenScriptsCallTheHandlers) {
    MakeEventSystem();
    auto go = Engine::GameObject::Create("Trigger", {&Engine::EventTrigger::StaticType()});
    auto trigger = go->GetComponent<Engine::EventTrigger>();
    std::vector<std::string> log;
    Record(trigger, EventTriggerType::PointerClick, log, "click");
    Record(trigger, EventTriggerType::PointerClick, log, "click2");
    Record(trigger, EventTriggerType::Submit, log, "submit");
    Record(trigger, EventTriggerType::Scroll, log, "scroll");
    ScriptFile("eventsystem_trigger");
    // Both click entries run for one click, in the order they were added. The script calls the
    // click handler a second time without data, which gives the last two labels.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "click2", "submit", "scroll", "click(null)",
                                             "click2(null)"}));
}

TEST_F(EventSystemBindingsTest, TriggerAnswersTheEventsTheSystemSends) {
    auto system = MakeEventSystem();
    auto image = MakeCanvasWithImage("Target", 100, 100, 200, 100);
    auto trigger = image->AddComponent<Engine::EventTrigger>();
    std::vector<std::string> log;
    // The labels live in a temporary vector, which is fine because Record's listener keeps its own
    // copy.
    for (auto [kind, label] :
         std::vector<std::pair<EventTriggerType, std::string>>{{EventTriggerType::PointerEnter, "enter"},
                                                               {EventTriggerType::PointerDown, "down"},
                                                               {EventTriggerType::PointerUp, "up"},
                                                               {EventTriggerType::PointerClick, "click"},
                                                               {EventTriggerType::PointerExit, "exit"},
                                                               {EventTriggerType::Select, "select"},
                                                               {EventTriggerType::Deselect, "deselect"}})
        Record(trigger, kind, log, label);
    auto module = system->get_gameObject()->GetComponent<Engine::StandaloneInputModule>();
    // The press gives enter and down, the release up, click and exit. The exit is expected
    // although the pointer has not moved, so the release also ends the hover.
    module->ProcessPointer(0, {150, 150}, true, false);
    module->ProcessPointer(0, {150, 150}, false, true);
    system->SetSelectedGameObject(image);
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit", "select", "deselect"}));

    // A disabled trigger hears nothing.
    log.clear();
    trigger->set_enabled(false);
    // The earlier release ended the hover, so an enabled trigger would log enter and down again
    // here. The entries are still there; only the component is switched off.
    module->ProcessPointer(0, {150, 150}, true, false);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemBindingsTest, ACopiedTriggerHasEntriesOfItsOwn) {
    auto go = Engine::GameObject::Create("Trigger", {&Engine::EventTrigger::StaticType()});
    auto trigger = go->GetComponent<Engine::EventTrigger>();
    std::vector<std::string> log;
    Record(trigger, EventTriggerType::Drop, log, "drop");
    auto copy = std::static_pointer_cast<Engine::GameObject>(Engine::Object::Instantiate(go));
    auto copied = copy->GetComponent<Engine::EventTrigger>();
    // Different list objects, so adding an entry to one trigger does not change the other.
    ASSERT_NE(copied->get_triggers(), trigger->get_triggers());
    ASSERT_EQ(copied->get_triggers()->Count(), 1);
    // The entry was copied, but the listener added at run time was not, so the copy's drop logs
    // nothing. The original's drop below shows that its own listener is still attached.
    copied->OnDrop(nullptr);
    EXPECT_TRUE(log.empty());
    trigger->OnDrop(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"drop(null)"});
}
