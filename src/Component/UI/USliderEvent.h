#pragma once

#include "Engine/UI/Slider.h"
#include "Runtime/Callback.h"

#include <vector>

namespace Orrin {

// A slider's value-changed event that forwards each value to the scripts' listeners.
class USliderEvent final : public Engine::Slider::SliderEvent {
    ORRIN_OBJECT_TYPE(USliderEvent)
public:
    using Listener = Runtime::Callback<"OnUSliderEventListener", void(float)>;

    USliderEvent();
    // A copy forwards to its own listeners, not to the original's.
    USliderEvent(const USliderEvent& other);
    USliderEvent& operator=(const USliderEvent&) = delete;

    void AddListener(Listener::Ptr listener);
    // Takes out the last registration of the listener.
    void RemoveListener(const Listener::Ptr& listener);
    void OnEvent(float value);

private:
    std::vector<Listener::Ptr> listeners_;
};

} // namespace Orrin
