/*
 * Tests the core bindings by letting Lua work on scene objects, input, time and saved settings,
 * often with a check of the engine from C++ afterwards. On top of the registered classes the
 * fixture binds Masks, which hands layer masks to scripts, and Probe, a component that notes the
 * messages it receives in the shared list pings. Stray stays unbound to show what a script gets
 * for such a component. Some tests alternate scripts with engine frames or direct engine calls and
 * carry their state across in Lua globals.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Input.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Services/Event.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/PlayerPrefs.h"
#include "Engine/Services/SystemInfo.h"
#include "Engine/Services/Touch.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// Layer masks reach scripts only from other bindings; this stands in for them.
class MaskSource : public Runtime::Object {
    ORRIN_OBJECT_TYPE(MaskSource)
};
int32_t maskSourceId = -1;

// A script component of the game, bound as the game's own classes are; it records the messages it gets.
std::vector<std::string> pings;
class Probe : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(Probe)
public:
    // The declared copy constructor suppresses the implicit default one, which the factory's
    // make_shared<Probe>() needs.
    Probe() = default;
    Probe(const Probe&) = default;
    // Accepts "Ping" alone and returns false for any other message. A Ping without an argument
    // arrives as a null pointer and is noted as "none"; one with the number 5 is noted as "5".
    bool ReceiveMessage(std::string_view methodName, const Runtime::Value* argument) override {
        if (methodName != "Ping")
            return false;
        pings.push_back(argument ? argument->ToString() : "none");
        return true;
    }
};
int32_t probeId = -1;

// A script component no class binds.
class Stray : public Engine::MonoBehaviour {
    ORRIN_OBJECT_TYPE(Stray)
};

} // namespace

// The quoted names are the ones scripts meet: "Stray" turns up in the error text that
// AResultOfAnUnboundTypeIsNotDelivered expects.
ORRIN_DEFINE_OBJECT_TYPE(MaskSource, "MaskSource", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Probe, "Probe", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Stray, "Stray", Engine::MonoBehaviour)

class CoreBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // Bound only after the base SetUp, which has just started the framework. The id variables
        // live at file scope and outlast a single test, while the classes are bound again for each
        // one.
        Core::Binder::Class<MaskSource>("Masks", "Object", maskSourceId)
            .StaticFunction("Make", [](int32_t mask) { return Engine::LayerMask(mask); })
            .End();
        Engine::ComponentTypes::Register<Probe>();
        Core::Binder::Class<Probe>("Probe", "MonoBehaviour", probeId)
            .Factory([] { return std::make_shared<Probe>(); })
            .End();
        // The list is at file scope, so without this a test would also see the messages of the
        // tests before it.
        pings.clear();
    }
};

TEST_F(CoreBindingsTest, EveryClassHasItsEntries) {
    ScriptFile("entries");
}

TEST_F(CoreBindingsTest, SceneObjectsFromScripts) {
    ScriptFile("scene_objects");
    // The comparison covers order and number: first the message with an argument, then the one
    // without, and nothing else.
    EXPECT_EQ(pings, (std::vector<std::string>{"5", "none"}));
}

// The component is added from C++, so the lookup does find it, but the result cannot be handed to
// a script. Asking for MonoBehaviour finds the same object, and the error names its real type
// rather than the requested one. The Transform lookup at the end shows that the holder itself
// still works.
TEST_F(CoreBindingsTest, AResultOfAnUnboundTypeIsNotDelivered) {
    auto holder = Engine::GameObject::Create("holder");
    holder->AddComponent<Stray>();
    Script(R"(
        local holder = GameObject.Find("holder")
        fails("Unkown type. type=Stray", function() return holder:GetComponent("Stray") end)
        fails("Unkown type. type=Stray", function() return holder:GetComponent(MonoBehaviour.__id) end)
        assert(holder:GetComponent("Transform") == holder.transform)
    )");
}

// The script's count helper makes single results and arrays comparable: nil gives 0, an object
// without a Length gives 1 and an array gives its Length. An empty array counts as 0 because the
// number 0 is true in Lua, so the "or 1" is not reached. Each search runs without the flag, with
// false and with true, which shows that leaving it out means false.
TEST_F(CoreBindingsTest, InactiveObjectsAreSearchedOnlyWhenAsked) {
    Script(R"(
        local root = GameObject("root")
        local child = GameObject("child")
        child.transform:SetParent(root.transform)
        local probe = child:AddComponent(Probe.__id)
        child:SetActive(false)
        local function count(found) return found and (found.Length or 1) or 0 end
        local cases = {
            {"GameObject.GetComponentInChildren", function(...) return root:GetComponentInChildren(Probe.__id, ...) end},
            {"GameObject.GetComponentsInChildren", function(...) return root:GetComponentsInChildren(Probe.__id, ...) end},
            {"Component.GetComponentInChildren", function(...) return root.transform:GetComponentInChildren(Probe.__id, ...) end},
            {"Component.GetComponentsInChildren", function(...) return root.transform:GetComponentsInChildren(Probe.__id, ...) end},
            {"UObject.FindObjectOfType", function(...) return UObject.FindObjectOfType(Probe.__id, ...) end},
            {"UObject.FindObjectsOfType", function(...) return UObject.FindObjectsOfType(Probe.__id, ...) end},
        }
        for _, case in ipairs(cases) do
            local name, find = case[1], case[2]
            assert(count(find()) == 0, name .. " leaves inactive objects out")
            assert(count(find(false)) == 0, name .. " with false")
            assert(count(find(true)) == 1, name .. " with true")
        end
        assert(root:GetComponentInChildren(Probe.__id, true) == probe)
        assert(probe:GetComponentInParent(Probe.__id) == probe:GetComponentInParent(Probe.__id, false))
        assert(count(probe:GetComponentsInParent(Probe.__id)) == count(probe:GetComponentsInParent(Probe.__id, false)))
        assert(count(child:GetComponentsInParent(Probe.__id, true)) == 1)
    )");
}

TEST_F(CoreBindingsTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    // Both objects are globals because the later chunks look at them again. The call with a dot
    // and nil as its first argument reaches SetActive without an object, which must fail as a null
    // reference.
    Script(R"(
        doomed = GameObject("doomed")
        later = GameObject("later")
        UObject.Destroy(doomed)
        UObject.Destroy(later, 1)
        assert(GameObject.Find("doomed") == doomed, "still there during the frame")
        fails("NullReferenceException", function() return doomed.SetActive(nil, true) end)
    )");
    // One frame of 0.1 is enough for the plain destroy but far from the 1 second that "later" was
    // given.
    Engine::Application::RunFrame(0.1f);
    // The metamethod is called by hand because Lua's == never asks __eq when userdata is compared
    // with nil: the types differ, so the result is simply false.
    Script(R"(
        assert(GameObject.Find("doomed") == nil and GameObject.Find("later") == later)
        assert(getmetatable(doomed).__eq(doomed, nil), "the script's userdata stays, equal to nil")
        fails("destroyed", function() return doomed.transform end)
    )");
    // Ten more frames bring the total to about 1.1 seconds, past the delay of 1 with room for
    // float rounding.
    for (int i = 0; i < 10; ++i)
        Engine::Application::RunFrame(0.1f);
    Script(R"(assert(GameObject.Find("later") == nil, "a delayed destroy waits its seconds"))");
}

TEST_F(CoreBindingsTest, TransformsChooseTheirFormsAndConvertBetweenSpaces) {
    ScriptFile("transform");
}

TEST_F(CoreBindingsTest, GeometryOfCulling) {
    ScriptFile("geometry");
}

TEST_F(CoreBindingsTest, LayoutRectanglesAgainstScreenPoints) {
    ScriptFile("rect_utility");
}

TEST_F(CoreBindingsTest, InputEvents) {
    Engine::Event queued;
    queued.set_type(Engine::EventType::MouseDown);
    queued.set_mousePosition(Engine::Vector2(3, 4));
    // The event waits in the queue before the script starts, and the script has to take it out
    // again: the count afterwards must be 0.
    Engine::Event::QueueEvent(queued);
    ScriptFile("events");
    EXPECT_EQ(Engine::Event::GetEventCount(), 0);
}

TEST_F(CoreBindingsTest, ModulesSettingsAndDeviceReadings) {
    Engine::SystemInfo::Current().batteryStatus = Engine::BatteryStatus::Full;
    // The two flags are joined through int because a scoped enum has no built-in | operator. The
    // script thus reads a value made of two flags at once.
    Engine::SystemInfo::Current().copyTextureSupport =
        static_cast<Engine::CopyTextureSupport>(static_cast<int>(Engine::CopyTextureSupport::Basic) |
                                                static_cast<int>(Engine::CopyTextureSupport::Copy3D));
    // This is 6 * 2^30, more than the 4294967295 an unsigned 32-bit number can hold, so a binding
    // that narrowed the reading would return a different value.
    Engine::SystemInfo::Current().maxGraphicsBufferSize = int64_t{6442450944};
    ScriptFile("modules");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("i"));
}

TEST_F(CoreBindingsTest, ATimeScaleOfZeroFreezesOnlyScaledTime) {
    Script("Time.timeScale = 0");
    Engine::Application::RunFrame(0.1f);
    Engine::Application::RunFrame(0.1f);
    // Two frames of 0.1 add up to about 0.2 unscaled seconds; the bound of 0.15 leaves room for
    // rounding and yet cannot be reached by a single frame.
    Script(R"(
        assert(Time.time == 0 and Time.deltaTime == 0, "scaled time stands still")
        assert(Time.unscaledTime > 0.15 and Time.frameCount == 2)
        assert(Time.unscaledTimeAsDouble > 0.15 and Time.realtimeSinceStartup >= 0)
        assert(near(Time.unscaledTime, Time.unscaledTimeAsDouble), "the double twin reads the same clock")
    )");
}

TEST_F(CoreBindingsTest, StructsAreCopiesChangedInPlace) {
    Engine::Touch touch;
    touch.fingerId = 7;
    touch.position = Engine::Vector2(10, 20);
    Engine::Input::InjectTouch(touch);
    Engine::Input::SetAcceleration(Engine::Vector3(0, -1, 0));
    // Makes the injected touch current without running a whole frame of the engine.
    Engine::Input::BeginFrame();
    ScriptFile("structs");
}

TEST_F(CoreBindingsTest, SavedSettingsSurviveARestart) {
    TempDirectory dir;
    Engine::Application::set_persistentDataPath(dir.Path());
    // The value 0.25 is exact in both float and double, so the second script can compare it with
    // == after the round trip.
    Script(R"(
        PlayerPrefs.SetFloat("volume", 0.25)
        PlayerPrefs.SetString("name", "ada")
        PlayerPrefs.Save()
    )");
    // Takes the place of the restart: the next script must find the values that Save wrote under
    // the temporary directory.
    Engine::PlayerPrefs::Reload();
    Script(R"(
        assert(PlayerPrefs.GetFloat("volume") == 0.25 and PlayerPrefs.GetString("name") == "ada")
        PlayerPrefs.DeleteAll()
        assert(not PlayerPrefs.HasKey("name"))
    )");
    Engine::Application::set_persistentDataPath("");
    // Uses pcall so that the expected error of Save becomes a value to check instead of ending the
    // script and failing the test.
    Script(R"(
        local ok, err = pcall(PlayerPrefs.Save)
        assert(not ok, "a save that cannot be written is reported")
    )");
}
