#include "AnimationBundle.h"
#include "BindingFixture.h"

#include "Engine/Assets/AssetBundle.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>

#include <gtest/gtest.h>

using AnimationBundle::Clip;
using AnimationBundle::Curve;
using BindingTest::BindingFixture;
using nlohmann::json;

namespace {

// A hero named "Hero" whose body moves along x: A from 0 to 1 over its second, B from 10 to 11; A has a
// state behaviour and goes to B on the trigger "Jump". The scripts find it as the global `a` (its
// animator) with `body`, `hashA` and `hashB`.
class AnimatorBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        json controller = {
            {"parameters",
             {{{"name", "Speed"}, {"type", "float"}, {"default", 0.5}},
              {{"name", "Count"}, {"type", "int"}, {"default", 3}},
              {{"name", "Grounded"}, {"type", "bool"}, {"default", true}},
              {{"name", "Jump"}, {"type", "trigger"}}}},
            {"layers",
             {{{"name", "Base"},
               {"states",
                {{{"name", "A"},
                  {"clip", "Assets/A"},
                  {"behaviours", {"Footsteps"}},
                  {"transitions",
                   {{{"to", "B"},
                     {"duration", 0.5},
                     {"conditions", {{{"parameter", "Jump"}, {"mode", "if"}}}}}}}},
                 {{"name", "B"}, {"clip", "Assets/B"}}}}},
              {{"name", "Upper"}, {"weight", 0.5}, {"states", {{{"name", "A"}, {"clip", "Assets/A"}}}}}}}};
        bundle_ = AnimationBundle::Pack(
            dir_,
            {{"Assets/A", Clip({Curve("Body", "localPosition.x", {{0, 0}, {1, 1}})})},
             {"Assets/B", Clip({Curve("Body", "localPosition.x", {{0, 10}, {1, 11}})})}},
            controller, "");
        auto hero = Engine::Object::Instantiate(bundle_->LoadAsset("Assets/Hero.prefab"));
        hero->set_name("Hero");
        Script(R"lua(
a = GameObject.Find("Hero"):GetComponent(Animator.__id)
body = a.transform:Find("Body")
hashA, hashB = Animator.StringToHash("A"), Animator.StringToHash("B")
)lua");
    }
    void TearDown() override {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        BindingFixture::TearDown();
    }

    TempDirectory dir_;
    std::shared_ptr<Engine::AssetBundle> bundle_;
};

} // namespace

TEST_F(AnimatorBindingsTest, EntriesChecksAndRecordsFollowTheBindingRules) {
    ScriptFile("animator_entries");
}

TEST_F(AnimatorBindingsTest, ParametersByNameAndHashDriveTheFrameLoop) {
    ScriptFile("animator_parameters");
    Engine::PlayerLoop::RunFrame(0.25f);
    Script(R"lua(
assert(a:IsInTransition(0), "the trigger started the transition")
assert(not a:GetBool("Jump"), "and was consumed")
assert(a:GetNextAnimatorClipInfoCount(0) == 1 and a:GetNextAnimatorClipInfo(0).Length == 1)
)lua");
    Engine::PlayerLoop::RunFrame(0.25f);
    // Halfway: A at 0.5 and B at 0.25, each at half weight; the upper layer's A (at 0.5) over that by half.
    Script("assert(near(body.localPosition.x, 0.5 * (0.5 * 0.5 + 0.5 * 10.25) + 0.5 * 0.5))");
}

TEST_F(AnimatorBindingsTest, PlayAndCrossFadeChooseTheNameOrHashFormAtEveryCount) {
    // Each call is made with A at 0.25 of its second (x 0.25); x is read one frame of 0.25 s later. The
    // upper layer's A, then at 0.5, is blended over the base layer's pose at half weight.
    struct Case {
        const char* call;
        float base;
    };
    const Case cases[] = {
        {"a:Play(B)", 10.25f},
        {"a:Play(B, 0)", 10.25f},
        {"a:Play(B, 0, 0.5)", 10.75f},
        {"a:Play(A)", 0.5f}, // already current: its time is kept
        {"a:PlayInFixedTime(B)", 10.25f},
        {"a:PlayInFixedTime(B, 0)", 10.25f},
        {"a:PlayInFixedTime(B, 0, 0.5)", 10.75f},
        {"a:CrossFade(B, 0.5)", 0.5f * 0.5f + 0.5f * 10.25f},
        {"a:CrossFade(B, 0.5, 0)", 0.5f * 0.5f + 0.5f * 10.25f},
        {"a:CrossFade(B, 0.5, 0, 0.5)", 0.5f * 0.5f + 0.5f * 10.75f},
        {"a:CrossFade(B, 0.5, 0, 0.5, 0.5)", 10.75f},
        {"a:CrossFadeInFixedTime(B, 0.5)", 0.5f * 0.5f + 0.5f * 10.25f},
        {"a:CrossFadeInFixedTime(B, 0.5, 0)", 0.5f * 0.5f + 0.5f * 10.25f},
        {"a:CrossFadeInFixedTime(B, 0.5, 0, 0.25)", 0.5f * 0.5f + 0.5f * 10.5f},
        {"a:CrossFadeInFixedTime(B, 0.5, 0, 0.25, 0.5)", 10.5f},
    };
    for (const auto& c : cases) {
        for (const char* form : {"name", "hash"}) {
            Script("a:Play('A', 0, 0) a:Play('A', 1, 0)");
            Engine::PlayerLoop::RunFrame(0.25f);
            const std::string prelude =
                std::string(form) == "name" ? "local A, B = 'A', 'B' " : "local A, B = hashA, hashB ";
            Script(prelude + c.call);
            Engine::PlayerLoop::RunFrame(0.25f);
            Script("assert(near(body.localPosition.x, (" + std::to_string(c.base) +
                       " + 0.5) / 2), 'x ' .. body.localPosition.x)",
                   std::string(c.call) + " by " + form);
        }
    }
}
