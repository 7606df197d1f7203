/*
 * Runs Lua scripts against the tween and date bindings in a live engine. The fixture adds a "Host"
 * module once the base fixture has started the framework, so that a script can advance frames,
 * build rendered objects and read back colours and the number of agents without help from C++. The
 * asserts inside the scripts decide the result; some tests then check from C++ that no agent is
 * left in Orrin::Tween. Teardown stops the tweens first and only then lets the base fixture shut
 * the VM down, because running agents hold script callbacks.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Random.h"
#include "Tween/Tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using BindingTest::BindingFixture;
using Engine::Color;

namespace {

// The component is used unchecked, so go needs a MeshRenderer with at least one material; objects
// made by Painted have both. A nil object from a script is caught by CheckNotNull before anything
// is read from it.
std::shared_ptr<Engine::Material> MaterialOf(const std::shared_ptr<Engine::GameObject>& go) {
    return Runtime::CheckNotNull(go).GetComponent<Engine::MeshRenderer>()->get_materials().at(0);
}

} // namespace

// Scripts drive the host's frames themselves through the module "Host": a frame is the engine's loop
// followed by the tween update the game runs in it, with the frame's delta time. Rendered scene objects
// and their materials come from there too, since the rendering classes have no script binding here.
class TweenDateBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The fixed seed gives the scripts the same sequence from Engine::Random on every run, so
        // a failure that depends on a drawn value can be repeated.
        Engine::Random::InitState(1234);
        using Target = std::shared_ptr<Engine::GameObject>;
        Core::Binder::StaticModule("Host")
            .Function("Frame",
                      [](float deltaTime) {
                          Engine::Application::RunFrame(deltaTime);
                          // The delta is read after RunFrame, so tweens advance by the engine's
                          // own value and not by the argument: with a time scale of 0 they get 0,
                          // whatever the script passed.
                          Orrin::Tween::Update(Engine::Time::get_deltaTime());
                      })
            .Function("Frames",
                      [](int32_t count, float deltaTime) {
                          // Frames(4, 0.25) gives the tweens four updates of 0.25, not one of 1. A
                          // count of zero or less runs no frame.
                          for (int32_t i = 0; i < count; ++i) {
                              Engine::Application::RunFrame(deltaTime);
                              Orrin::Tween::Update(Engine::Time::get_deltaTime());
                          }
                      })
            .Function("AgentCount", [] { return static_cast<int32_t>(Orrin::Tween::AgentCount()); })
            // A scene object whose renderer has one material with "_Color" and "_TintColor" set, and a
            // child with a renderer of its own.
            .Function("Painted",
                      [](std::string name, Color color) {
                          // Each call of the static Painted makes a material of its own, so a
                          // colour written to the parent's material leaves the child's alone. A
                          // script's Painted("box", c) gets "box" back with "box_child" below it,
                          // and Child finds that one at index 0.
                          auto go = Painted(name, color);
                          auto child = Painted(name + "_child", color);
                          child->get_transform()->SetParent(go->get_transform(), false);
                          return go;
                      })
            .Function("Child",
                      [](Target go) -> Target {
                          return Runtime::CheckNotNull(go).get_transform()->GetChild(0)->get_gameObject();
                      })
            .Function("ColorOf",
                      [](Target go, std::string property) { return MaterialOf(go)->GetColor(property); })
            .Function("PropertyId", [](std::string name) { return Engine::Shader::PropertyToID(name); })
            .End();
    }
    // Runs even after a test that has called Tween::Shutdown itself, so a second shutdown must
    // stay harmless.
    void TearDown() override {
        // Agents still running hold script callbacks: stop them while the VM still runs.
        Orrin::Tween::Shutdown();
        BindingFixture::TearDown();
    }

    // Static, so the captureless lambdas in SetUp can call it without holding on to the fixture.
    static std::shared_ptr<Engine::GameObject> Painted(const std::string& name, const Color& color) {
        auto go = Engine::GameObject::Create(
            name, {&Engine::MeshFilter::StaticType(), &Engine::MeshRenderer::StaticType()});
        auto material = std::make_shared<Engine::Material>(Engine::Shader::FindOrCreate("Standard"));
        material->SetColor("_Color", color);
        material->SetColor("_TintColor", color);
        go->GetComponent<Engine::MeshRenderer>()->set_sharedMaterial(material);
        return go;
    }
};

TEST_F(TweenDateBindingsTest, EveryClassHasItsEntries) {
    ScriptFile("tween_entries");
}

TEST_F(TweenDateBindingsTest, AMoveRunsFromCreatedToStopAndReportsItsEndOnce) {
    ScriptFile("tween_move");
    // Counted before TearDown calls Shutdown, so the 0 comes from the move's own ending and not
    // from the cleanup.
    EXPECT_EQ(Orrin::Tween::AgentCount(), 0u);
}

TEST_F(TweenDateBindingsTest, MovesAndShakesTakeExactlyFiveArguments) {
    ScriptFile("tween_arguments");
}

TEST_F(TweenDateBindingsTest, SuspendedAgentsHoldTheirPlaceAndResumeFromIt) {
    ScriptFile("tween_suspend");
}

TEST_F(TweenDateBindingsTest, ShakesMoveEachAxisOneWayAndComeBackToTheStart) {
    ScriptFile("tween_shake");
}

TEST_F(TweenDateBindingsTest, FadesChooseTheirFormByCountAndProperty) {
    ScriptFile("tween_fade");
}

TEST_F(TweenDateBindingsTest, ColourTweensBlendRedGreenBlueAndAlphaOnlyWhenAsked) {
    ScriptFile("tween_color");
}

TEST_F(TweenDateBindingsTest, AColourAgentOfTheScriptAdvancesOnlyByItsOwnUpdates) {
    ScriptFile("tween_agent_color");
    EXPECT_EQ(Orrin::Tween::AgentCount(), 0u);
}

TEST_F(TweenDateBindingsTest, ANilTargetFailsBeforeAnyAgentIsMade) {
    ScriptFile("tween_nil_target");
    EXPECT_EQ(Orrin::Tween::AgentCount(), 0u);
}

TEST_F(TweenDateBindingsTest, EndingsWithoutRunningTheirCourse) {
    ScriptFile("tween_endings");
}

TEST_F(TweenDateBindingsTest, TheHostShutdownStopsRunningAgentsWithFalse) {
    // The variables results and agent are globals because the second Script call is a separate
    // chunk: the local go is out of reach there.
    Script(R"(
        results = {}
        local go = GameObject("mover")
        agent = Tween.MoveTo(go, Vector3(1, 0, 0), 1, false, Delegate.OnTweenCompletedFunc(function(ok)
            results[#results + 1] = ok
        end))
        Host.Frame(0.25)
    )");
    // One frame of 0.25 leaves the move unfinished, so this call is what ends it and its callback
    // must get false, exactly once.
    Orrin::Tween::Shutdown();
    Script(R"(
        assert(#results == 1 and results[1] == false, "stopped by the host: false")
        assert(agent.IsStop, "the script still holds the stopped agent")
        agent:Update(1)
        assert(#results == 1, "an update of a stopped agent does nothing")
    )");
}

TEST_F(TweenDateBindingsTest, DatesPrintSplitAndMeasure) {
    ScriptFile("date_values");
}

TEST_F(TweenDateBindingsTest, DatesShiftInPlace) {
    ScriptFile("date_shifts");
}

TEST_F(TweenDateBindingsTest, DatesRefuseWhatTheCalendarCannotHold) {
    ScriptFile("date_errors");
}
