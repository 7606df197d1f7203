#include "BindingFixture.h"

#include "Behaviour/PrefabBehaviour.h"
#include "Component/SceneComponentTypes.h"
#include "Component/UI/USliderEvent.h"
#include "Config/AppConfig.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Android/AndroidBridge.h"
#include "Engine/Android/AndroidJavaProxy.h"
#include "Engine/Android/AndroidJavaStandIn.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Slider.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// The publisher's Android class as the tests play it: it records each static call as "name(arg,arg)",
// answers every query with the text of its own call, keeps the listener it is given and fails the
// methods it is told to.
class SdkStandIn : public Engine::AndroidJavaStandIn {
public:
    Runtime::Value CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) override {
        std::string call(methodName);
        call += '(';
        for (size_t i = 0; i < args.size(); ++i) {
            if (i)
                call += ',';
            call += args[i].Is<std::string>() ? args[i].As<std::string>() : std::string("?");
        }
        call += ')';
        calls.push_back(call);
        if (auto it = failures.find(std::string(methodName)); it != failures.end())
            throw Runtime::Exception(it->second);
        if (methodName == "setListener")
            listener = args.at(0).As<std::shared_ptr<Engine::AndroidJavaProxy>>();
        if (methodName.starts_with("get"))
            return Runtime::Value(call);
        return {};
    }

    std::string Calls() const {
        std::string text;
        for (const auto& call : calls)
            text += (text.empty() ? "" : " ") + call;
        return text;
    }

    std::vector<std::string> calls;
    std::map<std::string, std::string> failures;
    std::shared_ptr<Engine::AndroidJavaProxy> listener;
};

// An engine object that no script class binds.
class Keepsake : public Engine::Object {
    ORRIN_OBJECT_TYPE(Keepsake)
};

// A script component that no script class binds.
class StrayScript : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(StrayScript)
};

// A bridge whose class adds no members, so scripts reach it through those of "SdkManager".
class CountingSdk : public Orrin::SdkManager {
    ORRIN_OBJECT_TYPE(CountingSdk)
public:
    void Init() override { ++inits; }
    static inline int32_t inits = 0;
};
int32_t countingSdkId = -1;

// The stand-in of the running test; the helper functions that scripts call reach it here.
std::shared_ptr<SdkStandIn> sdk;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Keepsake, "Keepsake", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(StrayScript, "StrayScript", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(CountingSdk, "CountingSdk", Orrin::SdkManager)

// Every binding class registered, the SDK's Android class played by SdkStandIn and the routine unset.
// Scripts drive the host through two helper modules: "SdkRig" (the routine, the SDK's answers and its
// record of calls) and "SceneRig" (what templates keep under keys, 2D colliders and physics steps, and
// slider events raised by the engine).
class SdkSceneBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        Orrin::SceneComponentTypes::Register();
        Orrin::SdkManager::Reset();
        Orrin::AppConfig::SetRoutine(std::nullopt);
        sdk = std::make_shared<SdkStandIn>();
        Engine::AndroidBridge::Register(Orrin::QuorvelSdkManager::ANDROID_CLASS, sdk);
        logId_ =
            Orrin::Diagnostics::AddLogMessageListener([this](Orrin::LogLevel level, const std::string& text) {
                if (level >= Orrin::LogLevel::Error)
                    errors_.push_back(text);
            });
        BindSdkRig();
        BindSceneRig();
    }
    void TearDown() override {
        Orrin::Diagnostics::RemoveLogMessageListener(logId_);
        EXPECT_TRUE(errors_.empty()) << errors_.front();
        Orrin::SdkManager::Reset();
        Orrin::AppConfig::SetRoutine(std::nullopt);
        BindingFixture::TearDown();
        sdk.reset();
    }

    // The errors logged so far, forgotten: a test that expects some takes them.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    static void BindSdkRig() {
        Core::Binder::StaticModule("SdkRig")
            .Function("Routine",
                      [](std::optional<std::string> routine) { Orrin::AppConfig::SetRoutine(routine); })
            .Function("Reset", [] { Orrin::SdkManager::Reset(); })
            .Function("Calls", [] { return sdk->Calls(); })
            .Function("Forget", [] { sdk->calls.clear(); })
            .Function("Fail", [](std::string method, std::string text) { sdk->failures[method] = text; })
            .Function("Heal", [] { sdk->failures.clear(); })
            .Function("Unregister",
                      [] { Engine::AndroidBridge::Unregister(Orrin::QuorvelSdkManager::ANDROID_CLASS); })
            .Function("Register",
                      [] { Engine::AndroidBridge::Register(Orrin::QuorvelSdkManager::ANDROID_CLASS, sdk); })
            // The SDK calls its listener; on the main thread the bridge handles the call at once.
            .Function(
                "Answer", [](std::string method) { Listener().Invoke(method, {}); },
                [](std::string method, bool value) { Listener().Invoke(method, {Runtime::Value(value)}); })
            // The SDK calls its listener from a thread of its own; the call waits for the main thread.
            .Function("AnswerFromThread",
                      [](std::string method, bool value) {
                          std::thread([&] { Listener().Invoke(method, {Runtime::Value(value)}); }).join();
                      })
            .Function("RunMainThreadTasks", [] { Orrin::GameThreadQueue::Update(); })
            .End();
    }
    // Only a bridge that has run "Init" has given the SDK a listener.
    static Engine::AndroidJavaProxy& Listener() {
        if (!sdk->listener)
            throw Runtime::Exception("the SDK has no listener");
        return *sdk->listener;
    }

    static void BindSceneRig() {
        Core::Binder::StaticModule("SceneRig")
            .Function(
                "Keep",
                [](Orrin::PrefabBehaviour& prefab, std::string key, std::shared_ptr<Engine::Object> value) {
                    prefab.Dbase().Set(key, std::move(value));
                })
            .Function("KeepUnbound",
                      [](Orrin::PrefabBehaviour& prefab, std::string key) {
                          prefab.Dbase().Set(key, std::make_shared<Keepsake>());
                      })
            .Function("AddUnboundScript", [](Engine::GameObject& go) { go.AddComponent<StrayScript>(); })
            .Function("Collider",
                      [](Engine::GameObject& go, bool isTrigger) {
                          go.AddComponent<Engine::BoxCollider2D>()->set_isTrigger(isTrigger);
                      })
            .Function("Step", [] { Engine::Physics2D::Simulate(); })
            .Function("Invoke", [](Orrin::USliderEvent& event, float value) { event.Invoke(value); })
            // A slider whose value event is `event`, on a scene object of its own.
            .Function("Slider",
                      [](std::shared_ptr<Orrin::USliderEvent> event) {
                          auto go = Engine::GameObject::Create("slider");
                          go->AddComponent<Engine::Slider>()->set_onValueChanged(std::move(event));
                          return go;
                      })
            .Function("SetValue", [](Engine::GameObject& go,
                                     float value) { go.GetComponent<Engine::Slider>()->set_value(value); })
            .End();
    }

    size_t logId_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(SdkSceneBindingsTest, InstanceIsTheBridgeOfTheRoutine) {
    ScriptFile("sdk_instance");
}

TEST_F(SdkSceneBindingsTest, InitOnEveryManagerClassReachesTheManagersOwnInit) {
    Core::Binder::Class<CountingSdk>("CountingSdk", "SdkManager", countingSdkId)
        .StaticFunction("Make", [] { return std::make_shared<CountingSdk>(); })
        .StaticFunction("Inits", [] { return CountingSdk::inits; })
        .End();
    CountingSdk::inits = 0;
    ScriptFile("sdk_init");
}

TEST_F(SdkSceneBindingsTest, LoginWaitsForTheSdkAndOnlyTheLastCallbackGetsTheResult) {
    ScriptFile("sdk_login");
}

TEST_F(SdkSceneBindingsTest, QueriesReturnWhatTheSdkAnswersAndItsFailuresReachTheScript) {
    ScriptFile("sdk_queries");
}

TEST_F(SdkSceneBindingsTest, TemplateComponentsShowAndHideTheirSceneObject) {
    ScriptFile("scene_visible");
}

TEST_F(SdkSceneBindingsTest, FindAndFindComponentReadWhatTheTemplateKeeps) {
    ScriptFile("scene_find");
}

TEST_F(SdkSceneBindingsTest, CollisionTriggerForwardsTheTriggerContactsOfItsObject) {
    ScriptFile("scene_trigger");
}

TEST_F(SdkSceneBindingsTest, SliderEventCallsEachListenerAsOftenAsItWasAdded) {
    ScriptFile("scene_slider");
}

TEST_F(SdkSceneBindingsTest, AFailingSliderListenerDoesNotStopTheOthers) {
    ScriptFile("scene_slider_failure");
    auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& error : errors)
        EXPECT_NE(error.find("listener broke"), std::string::npos) << error;
}
