/*
 * Tests the animation system by running whole frames. The frame tests pack JSON clips and a
 * controller into an asset bundle, instantiate the hero prefab from it, step PlayerLoop by fixed
 * times and compare transforms or component values with what the keys give at the time played.
 * Keys are mostly straight or flat over one second, so the expected values can be worked out by
 * hand. Tests that rebuild the scene for each case call ResetEngine first, because the members of
 * AnimationTest refer to the latest hero.
 */
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/AssetBundleBuilder.h"
#include "Engine/Loop/Time.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"

#include "AnimationBundle.h"
#include "TempDirectory.h"
#include "TestComponents.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <tuple>
#include <utility>

using namespace Engine;
using AnimationBundle::Clip;
using AnimationBundle::Curve;
using AnimationBundle::OneLayer;
using nlohmann::json;

namespace {

// Reads a position in Update and in LateUpdate.
class Probe : public MonoBehaviour {
    ORRIN_OBJECT_TYPE(Probe)

public:
    // Has to be set before the first frame, as both callbacks use it without a check.
    std::shared_ptr<Transform> target;
    // Both readings start at -1, outside the 0 to 2 that the tested clip gives, so a callback that
    // did not run is noticed.
    float inUpdate = -1;
    float inLateUpdate = -1;
    void Update() override { inUpdate = target->get_localPosition().y; }
    void LateUpdate() override { inLateUpdate = target->get_localPosition().y; }
};

class AnimationTest : public EngineTest {
protected:
    // The hero carries a Recorder, which the event test reads, so the type is registered before
    // any hero is made.
    static void SetUpTestSuite() { ComponentTypes::Register<Recorder>(); }
    // The bundles are unloaded while the engine is still up, before the base class tears it down.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        EngineTest::TearDown();
    }

    void Pack(const json& clips, const json& controller) {
        bundle = AnimationBundle::Pack(dir, clips, controller);
    }

    // Packs them and makes a hero from the template.
    std::shared_ptr<GameObject> Hero(const json& clips, const json& controller) {
        Pack(clips, controller);
        auto hero = std::dynamic_pointer_cast<GameObject>(
            Object::Instantiate(bundle->LoadAsset("Assets/Hero.prefab")));
        animator = hero->GetComponent<Animator>();
        // Curves address objects by the same kind of path, relative to the hero: "Body" here,
        // "Body/Arm" one level down and "" for the hero itself.
        body = hero->get_transform()->Find("Body");
        legs = hero->get_transform()->Find("Legs");
        return hero;
    }

    // Frames of at most the engine's longest frame (1/3 s).
    static void Frames(int n, float dt) {
        // Longer times have to be split into several frames, such as Frames(5, 0.25f) for 1.25 s;
        // one long frame would be cut to the limit.
        for (int i = 0; i < n; ++i)
            PlayerLoop::RunFrame(dt);
    }

    TempDirectory dir;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<Animator> animator;
    std::shared_ptr<Transform> body;
    std::shared_ptr<Transform> legs;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Probe, "AnimationProbe", Engine::MonoBehaviour)

TEST_F(AnimationTest, CurvesSampleHermiteLinearAndConstantKeys) {
    // A key is time, value, in tangent, out tangent. Between these two keys only the first one's
    // out tangent (1) and the second one's in tangent (3) count, so the curve gives 0.25 + 2 -
    // 0.75 = 1.5 at time 1.
    const AnimationCurve hermite({{0, 0, 0, 1}, {2, 4, 3, 0}});
    const AnimationCurve linear = AnimationCurve::Linear({{0, 0}, {2, 4}, {3, 1}});
    const AnimationCurve constant = AnimationCurve::Constant({{0, 0}, {2, 4}, {3, 1}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // Hermite at the middle of [0, 2]: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125, scaled by the span 2.
    const Case cases[] = {{&hermite, 1, 0.125f * 2 * 1 + 0.5f * 4 - 0.125f * 2 * 3},
                          {&hermite, 0, 0},
                          {&hermite, 2, 4},
                          {&linear, 1, 2},
                          {&linear, 2.5f, 2.5f},
                          {&linear, -1, 0},
                          {&linear, 5, 1},
                          {&constant, 1.99f, 0},
                          {&constant, 2, 4},
                          {&constant, 2.5f, 4}};
    // Times outside the keys hold the nearest end: the linear curve gives 0 at -1 and 1 at 5. A
    // constant segment keeps its value right up to the next key, so 1.99 still gives 0 and exactly
    // 2 gives 4.
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5) << "t=" << c.time;
    // Back in time after a later segment: the search does not rely on the last segment.
    EXPECT_NEAR(linear.Evaluate(2.5f), 2.5f, 1e-5);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1, 1e-5);
}

TEST_F(AnimationTest, StringToHashIsTheCrc32OfTheUtf8Name) {
    // zlib.crc32 of the UTF-8 bytes, as signed 32-bit values.
    const std::pair<const char*, int> cases[] = {
        {"Idle", 2081823275}, {"Base.Idle", -1405706489}, {"", 0}, {"跳", -1587772861}, {"Jump", 125937960}};
    // The checksum keeps its bits when stored as an int, so values from 2^31 up turn negative:
    // 2889260807 for Base.Idle becomes -1405706489. The empty name gives 0.
    for (const auto& [name, hash] : cases)
        EXPECT_EQ(Animator::StringToHash(name), hash) << name;
}

TEST_F(AnimationTest, ALoopingClipMovesTheChildToTheSampledPositions) {
    Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, OneLayer({"Bob"}));
    // After each frame of 0.25 s the clip has played 0.25 s more, wrapping at 1 s; y = 2 t.
    const float expected[] = {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f};
    for (float y : expected) {
        PlayerLoop::RunFrame(0.25f);
        EXPECT_NEAR(body->get_localPosition().y, y, 1e-4);
    }
    // Sampling uses only the fraction of the time, but normalizedTime goes on counting loops: six
    // frames of 0.25 s give 1.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5);
}

TEST_F(AnimationTest, ClipsDriveEulerAnglesScalesColoursAlphaAndFlags) {
    // The flags use constant keys, so they switch at 0.5 s instead of passing through values in
    // between. The final false turns looping off, which is what holds the last two steps at the
    // end of the clip.
    Hero({{"Assets/Show", Clip({Curve("Body/Arm", "Graphic.color.a", {{0, 1}, {1, 0}}),
                                Curve("Body/Arm", "Graphic.color.r", {{0, 0}, {1, 1}}),
                                Curve("Body", "CanvasGroup.alpha", {{0, 0}, {1, 1}}),
                                Curve("Body", "Renderer.enabled", {{0, 1}, {0.5, 0}}, "constant"),
                                Curve("Legs", "GameObject.active", {{0, 1}, {0.5, 0}}, "constant"),
                                Curve("Body/Arm", "localEulerAngles.y", {{0, 0}, {1, 90}}),
                                Curve("Legs", "localScale.x", {{0, 1}, {1, 3}})},
                               false)}},
         OneLayer({"Show"}));
    // These components are missing from the template, so they are added before the first frame for
    // the clip to find. The curves name a broader type: Graphic reaches the Image and Renderer the
    // MeshRenderer.
    auto image = body->Find("Arm")->get_gameObject()->AddComponent<Image>();
    auto group = body->get_gameObject()->AddComponent<CanvasGroup>();
    auto renderer = body->get_gameObject()->AddComponent<MeshRenderer>();
    struct Step {
        float alpha, red, groupAlpha;
        bool rendered, legsActive;
    };
    // Times 0.25, 0.5, 0.75 and then held at the end of the clip.
    const Step steps[] = {{0.75f, 0.25f, 0.25f, true, true},
                          {0.5f, 0.5f, 0.5f, false, false},
                          {0.25f, 0.75f, 0.75f, false, false},
                          {0, 1, 1, false, false},
                          {0, 1, 1, false, false}};
    for (const auto& s : steps) {
        PlayerLoop::RunFrame(0.25f);
        EXPECT_NEAR(image->get_color().a, s.alpha, 1e-4);
        EXPECT_NEAR(image->get_color().r, s.red, 1e-4);
        EXPECT_NEAR(group->get_alpha(), s.groupAlpha, 1e-4);
        EXPECT_EQ(renderer->get_enabled(), s.rendered);
        EXPECT_EQ(legs->get_gameObject()->get_activeSelf(), s.legsActive);
        // red runs from 0 to 1 with the clip's time, so it doubles as the time in the expected
        // angle and scale: 0.25 gives 22.5 degrees and a scale of 1.5.
        EXPECT_NEAR(body->Find("Arm")->get_localEulerAngles().y, s.red * 90, 1e-3);
        // Legs is inactive from 0.5 s on, yet its scale must still follow the clip: 1 + 2 * 0.75 =
        // 2.5 in the third step.
        EXPECT_NEAR(legs->get_localScale().x, 1 + 2 * s.red, 1e-4);
    }
}

TEST_F(AnimationTest, TheAnimationStepRunsAfterUpdateAndBeforeLateUpdate) {
    auto hero =
        Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, OneLayer({"Bob"}));
    auto probe = hero->AddComponent<Probe>();
    probe->target = body;
    // Within this one frame Update still sees the pose from before the animation, 0, and
    // LateUpdate sees the sampled 2 * 0.25 = 0.5.
    PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(probe->inUpdate, 0);
    EXPECT_NEAR(probe->inLateUpdate, 0.5f, 1e-4);
}

TEST_F(AnimationTest, UnscaledTimeModeIgnoresTheTimeScale) {
    const std::pair<AnimatorUpdateMode, float> cases[] = {{AnimatorUpdateMode::Normal, 0.25f},
                                                          {AnimatorUpdateMode::UnscaledTime, 0.5f}};
    for (const auto& [mode, y] : cases) {
        ResetEngine();
        Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, OneLayer({"Bob"}));
        Time::set_timeScale(0.5f);
        animator->set_updateMode(mode);
        // At half time scale, Normal plays 0.125 s of the clip, giving y = 0.25, while
        // UnscaledTime plays the full 0.25 s, giving 0.5.
        PlayerLoop::RunFrame(0.25f);
        EXPECT_NEAR(body->get_localPosition().y, y, 1e-4);
    }
}

TEST_F(AnimationTest, ATriggerTransitionStartsAtTheNextEvaluationAndConsumesTheTrigger) {
    json controller = OneLayer({"Idle", "Jump"}, {{{"name", "Jump"}, {"type", "trigger"}}});
    // State 0 is Idle, the first name given to OneLayer. The transition has no exit time, so the
    // trigger alone decides when it starts.
    controller["layers"][0]["states"][0]["transitions"] = {
        {{"to", "Jump"}, {"duration", 0.5}, {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}}};
    Hero({{"Assets/Idle", Clip({Curve("Body", "localPosition.x", {{0, 0}, {1, 0}})})},
          {"Assets/Jump", Clip({Curve("Body", "localPosition.x", {{0, 4}, {1, 4}})})}},
         controller);
    PlayerLoop::RunFrame(0.1f);
    // Setting the trigger only changes the parameter; the state machine looks at it when the next
    // frame is evaluated, so no transition is running yet.
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_FALSE(animator->IsInTransition(0));
    PlayerLoop::RunFrame(0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // The trigger is spent when the transition starts, not when it ends; otherwise it could fire
    // again later.
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Jump"));
    EXPECT_NEAR(body->get_localPosition().x, 0, 1e-4); // the transition's first evaluation is all Idle
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().x, 2, 1e-4); // halfway: 0.25 of 0.5 s
    PlayerLoop::RunFrame(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // fullPathHash covers the layer name as well, "Base.Jump", whereas shortNameHash covers just
    // "Jump".
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base.Jump"));
    EXPECT_NEAR(body->get_localPosition().x, 4, 1e-4);
}

TEST_F(AnimationTest, AnExitTimeTransitionLeavesAtItsNormalizedTime) {
    json controller = OneLayer({"A", "B"});
    // exitTime is in lengths of A, whose clip lasts 1 s, so 0.5 is also half a second. With a
    // duration of 0, B becomes current in the frame that passes this point, with no blend to
    // observe.
    controller["layers"][0]["states"][0]["transitions"] = {
        {{"to", "B"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0}}};
    Hero({{"Assets/A", Clip({Curve("Body", "localPosition.x", {{0, 1}, {1, 1}})}, false)},
          {"Assets/B", Clip({Curve("Body", "localPosition.x", {{0, 3}, {1, 3}})}, false)}},
         controller);
    const int b = Animator::StringToHash("B");
    // Two frames reach 0.4 and the third reaches 0.6, so the exit time is crossed within a frame
    // and not hit exactly.
    Frames(2, 0.2f); // 0.4 of A
    EXPECT_NE(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, b);
    PlayerLoop::RunFrame(0.2f); // passes 0.5
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, b);
    PlayerLoop::RunFrame(0.2f);
    EXPECT_NEAR(body->get_localPosition().x, 3, 1e-4);
}

TEST_F(AnimationTest, AnyStateTransitionsInterruptionsAndOffsets) {
    // A -> B on "Go" (interruptible, 1 s); B -> C on "Next" into C's middle; any state -> Hit on "Hit".
    json controller = OneLayer({"A", "B", "C", "Hit"}, {{{"name", "Go"}, {"type", "trigger"}},
                                                        {{"name", "Next"}, {"type", "trigger"}},
                                                        {{"name", "Hit"}, {"type", "trigger"}}});
    auto& states = controller["layers"][0]["states"];
    // interruptible lets the transitions of the destination, B, be considered while A is still
    // blending into it. The conditions omit the mode, which works for triggers.
    states[0]["transitions"] = {
        {{"to", "B"}, {"duration", 1}, {"interruptible", true}, {"conditions", {{{"parameter", "Go"}}}}}};
    states[1]["transitions"] = {
        {{"to", "C"}, {"duration", 0}, {"offset", 0.5}, {"conditions", {{{"parameter", "Next"}}}}}};
    controller["layers"][0]["anyStateTransitions"] = {
        {{"to", "Hit"}, {"duration", 0}, {"conditions", {{{"parameter", "Hit"}}}}}};
    json clips;
    // Each state's x starts at its own multiple of ten and grows by 1 over the clip, so one
    // reading tells both the state and its time.
    for (const auto& [name, x] : {std::pair{"A", 0}, {"B", 10}, {"C", 20}, {"Hit", 30}})
        clips[std::string("Assets/") + name] = Clip({Curve("Body", "localPosition.x", {{0, x}, {1, x + 1}})});
    Hero(clips, controller);
    const int c = Animator::StringToHash("C");
    animator->SetTrigger("Go");
    PlayerLoop::RunFrame(0.25f);
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->SetTrigger("Next");
    PlayerLoop::RunFrame(0.25f); // B (the destination) leaves for C at once: C from 0.5
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, c);
    // A state entered with an offset starts exactly there and does not advance in the frame of its
    // entry.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    PlayerLoop::RunFrame(0.25f);
    // A further 0.25 s from the offset 0.5 puts C at 0.75, hence 20 + 0.75.
    EXPECT_NEAR(body->get_localPosition().x, 20.75f, 1e-4);
    // C has no transitions of its own, so only the any-state transition can lead to Hit.
    animator->SetTrigger("Hit");
    PlayerLoop::RunFrame(0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Hit"));
    EXPECT_FALSE(animator->GetBool("Hit"));
}

TEST_F(AnimationTest, AStateSpeedIsScaledByItsParameterAndTheAnimatorSpeed) {
    // Each row is the parameter, the animator speed and the expected y. The two factors multiply:
    // y = 2 * 0.25 * multiplier * speed, so 2 and 1 give 1.0, 1 and 0.5 give 0.25, and a
    // multiplier of 0 stops the clip at its start.
    const std::tuple<float, float, float> cases[] = {{1, 1, 0.5f}, {2, 1, 1.0f}, {1, 0.5f, 0.25f}, {0, 1, 0}};
    for (const auto& [multiplier, speed, y] : cases) {
        ResetEngine();
        json controller = OneLayer({"Bob"}, {{{"name", "Mul"}, {"type", "float"}, {"default", 1}}});
        controller["layers"][0]["states"][0]["speedParameter"] = "Mul";
        controller["layers"][0]["states"][0]["tag"] = "ground";
        Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, controller);
        animator->SetFloat("Mul", multiplier);
        animator->set_speed(speed);
        PlayerLoop::RunFrame(0.25f);
        EXPECT_NEAR(body->get_localPosition().y, y, 1e-4) << multiplier << " " << speed;
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).tagHash, Animator::StringToHash("ground"));
    }
}

TEST_F(AnimationTest, ACrossFadeBlendsTheTwoPosesAtItsMidpoint) {
    Hero({{"Assets/A", Clip({Curve("Body", "localPosition.x", {{0, 0}, {1, 1}})})},
          {"Assets/B", Clip({Curve("Body", "localPosition.x", {{0, 10}, {1, 11}})})}},
         OneLayer({"A", "B"}));
    PlayerLoop::RunFrame(0.25f);
    animator->CrossFadeInFixedTime("B", 1, 0, 0);
    // A cross-fade begins at the call, so both frames count towards it, unlike a triggered
    // transition, whose first frame has no weight yet. After 0.5 s of 1 s, x is 0.375 + 5.25 =
    // 5.625.
    Frames(2, 0.25f);
    // A at 0.75 (x 0.75), B at 0.5 (x 10.5), each at half weight.
    EXPECT_NEAR(body->get_localPosition().x, 0.5f * 0.75f + 0.5f * 10.5f, 1e-4);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorClipInfoCount(0), 1);
    // The normalized form: a duration of 2 lengths of A, from B's middle.
    animator->CrossFade("A", 2, 0, 0.5f);
    // The new fade lasts 2 s, so 0.5 s is a quarter of it and x is 7.5. Both clips reach their
    // loop point exactly and therefore give the value of their first key.
    Frames(2, 0.25f);
    // B was made current (at 1.0, x 10); A from 0.5 to 1.0 (x 0, wrapped); a quarter of the way.
    EXPECT_NEAR(body->get_localPosition().x, 0.75f * 10 + 0.25f * 0, 1e-4);
}

TEST_F(AnimationTest, LayersBlendByWeightOverrideAndAdditive) {
    struct Case {
        const char* blending;
        float weight;
        float x;
    };
    // Base x = 2; the upper layer's clip has x = 6 (and 0 at its first key for the additive reference).
    const Case cases[] = {
        {"override", 0.5f, 4}, {"override", 1, 6}, {"override", 0, 2}, {"additive", 0.5f, 5}};
    // An override layer blends towards its own value: at weight 0.5 that is 0.5 * 2 + 0.5 * 6 = 4.
    // An additive layer adds its difference from the first key, scaled by the weight: 2 + 0.5 * (6
    // - 0) = 5.
    for (const auto& c : cases) {
        ResetEngine();
        json controller = OneLayer({"Base"});
        // The mask limits the layer to Body. The Wave clip also moves Legs to 9, which must have
        // no effect at any weight.
        controller["layers"].push_back({{"name", "Upper"},
                                        {"weight", c.weight},
                                        {"blending", c.blending},
                                        {"mask", {"Body"}},
                                        {"states", {{{"name", "Wave"}, {"clip", "Assets/Wave"}}}}});
        Hero({{"Assets/Base", Clip({Curve("Body", "localPosition.x", {{0, 2}, {1, 2}}),
                                    Curve("Legs", "localPosition.x", {{0, 1}, {1, 1}})})},
              {"Assets/Wave", Clip({Curve("Body", "localPosition.x", {{0, 0}, {0.5, 6}, {1, 6}}),
                                    Curve("Legs", "localPosition.x", {{0, 9}, {1, 9}})})}},
             controller);
        // Three frames reach 0.75 s, where the Wave clip has passed its rise and stays flat at 6.
        Frames(3, 0.25f);
        EXPECT_NEAR(body->get_localPosition().x, c.x, 1e-4) << c.blending << " " << c.weight;
        EXPECT_NEAR(legs->get_localPosition().x, 1, 1e-4) << "the mask keeps the legs";
        EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
        EXPECT_EQ(animator->GetLayerName(1), "Upper");
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), c.weight);
    }
}

TEST_F(AnimationTest, ABlendTreeMixesItsChildrenByTheParameter) {
    // The children are listed with the higher threshold first, so the tree must not depend on
    // their being given in ascending order.
    json controller = {{"parameters", {{{"name", "Speed"}, {"type", "float"}}}},
                       {"layers",
                        {{{"name", "Base"},
                          {"states",
                           {{{"name", "Move"},
                             {"blendTree",
                              {{"parameter", "Speed"},
                               {"children",
                                {{{"clip", "Assets/Run"}, {"threshold", 1}},
                                 {{"clip", "Assets/Walk"}, {"threshold", 0}}}}}}}}}}}}};
    Hero({{"Assets/Walk", Clip({Curve("Body", "localPosition.x", {{0, 0}, {1, 0}})})},
          {"Assets/Run", Clip({Curve("Body", "localPosition.x", {{0, 10}, {1, 10}})})}},
         controller);
    // Between the thresholds 0 and 1 the weight of Run equals the parameter, so 0.25 gives 10 *
    // 0.25 = 2.5. Outside them the nearest child plays alone: -1 gives 0 and 2 gives 10.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 2.5f}, {0.5f, 5}, {1, 10}, {2, 10}};
    for (const auto& [speed, x] : cases) {
        animator->SetFloat("Speed", speed);
        PlayerLoop::RunFrame(0.1f);
        EXPECT_NEAR(body->get_localPosition().x, x, 1e-4) << speed;
    }
    // At 0.5 both children have weight, so both clips are counted; no frame is run after the
    // change.
    animator->SetFloat("Speed", 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(0), 2);
}

TEST_F(AnimationTest, RootMotionMovesTheObjectOnlyWhenApplied) {
    for (bool apply : {false, true}) {
        ResetEngine();
        auto hero = Hero({{"Assets/Walk", Clip({Curve("", "localPosition.z", {{0, 0}, {1, 2}})})}},
                         OneLayer({"Walk"}));
        // Turning the hero shows that root motion follows the object's own direction: the clip
        // moves along z, but the world position must change along x.
        hero->get_transform()->set_rotation(Quaternion::Euler(0, 90, 0));
        animator->set_applyRootMotion(apply);
        // Whether there is root motion depends on the clips, here a curve on the root path "", and
        // not on its being applied.
        EXPECT_TRUE(animator->get_hasRootMotion());
        // The movement adds up across the loop: the jump from 2 back to 0 at the wrap must not
        // pull the hero back.
        Frames(5, 0.25f); // 1.25 s: one loop and a quarter, 2.5 forward
        const Vector3 p = hero->get_transform()->get_position();
        // Forward is +x after the turn.
        EXPECT_NEAR(p.x, apply ? 2.5f : 0, 1e-3) << apply;
        EXPECT_NEAR(p.z, 0, 1e-3);
        // The last frame's movement is reported whether or not it is applied: 2 units per second
        // over 0.25 s is 0.5, and the velocity is 0.5 / 0.25 = 2.
        EXPECT_NEAR(animator->get_deltaPosition().x, 0.5f, 1e-3);
        EXPECT_NEAR(animator->get_velocity().x, 2, 1e-2);
    }
}

TEST_F(AnimationTest, AnimationEventsReachTheScriptComponents) {
    for (bool fire : {true, false}) {
        ResetEngine();
        json clip = Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 1}})});
        // The events are listed out of time order on purpose; the calls must still come in the
        // order of their times.
        clip["clip"]["events"] = {{{"time", 0.5}, {"function", "Ping"}, {"int", 7}},
                                  {{"time", 0}, {"function", "Ping"}, {"string", "start"}}};
        auto hero = Hero({{"Assets/Bob", clip}}, OneLayer({"Bob"}));
        animator->set_fireEvents(fire);
        auto recorder = hero->GetComponent<Recorder>();
        Frames(6, 0.25f); // 1.5 s: the start, 0.5, 1.0 (the start again) and 1.5
        // Six frames end exactly at 1.5 s, so the event on that boundary still belongs to the last
        // frame. The one at time 0 fires in the first frame and again at each wrap.
        const auto pings = Only(*recorder->journal, "r.Ping");
        if (fire)
            EXPECT_EQ(pings,
                      (std::vector<std::string>{"r.Ping start", "r.Ping 7", "r.Ping start", "r.Ping 7"}));
        else
            EXPECT_TRUE(pings.empty());
    }
}

TEST_F(AnimationTest, PlayStartsAStateByNameOrHashWithTheEngineDefaults) {
    Hero({{"Assets/A", Clip({Curve("Body", "localPosition.x", {{0, 0}, {1, 1}})})},
          {"Assets/B", Clip({Curve("Body", "localPosition.x", {{0, 10}, {1, 11}})})}},
         OneLayer({"A", "B"}));
    PlayerLoop::RunFrame(0.25f);
    // Without a time argument, playing the current state does not restart it, so the next frame
    // continues from 0.25 to 0.5.
    animator->Play("A"); // already current: keeps its time
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().x, 0.5f, 1e-4);
    // The time is normalized here: B starts at 0.5 and the frame takes it to 0.75, so x is 10 +
    // 0.75.
    animator->Play(Animator::StringToHash("B"), 0, 0.5f);
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().x, 10.75f, 1e-4);
    // Here the time is in seconds, 0.1 + 0.25 = 0.35. The full path "Base.A" finds the state
    // although the layer is given as -1.
    animator->PlayInFixedTime("Base.A", -1, 0.1f);
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().x, 0.35f, 1e-4);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base.B")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("C")));
    // A keeps playing through the failed request, from 0.35 to 0.6.
    animator->Play("C"); // unknown: a warning, nothing changes
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().x, 0.6f, 1e-4);
    EXPECT_TRUE(log.Contains(LogType::Warning, "State could not be found"));
}

TEST_F(AnimationTest, DampedSetFloatMovesAsACriticallyDampedSpring) {
    Hero({{"Assets/A", Clip({})}}, OneLayer({"A"}, {{{"name", "Speed"}, {"type", "float"}}}));
    // smoothTime 0.1 and dt 0.1: omega 20, x 2, decay 1 / (1 + 2 + 0.48 * 4 + 0.235 * 8), from 0 to 1.
    const float decay = 1 / (1 + 2 + 0.48f * 4 + 0.235f * 8);
    // The damping happens in the call itself, with the time step passed as the last argument, so
    // no frame is needed.
    animator->SetFloat("Speed", 1, 0.1f, 0.1f);
    // The first step starts at rest, 1 below the target, and the spring term adds another -2. The
    // decay is 1 / 6.8, about 0.147, so the parameter lands near 0.559.
    EXPECT_NEAR(animator->GetFloat("Speed"), 1 + (-1 - 2) * decay, 1e-5);
    // Further calls through the hash act on the same parameter and must settle on the target
    // instead of swinging past it.
    for (int i = 0; i < 50; ++i)
        animator->SetFloat(Animator::StringToHash("Speed"), 1, 0.1f, 0.1f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1, 1e-3);
}

TEST_F(AnimationTest, WriteDefaultValuesAndRebindRestoreThePoseBeforeAnimation) {
    auto hero = Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}}),
                                           Curve("Body", "localScale.x", {{0, 3}, {1, 3}})})}},
                     OneLayer({"Bob"}));
    // Moved after the hero was made but before its first frame, this is the pose that counts as
    // the default: y must come back as 7, not as the template's value.
    body->set_localPosition({1, 7, 1});
    Frames(2, 0.25f);
    EXPECT_NEAR(body->get_localPosition().y, 1, 1e-4);
    animator->WriteDefaultValues();
    EXPECT_NEAR(body->get_localPosition().y, 7, 1e-4);
    EXPECT_NEAR(body->get_localScale().x, 1, 1e-4);
    // No curve drives x, so neither the animation nor the restore may change it.
    EXPECT_NEAR(body->get_localPosition().x, 1, 1e-4);
    // Rebinding also sends the state machine back to its start at once, without waiting for a
    // frame.
    animator->Rebind();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
}

TEST_F(AnimationTest, RecordedFramesPlayBackWithinTheirWindow) {
    Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, OneLayer({"Bob"}));
    // -1 stands for no recording here, and for no playback in the playbackTime check below.
    EXPECT_FLOAT_EQ(animator->get_recorderStartTime(), -1);
    animator->StartRecording(0);
    Frames(3, 0.25f); // y 0.5, 1.0, 1.5 at recorded times 0, 0.25, 0.5
    animator->StopRecording();
    EXPECT_FLOAT_EQ(animator->get_recorderStartTime(), 0);
    // Recorded time starts at the first captured frame, so three frames of 0.25 s span 0 to 0.5
    // and not 0.75.
    EXPECT_FLOAT_EQ(animator->get_recorderStopTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->get_playbackTime(), -1);
    animator->StartPlayback();
    // Times between two recorded frames are interpolated: 0.125 lies halfway between y 0.5 and
    // 1.0, giving 0.75. Times outside the window are held at its ends, so 5 gives the last pose
    // and -1 the first.
    const std::pair<float, float> cases[] = {{0, 0.5f}, {0.125f, 0.75f}, {0.5f, 1.5f}, {5, 1.5f}, {-1, 0.5f}};
    for (const auto& [time, y] : cases) {
        // Setting the time poses the body at once; no frame runs inside this loop.
        animator->set_playbackTime(time);
        EXPECT_NEAR(body->get_localPosition().y, y, 1e-4) << time;
    }
    animator->set_playbackTime(0.25f);
    PlayerLoop::RunFrame(0.25f); // playback holds the state machine
    EXPECT_NEAR(body->get_localPosition().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(animator->get_playbackTime(), 0.25f);
    // The state machine resumes from the 0.75 s it had reached when playback began, not from the
    // playback time.
    animator->StopPlayback();
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(body->get_localPosition().y, 0, 1e-4); // 1.0 s: wrapped
}

TEST_F(AnimationTest, DisablingResetsTheStateUnlessAskedToKeepIt) {
    for (bool keep : {false, true}) {
        ResetEngine();
        Hero({{"Assets/Bob", Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})})}}, OneLayer({"Bob"}));
        animator->set_keepAnimatorStateOnDisable(keep);
        Frames(2, 0.25f);
        animator->set_enabled(false);
        PlayerLoop::RunFrame(0.25f); // not evaluated
        // While disabled, the body stays at the pose of 0.5 s; disabling does not put back the
        // defaults.
        EXPECT_NEAR(body->get_localPosition().y, 1, 1e-4);
        animator->set_enabled(true);
        PlayerLoop::RunFrame(0.25f);
        // Kept state goes on from 0.5 to 0.75 s, so y is 1.5. Reset state starts over and has
        // played only 0.25 s, so y is 0.5.
        EXPECT_NEAR(body->get_localPosition().y, keep ? 1.5f : 0.5f, 1e-4) << keep;
    }
}

TEST_F(AnimationTest, EveryInstanceAnimatesItsOwnHierarchy) {
    auto first = Hero({{"Assets/Bob", Clip({Curve("Body/Arm", "localPosition.y", {{0, 0}, {1, 2}})})}},
                      OneLayer({"Bob"}));
    PlayerLoop::RunFrame(0.25f);
    // The copy is made when the first hero has already played 0.25 s, but its animator starts from
    // the beginning. One frame later the first is at 0.5 s with y 1 and the second at 0.25 s with
    // y 0.5.
    auto second = std::dynamic_pointer_cast<GameObject>(Object::Instantiate(first));
    PlayerLoop::RunFrame(0.25f);
    EXPECT_NEAR(first->get_transform()->Find("Body/Arm")->get_localPosition().y, 1, 1e-4);
    EXPECT_NEAR(second->get_transform()->Find("Body/Arm")->get_localPosition().y, 0.5f, 1e-4);
}

TEST_F(AnimationTest, MalformedClipsAndControllersAreRefusedWithTheReason) {
    struct Case {
        json clip;
        json controller;
        const char* reason;
    };
    const json good = Clip({Curve("Body", "localPosition.y", {{0, 0}, {1, 2}})});
    json unknownState = OneLayer({"Bob"});
    // The rest of this controller is valid, so the refusal can come only from the transition's
    // target; the next one differs likewise in nothing but its parameter.
    unknownState["layers"][0]["states"][0]["transitions"] = {{{"to", "Nowhere"}, {"hasExitTime", true}}};
    json unknownParameter = OneLayer({"Bob"});
    unknownParameter["layers"][0]["states"][0]["transitions"] = {
        {{"to", "Bob"}, {"conditions", {{{"parameter", "Missing"}}}}}};
    // Each row breaks one thing: the property name, the number of values in a key, the clip's
    // path, the target state, the condition's parameter or the list of layers.
    const Case cases[] = {
        {Clip({Curve("Body", "localPosition.q", {{0, 0}})}), OneLayer({"Bob"}),
         "unknown property 'localPosition.q'"},
        {Clip({Curve("Body", "localPosition.x", {{0, 0, 1}})}), OneLayer({"Bob"}), "a key is [time, value]"},
        {good, OneLayer({"Other"}), "no clip 'Assets/Other'"},
        {good, unknownState, "unknown state 'Nowhere'"},
        {good, unknownParameter, "unknown parameter 'Missing'"},
        {good, json{{"layers", json::array()}}, "at least one layer"},
    };
    for (const auto& c : cases) {
        ResetEngine();
        // TearDown unloads only at the end of the test, but every round packs the same asset names
        // again, so the previous bundle has to go first.
        AssetBundle::UnloadAllAssetBundles(true);
        Pack({{"Assets/Bob", c.clip}}, c.controller);
        // Faults in a clip are also expected to surface here, because the controller that refers
        // to the clip cannot be loaded without it.
        EXPECT_EQ(bundle->LoadAsset("Assets/Hero.controller"), nullptr) << c.reason;
        EXPECT_TRUE(log.Contains(LogType::Error, c.reason)) << c.reason;
    }
}
