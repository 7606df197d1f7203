/*
 * Checks moving, shaking, fading and colouring over time, with the time given by hand through
 * Tween::Update. A call such as MoveTo puts an agent into a static set, and Update advances the
 * agents in it. An agent leaves the set when it finishes, is stopped or loses its target, and
 * tells its callback true or false once. The tests follow this through the objects' state, the
 * recorded results and AgentCount.
 */
#include "Tween/Tween.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Random.h"
#include "HostFixture.h"
#include "Runtime/Exception.h"
#include "Tween/TweenAgentColor.h"

#include <cmath>

using namespace Orrin;
using Engine::Color;
using Engine::Vector3;

namespace {

class TweenTest : public HostTest {
protected:
    void TearDown() override {
        // Agents left running are stopped while the engine objects they point to can still be
        // used.
        Tween::Shutdown();
        HostTest::TearDown();
    }
    // The results reported to a callback, in order.
    Tween::OnCompletedFunc::Ptr Journal(std::vector<bool>& results) {
        // The vector is held by reference, and Shutdown also reports to callbacks. A test that
        // leaves an agent running until TearDown must therefore not give it a local journal.
        return Tween::OnCompletedFunc::Create([&results](bool success) { results.push_back(success); });
    }
    static std::shared_ptr<Engine::GameObject> Painted(const std::string& name, const Color& color) {
        auto go = Engine::GameObject::Create(
            name, {&Engine::MeshFilter::StaticType(), &Engine::MeshRenderer::StaticType()});
        auto material = std::make_shared<Engine::Material>(Engine::Shader::FindOrCreate("Standard"));
        material->SetColor("_Color", color);
        // Both colour properties start out equal, so a test that tweens one can see whether the
        // other was left alone.
        material->SetColor("_TintColor", color);
        go->GetComponent<Engine::MeshRenderer>()->set_sharedMaterial(material);
        return go;
    }
    static Color ColorOf(const std::shared_ptr<Engine::GameObject>& go, const char* property = "_Color") {
        return go->GetComponent<Engine::MeshRenderer>()->get_materials().at(0)->GetColor(property);
    }
};

} // namespace

// Creating the tween moves nothing; the first Update does. Half of the second gives 5, and 0.5 +
// 0.75 = 1.25 runs past the end, where the position is held at 10 and does not go on to 12.5.
TEST_F(TweenTest, MoveToReachesItsPointAndReportsTrueOnce) {
    auto go = Engine::GameObject::Create("mover");
    std::vector<bool> results;
    auto agent = Tween::MoveTo(go, Vector3(10, 0, 0), 1.0f, false, Journal(results));
    EXPECT_EQ(go->get_transform()->get_position(), Vector3(0, 0, 0));
    Tween::Update(0.5f);
    EXPECT_EQ(go->get_transform()->get_position(), Vector3(5, 0, 0));
    Tween::Update(0.75f);
    EXPECT_EQ(go->get_transform()->get_position(), Vector3(10, 0, 0));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Tween::AgentCount(), 0u);
    // Stopping an agent that has already finished must not report a second time.
    agent->Stop();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(TweenTest, ATweenWithoutLengthEndsAtItsFirstUpdate) {
    struct Case {
        float duration, deltaTime;
    };
    // Dividing the time by these durations would give no usable progress: 0 / 0 is not a number,
    // and 0.1 / -1 is negative. Such a tween has to land on its target at once, even in an Update
    // that brings no time.
    for (const Case& c : {Case{0.0f, 0.1f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.1f}}) {
        auto go = Engine::GameObject::Create("mover");
        go->get_transform()->set_localPosition(Vector3(1, 1, 1));
        std::vector<bool> results;
        Tween::MoveTo(go, Vector3(4, 5, 6), c.duration, true, Journal(results));
        Tween::Update(c.deltaTime);
        EXPECT_EQ(go->get_transform()->get_localPosition(), Vector3(4, 5, 6))
            << c.duration << " " << c.deltaTime;
        EXPECT_EQ(results, std::vector<bool>{true});
    }
}

// Half a second backwards would mean a progress of -0.5 and a position of -5. Progress is held at
// 0, so the object stays where it is.
TEST_F(TweenTest, ANegativeStepNeverDrivesProgressBelowZero) {
    auto go = Engine::GameObject::Create("mover");
    auto agent = Tween::MoveTo(go, Vector3(10, 0, 0), 1.0f, false, nullptr);
    Tween::Update(-0.5f);
    EXPECT_EQ(agent->GetProgress(), 0.0f);
    EXPECT_EQ(go->get_transform()->get_position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, StoppingEarlyReportsFalseOnceAndShutdownStopsEveryAgent) {
    auto go = Engine::GameObject::Create("mover");
    std::vector<bool> results;
    auto early = Tween::MoveTo(go, Vector3(1, 0, 0), 1.0f, false, Journal(results));
    Tween::Update(0.1f);
    early->Stop();
    early->Stop();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Tween::AgentCount(), 0u);

    results.clear();
    Tween::MoveTo(go, Vector3(1, 0, 0), 1.0f, false, Journal(results));
    Tween::Update(0.1f);
    Tween::ShakePosition(go, Vector3(1, 1, 1), 1.0f, false, Journal(results)); // never started
    Tween::Shutdown();
    // One result is from the running move and one from the shake, which has had no Update:
    // Shutdown reports false for both.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(Tween::AgentCount(), 0u);
}

// A callback may change the set while Update is going through it. The agent it starts stays
// Created at time 0 until the next pass, and the one it stops is removed, which leaves a count of
// 1.
TEST_F(TweenTest, AgentsStartedDuringAPassWaitAndAgentsStoppedDuringItAreDropped) {
    auto go = Engine::GameObject::Create("mover");
    std::shared_ptr<TweenAgent> started;
    std::shared_ptr<TweenAgent> victim;
    std::vector<bool> victimResults;
    Tween::MoveTo(go, Vector3(1, 0, 0), 0.1f, false, Tween::OnCompletedFunc::Create([&](bool) {
                      started = Tween::MoveTo(go, Vector3(2, 0, 0), 1.0f, false, nullptr);
                      victim->Stop();
                  }));
    // The callback above captures victim by reference and runs during Update, so this assignment
    // has to come before that.
    victim = Tween::MoveTo(go, Vector3(0, 5, 0), 1.0f, true, Journal(victimResults));
    Tween::Update(0.2f);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->GetStatus(), State::Status::Created);
    EXPECT_EQ(started->GetTime(), 0.0f);
    EXPECT_EQ(victimResults, std::vector<bool>{false});
    EXPECT_EQ(Tween::AgentCount(), 1u);
}

// In each frame an axis is either at its start or moved down by the whole remaining offset, with
// nothing in between. After three frames 0.7 of the second remains, so y is at 4 or at 4 - 0.7 * 4
// = 1.2.
TEST_F(TweenTest, ShakeOffsetsEachAxisDownwardOrNotAtAllAndEndsAtItsStart) {
    // The fixed seed makes the run repeatable, so the check that some axis moved cannot depend on
    // luck.
    Engine::Random::InitState(1234);
    auto go = Engine::GameObject::Create("shaker");
    const Vector3 start(3, 4, 5);
    const Vector3 maxOffset(2, 4, 8);
    go->get_transform()->set_position(start);
    std::vector<bool> results;
    Tween::ShakePosition(go, maxOffset, 1.0f, false, Journal(results));
    // An offset of 0 is allowed for each axis, so without this flag a shake that never moved would
    // pass.
    bool movedSomeAxis = false;
    for (int frame = 1; frame <= 10; ++frame) {
        Tween::Update(0.1f);
        const Vector3 p = go->get_transform()->get_position();
        const float remaining = 1.0f - std::min(frame * 0.1f, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            const float offset = p[axis] - start[axis];
            const float down = -remaining * maxOffset[axis];
            EXPECT_TRUE(std::fabs(offset) < 1e-4f || std::fabs(offset - down) < 1e-4f)
                << "frame " << frame << " axis " << axis << " offset " << offset;
            movedSomeAxis = movedSomeAxis || std::fabs(offset) > 1e-4f;
        }
    }
    EXPECT_TRUE(movedSomeAxis);
    EXPECT_EQ(go->get_transform()->get_position(), start);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The fade runs from the given 0 to the alpha the material had, 1, so a tenth of the second gives
// 0.1. Green shows that the other channels are left alone.
TEST_F(TweenTest, FadeFromZeroStartsNearlyTransparentAndReturnsToTheMaterialsAlpha) {
    auto go = Painted("ghost", Color(1, 0.5f, 0.25f, 1));
    Tween::FadeFrom(go, 0.0f, 1.0f, nullptr);
    Tween::Update(0.1f);
    EXPECT_NEAR(ColorOf(go).a, 0.1f, 1e-5f);
    EXPECT_EQ(ColorOf(go).g, 0.5f);
    Tween::Update(1.0f);
    EXPECT_EQ(ColorOf(go).a, 1.0f);
}

TEST_F(TweenTest, FadesAndColoursReachTheNamedPropertyOfEveryActiveRenderer) {
    auto root = Painted("root", Color(1, 1, 1, 1));
    auto child = Painted("child", Color(1, 1, 1, 1));
    auto hidden = Painted("hidden", Color(1, 1, 1, 1));
    child->get_transform()->SetParent(root->get_transform());
    hidden->get_transform()->SetParent(root->get_transform());
    // An inactive object is passed over by the tweens on root, so its tint must still be white at
    // the end.
    hidden->SetActive(false);

    Tween::FadeTo(root, 0.5f, 1.0f, "_TintColor", nullptr);
    // With false the target's alpha is ignored: root ends at 0, 0, 0 with its alpha of 1. The call
    // for the child passes true, and there alpha goes to 0 as well.
    Tween::ColorTo(root, Color(0, 0, 0, 0), 1.0f, -1, false, nullptr);
    Tween::ColorTo(child, Color(0, 0, 0, 0), 1.0f, std::string_view("_TintColor"), true, nullptr);
    Tween::Update(1.0f);
    EXPECT_EQ(ColorOf(root), Color(0, 0, 0, 1));
    EXPECT_EQ(ColorOf(root, "_TintColor"), Color(1, 1, 1, 0.5f));
    // Both tweens of the child's tint read their start at creation; the later one wrote last.
    EXPECT_EQ(ColorOf(child, "_TintColor"), Color(0, 0, 0, 0));
    EXPECT_EQ(ColorOf(hidden, "_TintColor"), Color(1, 1, 1, 1));
}

// With nothing to paint, the tween still takes its half second and reports true, unlike one whose
// target is destroyed.
TEST_F(TweenTest, ATargetWithoutRenderersStillRunsItsTime) {
    auto go = Engine::GameObject::Create("bare");
    std::vector<bool> results;
    Tween::ColorFrom(go, Color(1, 0, 0, 1), 0.5f, true, Journal(results));
    Tween::Update(0.5f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenUnfinished) {
    auto go = Painted("doomed", Color(1, 1, 1, 1));
    std::vector<bool> results;
    Tween::MoveTo(go, Vector3(1, 0, 0), 1.0f, false, Journal(results));
    Tween::FadeTo(go, 0.0f, 1.0f, Journal(results));
    Tween::Update(0.1f);
    // This destroys the object at once, so the next Update meets a missing target. Both agents are
    // then far from their end and report false.
    Engine::Object::DestroyImmediate(go);
    Tween::Update(0.1f);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(Tween::AgentCount(), 0u);
}

// The exception comes from the call itself and not from a later Update, and the count of 0 shows
// that nothing half made stays in the set.
TEST_F(TweenTest, ANullTargetRaisesBeforeAnyAgentIsMade) {
    EXPECT_THROW(Tween::MoveTo(nullptr, Vector3(), 1.0f, false, nullptr), Runtime::Exception);
    EXPECT_THROW(Tween::FadeFrom(nullptr, 0.0f, 1.0f, nullptr), Runtime::Exception);
    EXPECT_THROW(Tween::ColorTo(nullptr, Color(), 1.0f, "", false, nullptr), Runtime::Exception);
    EXPECT_EQ(Tween::AgentCount(), 0u);
}

// Building an agent directly does not register it, so Tween::Update would never reach it and the
// test drives it itself. One step of 1.0 is its whole length and brings it to the end.
TEST_F(TweenTest, AColourAgentMadeDirectlyStaysOutsideTheSet) {
    auto go = Painted("direct", Color(1, 1, 1, 1));
    auto agent = std::make_shared<TweenAgentColor>(go, Color(0, 0, 0, 1), 1.0f, "", true, false);
    EXPECT_EQ(Tween::AgentCount(), 0u);
    agent->Update(1.0f);
    EXPECT_TRUE(agent->IsStop());
    EXPECT_EQ(ColorOf(go), Color(0, 0, 0, 1));
}
