#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UnityEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BindingTest::BindingFixture;

namespace {

// An engine object that no script class binds.
class Unbound : public Engine::Object {
    ORRIN_OBJECT_TYPE(Unbound)
};

// The controls of the running test; the rig's functions reach them here.
std::shared_ptr<Engine::Button> button;
std::shared_ptr<Engine::Slider> slider;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Unbound, "Unbound", Engine::Object)

// Every binding class registered, a button and a slider on scene objects, and the helper module "UiEventRig"
// through which scripts reach the controls' own events, press the button and get an event whose saved data
// holds persistent listeners.
class UiEventBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        button = Engine::GameObject::Create("button")->AddComponent<Engine::Button>();
        slider = Engine::GameObject::Create("slider")->AddComponent<Engine::Slider>();
        Core::Binder::StaticModule("UiEventRig")
            .Function("ButtonClick", [] { return button->get_onClick(); })
            .Function("Press", [] { button->Press(); })
            .Function("SliderValue", [] { return slider->get_onValueChanged(); })
            .Function("PersistentEvent",
                      [] {
                          auto event = std::make_shared<Engine::Button::ButtonClickedEvent>();
                          event->AddPersistentListener(Engine::GameObject::Create("Target"), "OnClicked");
                          event->AddPersistentListener(nullptr, "Missing");
                          event->AddPersistentListener(std::make_shared<Unbound>(), "Hidden");
                          return event;
                      })
            .End();
    }
    void TearDown() override {
        button = nullptr;
        slider = nullptr;
        BindingFixture::TearDown();
    }
};

TEST_F(UiEventBindingsTest, EveryEventClassIsMadeWithoutArgumentsUnderItsBase) {
    ScriptFile("uievent_classes");
}

TEST_F(UiEventBindingsTest, ListenersRunInOrderAndGoByTheirDelegate) {
    ScriptFile("uievent_listeners");
}

TEST_F(UiEventBindingsTest, ListenerArgumentsAndReceiversAreChecked) {
    ScriptFile("uievent_arguments");
}

TEST_F(UiEventBindingsTest, PersistentListenersAreReadFromTheSavedEvent) {
    ScriptFile("uievent_persistent");
}

TEST_F(UiEventBindingsTest, ControlEventsCrossByReference) {
    int values = 0;
    slider->get_onValueChanged()->AddListener([&](float) { ++values; });
    ScriptFile("uievent_controls");
    // The script removed the listeners of the slider's own event.
    slider->set_value(0.5f);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(slider->get_onValueChanged()->ListenerCount(), 0u);
}

TEST_F(UiEventBindingsTest, UIBehaviourAnswersItsStateQueries) {
    ScriptFile("uievent_behaviour");
}

TEST_F(UiEventBindingsTest, ApplicationSliderEventReachesTheEngineEventsMembers) {
    ScriptFile("uievent_slider_base");
}
