#include "Engine/Loop/PlayerLoop.h"
#include "Animation/AnimatorRegistry.h"
#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/PlayerPrefs.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Loop/InvokeScheduler.h"
#include "Loop/TaskScheduler.h"
#include "Scene/SceneRegistry.h"

#include <vector>

namespace Engine {

namespace {

struct Hook {
    int token;
    PlayerLoop::Phase phase;
    std::function<void()> call;
};

struct PendingDestroy {
    std::shared_ptr<Object> object;
    double due;
};

struct LoopState {
    std::vector<Hook> hooks;
    int nextToken = 1;
    std::vector<PendingDestroy> destroys;
    bool paused = false;
};

LoopState& State() {
    static LoopState state;
    return state;
}

template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void RunHooks(PlayerLoop::Phase phase) {
    // A copy: hooks may add or remove hooks.
    auto hooks = State().hooks;
    for (auto& hook : hooks) {
        if (hook.phase == phase)
            Guarded(hook.call);
    }
}

template <void (MonoBehaviour::*Hook)()> void CallStarted() {
    // No reference is taken per call: objects destroyed during the walk are retired until it ends.
    SceneRegistry::ForEachStarted([](MonoBehaviour& b) { Guarded([&b] { (b.*Hook)(); }); });
}

} // namespace

void PlayerLoop::RunFrame(float deltaTime) {
    Time::BeginFrame(deltaTime);
    SceneRegistry::RunPendingStarts();
    while (Time::BeginFixedStep()) {
        CallStarted<&MonoBehaviour::FixedUpdate>();
        RunHooks(Phase::FixedStep);
        Time::EndFixedStep();
    }
    Guarded([] { Input::BeginFrame(); });
    // Screen canvases cover the screen before the event system reads this frame's pointers against them.
    Guarded([] { Canvas::DriveScreenRects(); });
    RunHooks(Phase::Input);
    AsyncOperation::CompleteDue();
    RunHooks(Phase::AsyncOperations);
    SceneRegistry::RunPendingStarts();
    CallStarted<&MonoBehaviour::Update>();
    InvokeScheduler::Run();
    RunHooks(Phase::Update);
    TaskScheduler::Tick();
    // Animation sees what the frame's scripts and tasks set, and late updates see the animated pose.
    AnimatorRegistry::EvaluateAll(Time::get_deltaTime(), Time::get_unscaledDeltaTime());
    CallStarted<&MonoBehaviour::LateUpdate>();
    RunHooks(Phase::LateUpdate);
    // The cameras render once everything has moved for the frame, as the engine renders after the late
    // updates; what they see is what Renderer.isVisible answers until the next frame.
    Guarded([] { Camera::RenderAll(); });

    // Destroy hooks may destroy more; those due now go in the same frame, within reason.
    auto& s = State();
    for (int pass = 0; pass < 16 && !s.destroys.empty(); ++pass) {
        double now = Time::get_timeAsDouble();
        std::vector<std::shared_ptr<Object>> due;
        due.reserve(s.destroys.size());
        std::erase_if(s.destroys, [&](PendingDestroy& d) {
            if (d.due > now)
                return false;
            due.push_back(std::move(d.object));
            return true;
        });
        if (due.empty())
            break;
        for (auto& object : due) {
            if (Object::IsAlive(object))
                Guarded([&] { object->DestroyObject(); });
        }
    }
    RunHooks(Phase::EndOfFrame);
}

void PlayerLoop::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused)
        return;
    s.paused = paused;
    SceneRegistry::ForEachEnabled([paused](MonoBehaviour& b) {
        auto keep = b.shared_from_this();
        Guarded([&b, paused] { b.OnApplicationPause(paused); });
    });
}

bool PlayerLoop::IsPaused() {
    return State().paused;
}

void PlayerLoop::Quit() {
    SceneRegistry::ForEachEnabled([](MonoBehaviour& b) {
        auto keep = b.shared_from_this();
        Guarded([&b] { b.OnApplicationQuit(); });
    });
    auto roots = SceneRegistry::Roots().Items();
    for (auto& root : roots)
        Guarded([&] { Object::DestroyImmediate(root); });
    State().destroys.clear();
    // The engine keeps stored settings across a normal quit.
    Guarded([] { PlayerPrefs::SaveIfPossible(); });
}

int PlayerLoop::AddHook(Phase phase, std::function<void()> hook) {
    auto& s = State();
    int token = s.nextToken++;
    s.hooks.push_back({token, phase, std::move(hook)});
    return token;
}

void PlayerLoop::RemoveHook(int token) {
    std::erase_if(State().hooks, [token](const Hook& h) { return h.token == token; });
}

void PlayerLoop::StartTask(Task task) {
    TaskScheduler::Start(std::move(task), nullptr, {});
}

void PlayerLoop::ScheduleDestroy(const std::shared_ptr<Object>& object, float delay) {
    double due = Time::get_timeAsDouble() + std::max(0.0, static_cast<double>(delay));
    State().destroys.push_back({object, due});
}

void PlayerLoop::Reset() {
    auto roots = SceneRegistry::Roots().Items();
    for (auto& root : roots)
        Guarded([&] { Object::DestroyImmediate(root); });
    SceneRegistry::Clear();
    TaskScheduler::Clear();
    InvokeScheduler::Clear();
    AsyncOperation::Clear();
    auto& s = State();
    s.destroys.clear();
    s.hooks.clear();
    s.paused = false;
    Time::Reset();
    Input::Reset();
    Screen::Reset();
}

} // namespace Engine
