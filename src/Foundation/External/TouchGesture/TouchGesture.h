#pragma once

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Runtime/Object.h"

#include <array>
#include <functional>
#include <memory>

namespace Orrin {

class TouchInput;

// Turns the screen's touches into the scripts' gesture events, sent through the event channel as the
// event name and the processor's argument object. Two fingers at most take part; a touch that begins
// over the UI is left to the UI for its whole life.
class TouchGesture {
public:
    class SingleTouchProcessor;
    class DoubleTouchProcessor;
    // Hears every gesture event just before the script channel does: for tools and measurements.
    using EventObserver = std::function<void(const char* eventId, const Runtime::ObjectPtr& args)>;

    TouchGesture() = delete;

    static constexpr int SINGLE_PROCESSOR_NUM = 2;

    static void Init();
    // Reads the input's touches of the frame; a frame without touches does nothing at all.
    static void Update();
    // The processors keep their state.
    static void Shutdown() {}

    static Engine::LayerMask GetLayerMask() noexcept { return layerMask_; }
    static void SetLayerMask(Engine::LayerMask mask) noexcept { layerMask_ = mask; }

    static const std::array<std::shared_ptr<SingleTouchProcessor>, SINGLE_PROCESSOR_NUM>&
    GetProcessors() noexcept {
        return singleTouchProcessors_;
    }
    static const std::shared_ptr<DoubleTouchProcessor>& GetDoubleProcessor() noexcept {
        return doubleTouchProcessor_;
    }
    // The active processor of the finger, or null.
    static std::shared_ptr<SingleTouchProcessor> GetProcessor(int fingerId);
    // The first idle processor, or null.
    static std::shared_ptr<SingleTouchProcessor> GetFreeProcessor();
    static bool RaycastUI(const Engine::Vector2& position);
    // The object under the screen point: a 3D hit on the layer mask first, then a 2D hit on the default
    // layers; null without a main camera at Init.
    static std::shared_ptr<Engine::GameObject> RaycastObject(const Engine::Vector2& position);

    // Replaces the touch source (the engine's touches after Init).
    static void SetTouchInput(std::unique_ptr<TouchInput> input);
    static void SetEventObserver(EventObserver observer) { observer_ = std::move(observer); }
    // Sends one event through the observer and the event channel.
    static void SendEvent(const char* eventId, const Runtime::ObjectPtr& args);

private:
    static inline Engine::LayerMask layerMask_;
    static inline std::shared_ptr<Engine::Camera> camera_;
    static inline std::array<std::shared_ptr<SingleTouchProcessor>, SINGLE_PROCESSOR_NUM>
        singleTouchProcessors_;
    static inline std::shared_ptr<DoubleTouchProcessor> doubleTouchProcessor_;
    static std::unique_ptr<TouchInput> touchInput_;
    static inline EventObserver observer_;
};

} // namespace Orrin
