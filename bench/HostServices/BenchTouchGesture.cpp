#include "Engine/Core/Application.h"
#include "Engine/Services/Screen.h"
#include "Engine/Services/Touch.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"
#include "Foundation/External/TouchGesture/TouchInput.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Two fingers that go down, drag apart and lift again, one frame of touches per call, round and round.
class ScriptedFingers final : public Orrin::TouchInput {
public:
    ScriptedFingers() {
        for (int step = 0; step < 32; ++step) {
            const auto phase = step == 0    ? Engine::TouchPhase::Began
                               : step == 31 ? Engine::TouchPhase::Ended
                                            : Engine::TouchPhase::Moved;
            std::vector<Engine::Touch> frame(2);
            for (int finger = 0; finger < 2; ++finger) {
                auto& touch = frame[static_cast<size_t>(finger)];
                touch.fingerId = finger;
                touch.phase = phase;
                touch.tapCount = 1;
                const float spread = 4.0f * static_cast<float>(step);
                touch.position = {finger == 0 ? 300.0f - spread : 500.0f + spread, 300.0f + spread};
                touch.deltaPosition = {finger == 0 ? -4.0f : 4.0f, 4.0f};
            }
            frames_.push_back(std::move(frame));
        }
    }
    std::vector<Engine::Touch> GetTouches() override {
        auto touches = frames_[next_];
        next_ = (next_ + 1) % frames_.size();
        return touches;
    }

private:
    std::vector<std::vector<Engine::Touch>> frames_;
    size_t next_ = 0;
};

// Every event the gestures send in a frame is counted; with no script listening the channel costs nothing,
// so the time is the gesture processing of two touch events.
void BM_TouchGestureTwoFingerFrame(benchmark::State& state) {
    Engine::Application::ResetEngine();
    Engine::Screen::SetResolution(800, 600, false);
    Orrin::TouchGesture::Init();
    Orrin::TouchGesture::SetTouchInput(std::make_unique<ScriptedFingers>());
    size_t events = 0;
    Orrin::TouchGesture::SetEventObserver([&events](const char*, const Runtime::ObjectPtr&) { ++events; });
    for (auto _ : state)
        Orrin::TouchGesture::Update();
    Orrin::TouchGesture::SetEventObserver(nullptr);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
    Orrin::TouchGesture::Init();
}
BENCHMARK(BM_TouchGestureTwoFingerFrame);

// The baseline: only reading the frame's touches from the same source.
void BM_TouchInputOnly(benchmark::State& state) {
    ScriptedFingers input;
    for (auto _ : state) {
        auto touches = input.GetTouches();
        benchmark::DoNotOptimize(touches);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_TouchInputOnly);

} // namespace

BENCHMARK_MAIN();
