// The animator's hot paths: (a) one frame of the loop with N animators, each on a 20-bone chain and always
// cross-fading between two states, for N = 100, 1,000 and 10,000 (per animator, and the growth); (b)
// sampling one curve against a bare Hermite loop over the same keys; (c) a script setting a parameter
// through the "Animator" binding against a plain lua_CFunction on a bare lua_State doing the same call.
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Application.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <benchmark/benchmark.h>

#include "BestRunReporter.h"
#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Shared by the clips and the crowd: the curve paths of ChainClip name exactly the bones that
// Crowd creates, so both must count and name them alike.
constexpr int BONES = 20;
constexpr float FRAME = 1.0f / 60;

// A clip moving and turning every bone of the chain "b0/b1/.../b19", with three Hermite keys per curve.
std::shared_ptr<AnimationClip> ChainClip(float phase) {
    auto clip = std::make_shared<AnimationClip>();
    clip->set_isLooping(true);
    std::string path;
    for (int b = 0; b < BONES; ++b) {
        // The path grows with the depth, "b0", then "b0/b1", as each bone is the child of the one
        // before.
        path += (b ? "/b" : "b") + std::to_string(b);
        // The amplitude varies with the bone and the phase, so the two states' clips hold
        // different poses and a cross-fade has something to blend.
        const float s = std::sin(phase + b);
        clip->SetCurve(path, AnimatedProperty::PositionY,
                       AnimationCurve({{0, 0, 0, s}, {0.5f, s, 0, 0}, {1, 0, s, 0}}));
        // A turn about Z by an angle has the quaternion parts z = sin(angle / 2) and w = cos(angle
        // / 2), so the middle key turns the bone by 0.4 * s radians. For s = 1 that is z = 0.199
        // and w = 0.980. The first and last keys are both the identity, so the loop closes without
        // a jump.
        const float half = 0.2f * s;
        clip->SetCurve(path, AnimatedProperty::RotationZ,
                       AnimationCurve({{0, 0, 0, 0}, {0.5f, std::sin(half), 0, 0}, {1, 0, 0, 0}}));
        clip->SetCurve(path, AnimatedProperty::RotationW,
                       AnimationCurve({{0, 1, 0, 0}, {0.5f, std::cos(half), 0, 0}, {1, 1, 0, 0}}));
    }
    return clip;
}

// Each clip is built once; the whole crowd then shares this one controller.
std::shared_ptr<AnimatorController> TwoStates() {
    auto controller = std::make_shared<AnimatorController>();
    const int layer = controller->AddLayer("Base", 1);
    controller->AddState(layer, "A", ChainClip(0));
    controller->AddState(layer, "B", ChainClip(1));
    return controller;
}

// Each animator gets a chain of its own, a root and 20 bones, so 10,000 animators mean 210,000
// scene objects.
std::vector<std::shared_ptr<Animator>> Crowd(int count,
                                             const std::shared_ptr<AnimatorController>& controller) {
    std::vector<std::shared_ptr<Animator>> animators;
    animators.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto root = GameObject::Create("hero");
        auto parent = root->get_transform();
        for (int b = 0; b < BONES; ++b) {
            auto bone = GameObject::Create("b" + std::to_string(b));
            bone->get_transform()->SetParent(parent, false);
            parent = bone->get_transform();
        }
        auto animator = root->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        animators.push_back(std::move(animator));
    }
    return animators;
}

void BM_AnimatorFrame(benchmark::State& state) {
    // The frame loop runs whatever the engine holds, so objects left by an earlier benchmark would
    // be timed as well.
    Application::ResetEngine();
    const int count = static_cast<int>(state.range(0));
    auto animators = Crowd(count, TwoStates());
    bool toB = true;
    // Each frame is in the middle of a cross-fade of 0.5 s, restarted every 20 frames between the states.
    int frame = 0;
    for (auto _ : state) {
        // Twenty frames of 1/60 s make 0.33 s, less than the 0.5 s fade, so the next fade begins
        // before the last is done. Starting the fades is kept out of the timing; only the frames
        // are measured.
        if (frame++ % 20 == 0) {
            state.PauseTiming();
            for (auto& a : animators)
                a->CrossFadeInFixedTime(toB ? "B" : "A", 0.5f);
            toB = !toB;
            state.ResumeTiming();
        }
        PlayerLoop::RunFrame(FRAME);
    }
    // Gives the crowd size to the complexity fit requested where the benchmark is registered.
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    // The animators are let go before the engine is reset, so that none of these references
    // outlives it.
    animators.clear();
    Application::ResetEngine();
}

// 64 keys over 8 s, sampled as playback does: time moving forward by a frame, wrapping at the end.
std::vector<Keyframe> Keys() {
    std::vector<Keyframe> keys;
    // The last key lies at 63 * 0.125 = 7.875 s, the time at which both sampling loops wrap.
    // Changing the count or the spacing means changing that number in both.
    for (int i = 0; i < 64; ++i)
        keys.push_back({i * 0.125f, std::sin(i * 0.3f), std::cos(i * 0.3f), std::cos(i * 0.3f)});
    return keys;
}
// At 1/60 s a sample, this is about 1,667 s of playback, or some 211 passes over the curve in each
// iteration.
constexpr int SAMPLES = 100000;

void BM_SampleCurve(benchmark::State& state) {
    const AnimationCurve curve(Keys());
    for (auto _ : state) {
        float sum = 0, t = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            sum += curve.Evaluate(t);
            t += FRAME;
            // Subtracting the length rather than going back to 0 keeps the remainder, so the
            // sample points shift from pass to pass. The baseline steps the same way and so
            // samples the same times.
            if (t > 7.875f)
                t -= 7.875f;
        }
        // Using the sum keeps the compiler from removing the loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SAMPLES);
}

// The baseline: the segment found by binary search over the times, then the cubic Hermite polynomial.
void BM_BareHermite(benchmark::State& state) {
    const std::vector<Keyframe> keys = Keys();
    std::vector<float> times;
    for (const auto& k : keys)
        times.push_back(k.time);
    for (auto _ : state) {
        float sum = 0, t = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            // The search leaves out the last time, so j is at most 62 and keys[j + 1] exists even
            // at t = 7.875. For t = 0.2 the first later key is at 0.25, index 2, so j = 1 and s =
            // 0.6. A t below the first key would wrap j around; here t never falls below 0.
            const size_t j =
                static_cast<size_t>(std::upper_bound(times.begin(), times.end() - 1, t) - times.begin()) - 1;
            const Keyframe& a = keys[j];
            const Keyframe& b = keys[j + 1];
            const float span = b.time - a.time;
            const float s = (t - a.time) / span;
            const float s2 = s * s, s3 = s2 * s;
            // At s = 0 just a.value remains and at s = 1 just b.value. Tangents are slopes per
            // second, so they are scaled by the span to fit s, which runs from 0 to 1.
            sum += (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
                   (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
            t += FRAME;
            if (t > 7.875f)
                t -= 7.875f;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SAMPLES);
}

// The Lua text below repeats this number as a literal; the two must change together or the items
// per second come out wrong.
constexpr int CALLS = 100000;
// Looping inside Lua spreads the cost of entering the script over all the calls. The text reads
// its arguments from "...", so it serves both as a function body and as a whole chunk.
const char* const SET_LOOP =
    "local a, id = ... for i = 1, 100000 do a:SetFloat(id, i) end return a:GetFloat(id)";

// Both script benchmarks use this same animator, so they differ in the binding and not in the
// engine's work.
std::shared_ptr<Animator> SpeedAnimator() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", AnimatorControllerParameterType::Float);
    controller->AddState(controller->AddLayer("Base", 1), "Idle");
    auto animator = GameObject::Create("hero")->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

void BM_ScriptSetFloat(benchmark::State& state) {
    Application::ResetEngine();
    Orrin::GameThreadQueue::Init();
    Core::Corlib::Init(&Core::Vovu::Register);
    {
        // This block ends the lives of the animator and the loop function before Corlib shuts
        // down. The shutdown below then undoes the set-up in reverse order.
        auto animator = SpeedAnimator();
        std::shared_ptr<Core::LuaFunction> loop;
        {
            const int32_t mark = Core::Lua::BeginExecute();
            // The chunk is compiled and run once, outside the timing, to return the function that
            // is timed. That function is fetched before EndExecute closes the execution.
            Core::Lua::ExecuteTextInternal(std::string("return function(...) ") + SET_LOOP + " end", "=loop");
            loop = Core::Lua::GetFunction(-1);
            Core::Lua::EndExecute(mark);
        }
        for (auto _ : state) {
            loop->BeginCall();
            Core::Lua::PushObject(animator);
            Core::Lua::Push(Animator::StringToHash("Speed"));
            // Two arguments, the animator and then the hash, in the order the loop unpacks them,
            // and one result, which is read before EndCall.
            loop->Call(2, 1);
            benchmark::DoNotOptimize(loop->GetReturnDouble(-1));
            loop->EndCall();
        }
        loop.reset();
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    Core::Corlib::Shutdown();
    Orrin::GameThreadQueue::Shutdown();
    Application::ResetEngine();
}

// The baseline: the animator's pointer in a full userdata whose metatable indexes a table holding the
// plain function, which checks its arguments and makes the same engine call.
int PlainSetFloat(lua_State* L) {
    // The userdata holds a bare pointer and owns nothing: the shared pointer in BM_PlainSetFloat
    // keeps the animator alive while Lua can reach it. The type name must be the one the metatable
    // was created under, or luaL_checkudata raises an error.
    auto* animator = *static_cast<Animator**>(luaL_checkudata(L, 1, "Animator"));
    const auto id = static_cast<int>(luaL_checkinteger(L, 2));
    animator->SetFloat(id, static_cast<float>(luaL_checknumber(L, 3)));
    return 0;
}

int PlainGetFloat(lua_State* L) {
    auto* animator = *static_cast<Animator**>(luaL_checkudata(L, 1, "Animator"));
    lua_pushnumber(L, animator->GetFloat(static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
}

void BM_PlainSetFloat(benchmark::State& state) {
    Application::ResetEngine();
    auto animator = SpeedAnimator();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_newmetatable(L, "Animator");
    const luaL_Reg methods[] = {
        {"SetFloat", &PlainSetFloat}, {"GetFloat", &PlainGetFloat}, {nullptr, nullptr}};
    luaL_newlib(L, methods);
    // Takes the method table off the stack and leaves the metatable, which the next line pops; the
    // registry still holds it by its name.
    lua_setfield(L, -2, "__index");
    lua_pop(L, 1);
    // A loaded chunk takes variable arguments, so the loop's text needs no function around it
    // here. Keeping it in the registry leaves compilation out of the timing.
    luaL_loadstring(L, SET_LOOP);
    const int loop = luaL_ref(L, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        // Pushes the function, then the userdata and the hash, which the call consumes. Popping
        // the result at the end keeps the stack from growing with each iteration.
        lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
        *static_cast<Animator**>(lua_newuserdatauv(L, sizeof(Animator*), 0)) = animator.get();
        luaL_setmetatable(L, "Animator");
        lua_pushinteger(L, Animator::StringToHash("Speed"));
        lua_pcall(L, 2, 1, 0);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    // The Lua state goes first, as its userdata still point to the animator.
    lua_close(L);
    animator.reset();
    Application::ResetEngine();
}

BENCHMARK(BM_AnimatorFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SampleCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareHermite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptSetFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSetFloat)->Unit(benchmark::kMillisecond);

// Per-animator cost of each crowd size, and how it grows from 100 to 10,000.
class FrameReporter : public BestRunReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // Only measured runs count; aggregates and the fitted complexity are passed over. The
            // name must match the benchmark function's.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
                run.run_name.function_name == "BM_AnimatorFrame") {
                const double n = std::stod(run.run_name.args);
                double& best = perAnimator_[n];
                // The factor 1000 turns microseconds into nanoseconds and relies on the unit the
                // benchmark is registered with: 250 us for 100 animators is 2,500 ns each.
                const double ns = run.GetAdjustedRealTime() * 1000 / n;
                // A new map entry starts at 0, which stands for "no run yet"; repeated runs keep
                // the fastest.
                best = best == 0 ? ns : std::min(best, ns);
            }
        }
        BestRunReporter::ReportRuns(runs);
    }
    void PrintGrowth() const {
        for (const auto& [n, ns] : perAnimator_)
            std::printf("frame with %6.0f animators: %8.1f ns per animator\n", n, ns);
        if (perAnimator_.size() >= 2) {
            // The map is ordered by crowd size, so its ends are the smallest and the largest
            // crowd. With 1,000 ns each at 100 and 2,000 ns each at 10,000, the whole frame costs
            // 200 times as much for 100 times the animators, an exponent of 1.15.
            const auto& [n0, t0] = *perAnimator_.begin();
            const auto& [n1, t1] = *perAnimator_.rbegin();
            // The exponent k of time ~ N^k between the smallest and the largest crowd.
            std::printf("growth from %.0f to %.0f animators: N^%.3f (1.0 is linear)\n", n0, n1,
                        std::log(t1 * n1 / (t0 * n0)) / std::log(n1 / n0));
        }
    }

private:
    std::map<double, double> perAnimator_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The summary comes after the runs because the reporter gathers its figures while they are
    // reported.
    reporter.PrintGrowth();
    reporter.PrintRatio("BM_SampleCurve", "BM_BareHermite", 1.5);
    reporter.PrintRatio("BM_ScriptSetFloat", "BM_PlainSetFloat", "bound call vs plain lua_CFunction");
    benchmark::Shutdown();
    return 0;
}
